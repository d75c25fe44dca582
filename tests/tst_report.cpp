// The series report in the real window: "Voir le détail" opens it, "Imprimer" puts it on paper.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "game/reportlines.h"
#include "ui/reportdialog.h"
#include "ui/reportprint.h"

#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A series through the window: the first question, a placing, validated untouched (refused as
// not precise) then on the next graduation; every third answer right.
void playScriptedSeries(WindowDriver& pupil, Level level)
{
    pupil.start(level);
    for (int i = 1; i <= questionsPerSeries; ++i) {
        if (i == 1)
            pupil.click(Control::valid);
        if (i % 3 == 0)
            pupil.answerRight();
        else
            pupil.answerWrong();
    }
}

// The text with every run of white space made one space, as a wrapped line reads.
QString flat(const QString& text)
{
    return text.simplified();
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void detailShowsTheLastSeries_data();
    void detailShowsTheLastSeries();
    void printedReportHoldsEveryLineOnOnePage_data();
    void printedReportHoldsEveryLineOnOnePage();
};

void TestReport::detailShowsTheLastSeries_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("tenths") << 1;
    QTest::newRow("hundredths") << 2;
    QTest::newRow("thousandths") << 3;
}

void TestReport::detailShowsTheLastSeries()
{
    // After a series, "Voir le détail" opens a dialog with the game's report lines, closed by "Fermer".
    QFETCH(int, level);
    const auto chosen = static_cast<Level>(level);
    PlayedWindow window(seedWhere(chosen, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = window.pupil;
    QVERIFY(!pupil.widget(Control::detail)->isVisible());
    playScriptedSeries(pupil, chosen);
    QCOMPARE(pupil.messages.front(), QStringLiteral("Le placement n'est pas assez précis. Décalez le point A."));
    QVERIFY(pupil.widget(Control::detail)->isVisible());
    QCOMPARE(pupil.visible(), pupil.expectedVisible());

    QStringList shown;
    bool closedByFermer = false;
    QMetaObject::invokeMethod(
        this,
        [&] {
            auto* dialog = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                shown << label->text();
            auto* fermer = dialog->findChild<QPushButton*>(QStringLiteral("fermer"));
            QTest::mouseClick(fermer, Qt::LeftButton);
            closedByFermer = !dialog->isVisible();
        },
        Qt::QueuedConnection);
    pupil.click(Control::detail);

    QVERIFY(closedByFermer);
    QStringList expected{QString::fromUtf8(reportTitle.data(), qsizetype(reportTitle.size()))};
    for (const std::string& line : reportLines(window.fm.game().report()))
        expected << QString::fromStdString(line);
    QCOMPARE(shown, expected);
    QCOMPARE(shown.size(), 5 + questionsPerSeries);
    QVERIFY(shown[5].contains(QStringLiteral("« Valider » refusé 1 fois")));
    QVERIFY(shown[2].startsWith(QString::fromUtf8(levelInfo(chosen).caption.data(), qsizetype(levelInfo(chosen).caption.size()))));

    // The next series takes the button away until it ends.
    pupil.start(chosen);
    QVERIFY(!pupil.widget(Control::detail)->isVisible());
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestReport::printedReportHoldsEveryLineOnOnePage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tenths") << 1 << QString();
    QTest::newRow("thousandths, long answers") << 3 << QString(60, QLatin1Char('7'));
}

void TestReport::printedReportHoldsEveryLineOnOnePage()
{
    // The printed report (a PDF here) is one A4 page whose text holds the title and every line.
    QFETCH(int, level);
    QFETCH(QString, typed);
    SeriesReport report;
    report.level = static_cast<Level>(level);
    report.start = {1797450300000, 60};
    report.milliseconds = 754321;
    report.score = 4;
    report.answered = questionsPerSeries;
    for (int i = 0; i < questionsPerSeries; ++i) {
        const bool placing = i % 2 == 0;
        const auto major = static_cast<std::uint16_t>(level == 1 ? 4 : level == 2 ? 48 : 480);
        const Question q{std::uint8_t(placing ? 1 : 0), 1, major, std::uint16_t(major * 10 + i)};
        const std::string answer = typed.isEmpty() || placing ? abscissaText(q, report.level) : typed.toStdString();
        report.questions[static_cast<std::size_t>(i)] = {q, answer, i == 0 ? 2 : 0, i % 3 == 0, 1000 * (i + 5)};
    }
    const std::vector<std::string> lines = reportLines(report);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("rapport.pdf"));
    {
        QPdfWriter writer(pdf);
        paintReport(writer, lines);
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(about.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(about));
    QVERIFY2(about.contains(QStringLiteral("(A4)")), qPrintable(about));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QCOMPARE(text.exitCode(), 0);
    const QString read = flat(QString::fromUtf8(text.readAllStandardOutput()));
    QVERIFY(read.contains(flat(QString::fromUtf8(reportTitle.data(), qsizetype(reportTitle.size())))));
    for (const std::string& line : lines)
        QVERIFY2(read.contains(flat(QString::fromStdString(line))), line.c_str());
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestReport)
#include "tst_report.moc"
