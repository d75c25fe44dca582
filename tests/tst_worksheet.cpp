// The series on paper: the worksheet and its key as a PDF, read back with poppler's tools,
// qpdf and zbar, against the series the game draws on screen from the same code.
#include "fakeview.h"

#include "game/worksheet.h"
#include "model/decimaltext.h"
#include "ui/worksheetprint.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A tool's standard output; empty, and the test fails, when it does not run or fails.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Page `page`'s text in the order it was drawn, white space left aside.
QString pageText(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), pdf, QStringLiteral("-")})
        .remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The page holding `text`, searched from `from`; 0 when none does.
int pageOf(const QStringList& pages, const QString& text, int from = 1)
{
    for (int page = from; page <= pages.size(); ++page) {
        if (pages[page - 1].contains(text))
            return page;
    }
    return 0;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void sheetHoldsTheSeriesOfTheScreen_data();
    void sheetHoldsTheSeriesOfTheScreen();
    void sheetNeedsOneLevelAndACode();
};

void TestWorksheet::sheetHoldsTheSeriesOfTheScreen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("kinds");
    for (const char* code : {"CM2B", "ECOLE2026"}) {
        for (const char* level : {"1", "2", "3"}) {
            for (const char* kinds : {"melange", "placer", "lire"})
                QTest::addRow("%s level %s %s", code, level, kinds) << code << level << kinds;
        }
    }
}

void TestWorksheet::sheetHoldsTheSeriesOfTheScreen()
{
    // The sheet's ten questions are the screen's for the same code, level and kinds, each
    // with its four labels and never split across pages; the key, from a new sheet of paper,
    // gives every answer; the pages are A4, valid, drawn without a picture, and the QR code
    // reads back as the class link.
    QFETCH(QString, code);
    QFETCH(QString, level);
    QFETCH(QString, kinds);
    const SettingPairs pairs{{"serie", code.toStdString()}, {"niveaux", level.toStdString()},
                             {"questions", kinds.toStdString()}};
    const ParsedSettings settings = parseSettings(pairs);
    QVERIFY(settings.error.empty());
    const ParsedWorksheet made = makeWorksheet(settings.settings);
    QVERIFY(made.error.empty());
    const Worksheet& sheet = made.sheet;

    // The screen's series: the game started from the same settings.
    ControllerOnFakeView game(12345, settings.settings);
    game.departClick();
    QCOMPARE(sheet.questions.size(), std::size_t(questionsPerSeries));
    for (int i = 1; i <= questionsPerSeries; ++i)
        QVERIFY(sheet.questions[std::size_t(i - 1)].question == game.state().series[i]);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fiche.pdf"));
    const QString link = QStringLiteral("https://ecole.example/virgolande/?") + QString::fromStdString(sheet.query);
    QVERIFY(writeWorksheet(pdf, sheet, true, link));

    const int pages = pageCount(pdf);
    QVERIFY(pages >= 2);
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts << pageText(pdf, page);
    QVERIFY(texts[0].contains(qText(sheetTitle).remove(QLatin1Char(' '))));
    QVERIFY(texts[0].contains(qText(sheetFields).remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")))));
    QVERIFY(texts[0].contains(QStringLiteral("Série") + code));
    const int keyPage = pageOf(texts, qText(keyTitle).remove(QLatin1Char(' ')));
    // Printed on both sides, the key starts a sheet of paper of its own.
    QCOMPARE(keyPage % 2, 1);
    QVERIFY(keyPage > 1);
    int lastQuestionPage = 0;
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const SheetQuestion& q = sheet.questions[std::size_t(i - 1)];
        const QString asked = QString::number(i) + QLatin1Char('.')
                              + qText(q.asked).remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
        const int page = pageOf(texts, asked);
        QVERIFY2(page > 0 && page < keyPage, qPrintable(asked));
        lastQuestionPage = page;
        // Its labels, left to right, on the same page after its instruction.
        qsizetype at = texts[page - 1].indexOf(asked) + asked.size();
        for (const std::string& label : q.labels) {
            at = texts[page - 1].indexOf(qText(label), at);
            QVERIFY2(at >= 0, qPrintable(asked + QLatin1Char(' ') + qText(label)));
        }
        const QString key = qText(keyLine(i, q)).remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
        QVERIFY2(pageOf(texts, key, keyPage) >= keyPage, qPrintable(key));
        QVERIFY(key.contains(qText(abscissaText(game.state().series[i], game.state().level))));
    }

    QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).trimmed().split(QLatin1Char('\n')).size(), 2);
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
    QVERIFY(!run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).isEmpty());
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf,
                                     folder.filePath(QStringLiteral("page"))});
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(shots.size(), 1);
    QCOMPARE(run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), folder.filePath(shots.front())})
                 .trimmed(),
             link);

    // Without the key: the questions alone.
    const QString alone = folder.filePath(QStringLiteral("seule.pdf"));
    QVERIFY(writeWorksheet(alone, sheet, false, link));
    QCOMPARE(pageCount(alone), lastQuestionPage);
    for (int page = 1; page <= pageCount(alone); ++page)
        QVERIFY(!pageText(alone, page).contains(qText(keyTitle).remove(QLatin1Char(' '))));
}

void TestWorksheet::sheetNeedsOneLevelAndACode()
{
    // A sheet is the class's series: one level and a code, or a French line saying so.
    for (const SettingPairs& pairs : {SettingPairs{{"niveaux", "2"}}, SettingPairs{{"serie", "CM2B"}},
                                      SettingPairs{{"niveaux", "1,2"}, {"serie", "CM2B"}}}) {
        const ParsedWorksheet made = makeWorksheet(parseSettings(pairs).settings);
        QCOMPARE(QString::fromStdString(made.error),
                 QStringLiteral("Une fiche se fait pour un seul niveau et un code de série, par exemple\u00A0: "
                                "virgolande --fiche=fiche.pdf --niveaux=2 --serie=CM2B"));
        QVERIFY(made.sheet.questions.empty());
    }
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
