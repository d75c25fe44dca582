// What the window loads to show its first frame, read from the files mapped into the process.
#include "offscreen.h"

#include "model/random.h"
#include "ui/jeu.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf(" /");
        if (path >= 0)
            files << QString::fromLocal8Bit(line.mid(path + 1));
    }
    files.removeDuplicates();
    return files;
}

bool isFontFile(const QString& file)
{
    static const QStringList suffixes{QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("ttc"),
                                      QStringLiteral("otc"), QStringLiteral("pfb"), QStringLiteral("pcf")};
    return suffixes.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

} // namespace

class TestStartWork : public QObject {
    Q_OBJECT

private slots:
    void firstFrameLoadsNoPictureNorOtherFont();
};

void TestStartWork::firstFrameLoadsNoPictureNorOtherFont()
{
    // Up to its first frame the window reads no picture (no image plugin loads) and opens no font file but Comic Neue.
    RandomEngine random;
    Tfm fm(random);
    fm.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    fm.repaint();
    const QStringList files = mappedFiles();
    QVERIFY(files.contains(QCoreApplication::applicationFilePath()));
    for (const QString& file : files) {
        QVERIFY2(!file.contains(QLatin1String("/imageformats/")), qPrintable(file));
        QVERIFY2(!isFontFile(file) || QFileInfo(file).fileName().startsWith(QLatin1String("ComicNeue")), qPrintable(file));
    }
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestStartWork)
#include "tst_startwork.moc"
