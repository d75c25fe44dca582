// The series report in the real window: "Voir le détail" opens it, "Imprimer" puts it on paper.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "game/reportlines.h"
#include "game/resultcode.h"
#include "ui/reportdialog.h"
#include "ui/reportprint.h"

#include <QAccessible>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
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

// The text without its white space, as a wrapped cell reads whatever its breaks.
QString solid(const QString& text)
{
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
    return out;
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void detailShowsTheLastSeries_data();
    void detailShowsTheLastSeries();
    void printedReportHoldsEveryLineOnOnePage_data();
    void printedReportHoldsEveryLineOnOnePage();
    void printNamesTheFileForTheSeries();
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
    // After a series, "Voir le détail" opens a dialog with the game's report: its heading, the
    // name line, a table of every question and the result's QR code (read back by Debian's
    // zbarimg as the game wrote it), closed by "Fermer".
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
    QStringList headers;
    QList<QStringList> cells;
    QAccessible::Role tableRole = QAccessible::NoRole;
    QSize tableSize;
    QString readCell;
    QTemporaryDir folder;
    const QString codeShot = folder.filePath(QStringLiteral("code.png"));
    bool closedByFermer = false;
    QMetaObject::invokeMethod(
        this,
        [&] {
            auto* dialog = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                shown << label->text();
            if (const auto* code = dialog->findChild<QLabel*>(QStringLiteral("resultat")))
                code->pixmap().save(codeShot);
            const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("questions"));
            if (!table)
                return;
            for (int column = 0; column < table->columnCount(); ++column)
                headers << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList texts;
                for (int column = 0; column < table->columnCount(); ++column)
                    texts << table->item(row, column)->text();
                cells << texts;
            }
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QTableWidget*>(table));
            tableRole = read->role();
            if (QAccessibleTableInterface* grid = read->tableInterface()) {
                tableSize = QSize(grid->columnCount(), grid->rowCount());
                if (QAccessibleInterface* cell = grid->cellAt(1, 3))
                    readCell = cell->text(QAccessible::Name);
            }
            auto* fermer = dialog->findChild<QPushButton*>(QStringLiteral("fermer"));
            QTest::mouseClick(fermer, Qt::LeftButton);
            closedByFermer = !dialog->isVisible();
        },
        Qt::QueuedConnection);
    pupil.click(Control::detail);

    QVERIFY(closedByFermer);
    const ReportPage page = reportPage(window.fm.game().report());
    QStringList expected{qText(reportTitle)};
    for (const std::string& line : page.heading)
        expected << QString::fromStdString(line);
    expected << qText(reportNameLine);
    if (!page.note.empty())
        expected << QString::fromStdString(page.note);
    expected << QString() << qText(resultCodeCaption);
    QCOMPARE(shown, expected);
    QProcess zbarimg;
    // The code holds UTF-8 bytes: read them as they are, not as Latin-1.
    zbarimg.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), codeShot});
    QVERIFY(zbarimg.waitForFinished());
    QCOMPARE(QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed(),
             QString::fromStdString(resultCode(window.fm.game().report())));
    QCOMPARE(cells.size(), qsizetype(questionsPerSeries));
    for (int row = 0; row < questionsPerSeries; ++row) {
        for (std::size_t column = 0; column < reportColumns.size(); ++column)
            QCOMPARE(cells[row][int(column)], QString::fromStdString(page.rows[std::size_t(row)][column]));
    }
    QCOMPARE(headers, QStringList({"N°", "Consigne", "Réponse de l'élève", "Juste ou faux, et pourquoi", "Temps"}));
    QVERIFY(cells[0][2].contains(QStringLiteral("« Valider » refusé 1 fois")));
    QVERIFY(shown[2].startsWith(qText(levelInfo(chosen).caption)));
    // A screen reader meets a table of ten rows and five columns, each cell with its text.
    QCOMPARE(tableRole, QAccessible::Table);
    QCOMPARE(tableSize, QSize(int(reportColumns.size()), questionsPerSeries));
    QCOMPARE(readCell, cells[1][3]);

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
    QTest::newRow("hundredths, spaces typed") << 2 << QStringLiteral(" 4,8 ");
}

void TestReport::printedReportHoldsEveryLineOnOnePage()
{
    // The printed report (a PDF here) is one A4 page whose text holds the title, the heading,
    // the name line and every cell of the table, drawn without a picture.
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
    const ReportPage page = reportPage(report);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("rapport.pdf"));
    {
        QPdfWriter writer(pdf);
        paintReport(writer, page);
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(about.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(about));
    QVERIFY2(about.contains(QStringLiteral("(A4)")), qPrintable(about));

    // Read in the order it was drawn, the white space of wrapped cells left aside.
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QCOMPARE(text.exitCode(), 0);
    const QString read = solid(QString::fromUtf8(text.readAllStandardOutput()));
    QStringList expected{qText(reportTitle), qText(reportNameLine)};
    for (const std::string& line : page.heading)
        expected << QString::fromStdString(line);
    for (std::string_view column : reportColumns)
        expected << qText(column);
    for (const ReportRow& row : page.rows) {
        for (const std::string& cell : row)
            expected << QString::fromStdString(cell);
    }
    for (const QString& part : expected)
        QVERIFY2(read.contains(solid(part)), qPrintable(part));
    // The table is ruled with lines, not pictures.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished());
    QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 2);
}

void TestReport::printNamesTheFileForTheSeries()
{
    // "Imprimer" offers a file name of the series' own, one a USB key takes.
    PlayedWindow window(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    playScriptedSeries(window.pupil, Level::tenths);
    QString docName;
    QMetaObject::invokeMethod(
        this,
        [&] {
            auto* dialog = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QMetaObject::invokeMethod(
                this,
                [&] {
                    if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                        docName = print->printer()->docName();
                        print->reject();
                    }
                    if (auto* report = qobject_cast<ReportDialog*>(QApplication::activeModalWidget()))
                        report->reject();
                },
                Qt::QueuedConnection);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("imprimer")), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    window.pupil.click(Control::detail);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(docName.toStdString(), reportFileName(window.fm.game().report()));
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestReport)
#include "tst_report.moc"
