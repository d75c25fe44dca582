// The icon installed for the desktop menus, against the program's own drawing.
#include "assets/artwork.h"

#include <QImage>
#include <QTest>

class TestInstalledIcon : public QObject
{
    Q_OBJECT

private slots:
    // The installed icon is 32 x 32, as its hicolor folder says.
    void isThirtyTwoPixelsSquare()
    {
        const QImage installed(QStringLiteral(INSTALLED_ICON));
        QVERIFY2(!installed.isNull(), INSTALLED_ICON);
        QCOMPARE(installed.size(), QSize(32, 32));
    }

    // Every pixel of the installed icon is the program icon's, transparency included.
    void isTheProgramIcon()
    {
        const QImage installed = QImage(QStringLiteral(INSTALLED_ICON)).convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = programIconImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(installed, drawn);
    }
};

QTEST_MAIN(TestInstalledIcon)
#include "tst_installedicon.moc"
