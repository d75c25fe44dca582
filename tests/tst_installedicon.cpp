// The icons installed for the desktop menus, against the program's own drawing.
#include "assets/artwork.h"

#include <QImage>
#include <QTest>

class TestInstalledIcon : public QObject
{
    Q_OBJECT

private slots:
    void isTheProgramIcon_data()
    {
        QTest::addColumn<int>("side");
        for (const int side : {32, 48, 64, 128, 256})
            QTest::addRow("%d", side) << side;
    }

    // Each installed icon has the size its hicolor folder says, and every pixel of it is the
    // program icon's drawn at that size, transparency included.
    void isTheProgramIcon()
    {
        QFETCH(int, side);
        const QString path = QStringLiteral(INSTALLED_ICONS "/%1x%1/apps/" APP_ID ".png").arg(side);
        const QImage installed = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!installed.isNull(), qPrintable(path));
        QCOMPARE(installed.size(), QSize(side, side));
        QImage drawn = programIconImage(side / 32.0).convertToFormat(QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(1.0);
        QCOMPARE(installed, drawn);
    }
};

QTEST_MAIN(TestInstalledIcon)
#include "tst_installedicon.moc"
