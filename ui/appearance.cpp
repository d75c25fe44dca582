#include "appearance.h"

#include "game/controltable.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <memory>

void setUpApplication(QApplication& app)
{
    // The slider, jar and buttons were laid out for one style; the desktop's may differ.
    // Without a desktop theme it is already the one: no second style to build then.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Nothing of the number line may be mirrored, whatever the arguments or the locale.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The program's font is also Qt's default, which lays out some texts before a control
    // has the window's font (an answer box does as it is made): no other font is loaded.
    QApplication::setFont(designFont());
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/translations/qtbase_fr.qm")))
        QCoreApplication::installTranslator(translator);
}

QFont designFont()
{
#ifdef VIRGOLANDE_SYSTEM_FONT
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont font(QStringLiteral("Comic Sans MS"));
#else
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Regular.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Comic Neue") : families.front();
    }();
    QFont font(family);
#endif
    font.setPixelSize(designTextPixels);
    return font;
}

QPalette windowPalette()
{
    // Fusion's own palette is light whatever the desktop says; built once, it is shared.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette light = fusion->standardPalette();
        light.setColor(QPalette::Window, qColor(windowFace));
        light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
        light.setColor(QPalette::ToolTipText, Qt::black);
        return light;
    }();
    return palette;
}
