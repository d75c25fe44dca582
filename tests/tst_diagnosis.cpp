// The faulty idea behind a wrong answer, the line that names it, the practice aimed at it
// and what the teacher reads of it.
#include "diagnosiscases.h"
#include "explanationclaims.h"
#include "pupils.h"

#include "game/diagnosis.h"
#include "game/explanation.h"
#include "game/ideanotes.h"
#include "game/practice.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"

#include <QTest>

#include <set>

Q_DECLARE_METATYPE(Level)

namespace {

constexpr Level levels[] = {Level::tenths, Level::hundredths, Level::thousandths};
constexpr std::uint32_t seriesPlayed = 1000;
// Seeds the pupils' own chance and the practice draws apart from the series'.
constexpr std::uint32_t pupilSeeds = 1000003;
constexpr std::uint32_t practiceSeeds = 2000003;

bool isRight(const Question& q, Level level, const std::string& answer)
{
    return q.isPlacing() ? answer == abscissaText(q, level) : readingIsRight(answer, q, level);
}

QString joinedClaims(const std::vector<std::string>& wrong)
{
    QString text;
    for (const std::string& claim : wrong)
        text += QString::fromStdString(claim) + u'\n';
    return text;
}

// What a pupil's series and its practice came to.
struct Play {
    int habitWrong = 0;   // wrong answers the habit made
    int named = 0;        // of which the diagnosis named the habit's idea
    int randomWrong = 0;  // wrong answers made at random
    int randomNamed = 0;  // of which the diagnosis named some idea
    int rightNamed = 0;   // right answers given an idea
    int questions = 0;
    int showing = 0;      // questions where the habit gives a wrong answer
    int practiced = 0;
    int practiceShowing = 0;
    std::vector<std::string> falseClaims;
};

// The lines of the first series are checked for what they claim: a tenth of them, as the
// check reads each line many times over.
constexpr std::uint32_t seriesClaimsChecked = seriesPlayed / 10;

// The pupil answers one question; the diagnosis, and in the first series the line, are
// checked on a wrong answer.
void answerOne(Pupil& pupil, const Question& q, Level level, Play& play, IdeaCounts* counts, bool checkClaims)
{
    const PupilAnswer answer = pupil.answer(q, level);
    const Diagnosis d = diagnoseAnswer(q, level, answer.text);
    if (isRight(q, level, answer.text)) {
        play.rightNamed += !d.ideas.empty();
        return;
    }
    if (counts)
        counts->add(d.ideas);
    const bool named = d.ideas.has(ideaOf(pupil.habit()));
    (answer.byHabit ? play.habitWrong : play.randomWrong) += 1;
    (answer.byHabit ? play.named : play.randomNamed) += answer.byHabit ? named : !d.ideas.empty();
    if (checkClaims && play.falseClaims.empty())
        play.falseClaims = claims::falseClaims(q, level, answer.text, explanationFor(q, level, answer.text));
}

// A thousand seeded series, each followed by its practice when an idea showed.
Play playSeries(Habit habit, bool noisy, Level level)
{
    Play play;
    for (std::uint32_t seed = 1; seed <= seriesPlayed; ++seed) {
        RandomEngine random(seed);
        Series series;
        makeSeries(series, level, random);
        Pupil pupil(habit, noisy, pupilSeeds + seed);
        Pupil counting(habit, false, pupilSeeds + seed);
        IdeaCounts counts;
        std::vector<Question> played;
        for (int i = 1; i <= questionsPerSeries; ++i) {
            play.showing += counting.habitAnswer(series[i], level).has_value();
            ++play.questions;
            answerOne(pupil, series[i], level, play, &counts, seed <= seriesClaimsChecked);
            played.push_back(series[i]);
        }
        RandomEngine practiceRandom(practiceSeeds + seed);
        for (const Question& q : makePractice(level, QuestionKinds::mixed, counts, played, practiceRandom)) {
            play.practiceShowing += counting.habitAnswer(q, level).has_value();
            ++play.practiced;
            answerOne(pupil, q, level, play, nullptr, seed <= seriesClaimsChecked);
        }
    }
    return play;
}

double share(int part, int whole)
{
    return whole == 0 ? 0 : double(part) / whole;
}

} // namespace

class TestDiagnosis : public QObject {
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void writingBesideAWrongValue_data();
    void writingBesideAWrongValue();
    void anyTextGetsATrueLineThatFits();
    void answerFallsOnTheLine_data();
    void answerFallsOnTheLine();
    void rightAnswersGetNoIdea();
    void simulatedPupils_data();
    void simulatedPupils();
    void practiceDraws_data();
    void practiceDraws();
    void practiceNeedsAnIdea();
    void teacherNotes_data();
    void teacherNotes();
    void ideasToWorkOnMostFrequentFirst();
};

void TestDiagnosis::cases_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < diagnosisCases.size(); ++i)
        QTest::newRow(diagnosisCases[i].name) << int(i);
}

void TestDiagnosis::cases()
{
    // A wrong answer gets the probable idea the table gives and the line that names it; what
    // the line claims holds.
    QFETCH(int, row);
    const DiagnosisCase& test = diagnosisCases[static_cast<std::size_t>(row)];
    QVERIFY(!isRight(test.question, test.level, test.answer));
    QVERIFY(diagnoseAnswer(test.question, test.level, test.answer).ideas == test.ideas);
    const std::string line = explanationFor(test.question, test.level, test.answer);
    QCOMPARE(QString::fromStdString(line), QString::fromUtf8(test.line));
    const std::vector<std::string> wrong = claims::falseClaims(test.question, test.level, test.answer, line);
    QVERIFY2(wrong.empty(), qPrintable(joinedClaims(wrong)));
}

void TestDiagnosis::writingBesideAWrongValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("difference");
    for (std::size_t i = 0; i < diagnosisCases.size(); ++i) {
        const DiagnosisCase& test = diagnosisCases[i];
        const std::string line = test.line;
        // The readings of a wrong value, written the shortest way, with a comma.
        const QString answer = QString::fromUtf8(test.answer);
        if (test.question.isPlacing() || line.find("bonne valeur") != std::string::npos
            || line.find("criture") != std::string::npos || line.find("nombre décimal") != std::string::npos
            || !answer.contains(u',') || answer.startsWith(u'-'))
            continue;
        QTest::addRow("%s, a sign +", test.name) << int(i) << "+" + answer << "un signe + en trop";
        QTest::addRow("%s, a space after", test.name) << int(i) << answer + " " << "un espace en trop à la fin";
        QTest::addRow("%s, a zero before", test.name) << int(i) << "0" + answer << "un zéro inutile au début";
    }
}

void TestDiagnosis::writingBesideAWrongValue()
{
    // A wrong value written another way gets its line, then the writing's difference; where
    // the line has no room for the difference, that the writing differs; where it has no room
    // for that either (a long line of level 3), its line alone.
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, difference);
    const DiagnosisCase& test = diagnosisCases[static_cast<std::size_t>(row)];
    const QString line = QString::fromStdString(explainReading(typed.toStdString(), test.question, test.level));
    QVERIFY2(line.startsWith(QString::fromUtf8(test.line)), qPrintable(line));
    QVERIFY2(line.endsWith(" Écriture\u00A0: " + difference + ".") || line.endsWith(" Attention aussi à l'écriture.")
                 || line == QString::fromUtf8(test.line),
             qPrintable(line));
}

void TestDiagnosis::anyTextGetsATrueLineThatFits()
{
    // Whatever a pupil types (digits, commas, points, signs, spaces of every kind, digits of
    // another script, letters, a broken character, around the right answer or not), the line
    // claims nothing false and keeps to its room.
    static const char* const pieces[] = {"0", "1", "4", "5", "7", "9", ",", ".", " ", "-", "+", "\u00A0", "\u202F",
                                         "\u0667", "\u066B", "\u096D", "a", "00", "\xC3", "\xE9"};
    constexpr std::uint16_t pieceCount = sizeof pieces / sizeof *pieces;
    RandomEngine random(20261216);
    for (int i = 0; i < 20000; ++i) {
        const Level level = levels[random.below(3)];
        RandomEngine seriesRandom(1 + random.below(500));
        Series series;
        makeSeries(series, level, seriesRandom, QuestionKinds::reading);
        const Question& q = series[1 + random.below(questionsPerSeries)];
        std::string typed = random.below(2) == 0 ? abscissaText(q, level) : "";
        for (int n = random.below(8); n > 0; --n)
            typed.insert(random.below(static_cast<std::uint16_t>(typed.size() + 1)), pieces[random.below(pieceCount)]);
        if (readingIsRight(typed, q, level))
            continue;
        const std::string line = explainReading(typed, q, level);
        const std::vector<std::string> wrong = claims::falseClaims(q, level, typed, line);
        QVERIFY2(wrong.empty(), qPrintable(QString::fromStdString(typed) + ": " + joinedClaims(wrong)));
        QVERIFY2(QString::fromStdString(line).size() <= int(longestExplanation), line.c_str());
    }
}

void TestDiagnosis::answerFallsOnTheLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset");    // from the right value's marker; none: -1000
    // 5,2 on the line labelled 4, 5, 6, 7 stands on graduation 16 of the 44 drawn, 4 on
    // graduation 4: 3,6 is the first drawn, 7,9 the last.
    QTest::newRow("the other side of 5") << "4,8" << -80;
    QTest::newRow("written with a point") << "4.8" << -80;
    QTest::newRow("with a sign +") << "+6,2" << 200;
    QTest::newRow("between two graduations") << "5,25" << 10;
    QTest::newRow("the first graduation drawn") << "3,6" << -320;
    QTest::newRow("the last graduation drawn") << "7,9" << 540;
    QTest::newRow("before the first graduation drawn") << "3,5" << -1000;
    QTest::newRow("after the last graduation drawn") << "8" << -1000;
    QTest::newRow("the comma left out") << "52" << -1000;
    QTest::newRow("a sign -") << "-5,2" << -1000;
    QTest::newRow("no number") << "cinq" << -1000;
}

void TestDiagnosis::answerFallsOnTheLine()
{
    // A reading's answer is shown where it falls on the line, as the right value's marker is,
    // when it falls on the drawn line at all.
    QFETCH(QString, typed);
    QFETCH(int, offset);
    const Question q{0, 0, 4, 52};
    const std::optional<int> left = answerLeft(diagnoseReading(q, Level::tenths, typed.toStdString()), q);
    if (offset == -1000)
        QVERIFY(!left);
    else
        QCOMPARE(left, std::optional<int>(targetLeft(q) + offset));
}

void TestDiagnosis::rightAnswersGetNoIdea()
{
    // A right answer is never given an idea, however the question stands on its line.
    for (const Level level : levels) {
        for (std::uint32_t seed = 1; seed <= seriesPlayed; ++seed) {
            RandomEngine random(seed);
            Series series;
            makeSeries(series, level, random);
            for (int i = 1; i <= questionsPerSeries; ++i) {
                const Question& q = series[i];
                QVERIFY(diagnoseReading(q, level, abscissaText(q, level)).ideas.empty());
                QVERIFY(diagnosePlacing(q, q.target).ideas.empty());
            }
        }
    }
}

void TestDiagnosis::simulatedPupils_data()
{
    QTest::addColumn<int>("habit");
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("noisy");
    for (const Level level : levels) {
        for (const bool noisy : {false, true}) {
            const QString suffix = QStringLiteral(" at level %1%2").arg(int(level)).arg(noisy ? ", one in five at random" : "");
            QTest::newRow(qPrintable("right" + suffix)) << int(Habit::right) << level << noisy;
            for (const Habit habit : habits)
                QTest::newRow(qPrintable(habitName(habit) + suffix)) << int(habit) << level << noisy;
        }
    }
}

void TestDiagnosis::simulatedPupils()
{
    // A pupil holding one faulty idea is named that idea on at least 95 % of the wrong answers
    // it makes (90 % with answers at random among them), a right answer never gets an idea,
    // every line's claims hold, and the practice drawn from the series' diagnoses shows the
    // idea on at least as large a share of its questions as the series did.
    QFETCH(int, habit);
    QFETCH(Level, level);
    QFETCH(bool, noisy);
    const Play play = playSeries(static_cast<Habit>(habit), noisy, level);
    qInfo("named %d of %d (%.1f %%); at random, some idea named on %d of %d; idea shows on %.1f %% of the series' "
          "questions, %.1f %% of %d practice questions",
          play.named, play.habitWrong, 100 * share(play.named, play.habitWrong), play.randomNamed, play.randomWrong,
          100 * share(play.showing, play.questions), 100 * share(play.practiceShowing, play.practiced), play.practiced);
    QCOMPARE(play.rightNamed, 0);
    QVERIFY2(play.falseClaims.empty(), qPrintable(joinedClaims(play.falseClaims)));
    if (static_cast<Habit>(habit) == Habit::right) {
        QCOMPARE(play.habitWrong, 0);
        if (!noisy)
            QCOMPARE(play.practiced, 0);
        return;
    }
    QVERIFY(play.named >= (noisy ? 0.90 : 0.95) * play.habitWrong);
    QVERIFY(share(play.practiceShowing, play.practiced) >= share(play.showing, play.questions));
}

void TestDiagnosis::practiceDraws_data()
{
    QTest::addColumn<int>("idea");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("kinds");
    for (const Level level : levels) {
        for (int idea = 0; idea < ideaCount; ++idea) {
            for (const QuestionKinds kinds : {QuestionKinds::mixed, QuestionKinds::placing, QuestionKinds::reading}) {
                // The ideas of writing show on readings only.
                const bool reads = idea <= int(Idea::wholeNumberDecimals);
                if (reads && kinds == QuestionKinds::placing)
                    continue;
                QTest::addRow("idea %d at level %d, kinds %d", idea, int(level), int(kinds)) << idea << level << int(kinds);
            }
        }
    }
}

void TestDiagnosis::practiceDraws()
{
    // The practice holds questions a series could hold, of the kinds the teacher allowed,
    // each able to show the idea and none played already; the same ideas and draws give the
    // same practice.
    QFETCH(int, idea);
    QFETCH(Level, level);
    QFETCH(int, kinds);
    IdeaCounts counts;
    counts.add({static_cast<Idea>(idea)});
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        RandomEngine seriesRandom(seed);
        Series series;
        makeSeries(series, level, seriesRandom, static_cast<QuestionKinds>(kinds));
        std::vector<Question> played;
        for (int i = 1; i <= questionsPerSeries; ++i)
            played.push_back(series[i]);
        RandomEngine random(seed);
        const std::vector<Question> practice = makePractice(level, static_cast<QuestionKinds>(kinds), counts, played, random);
        RandomEngine again(seed);
        QVERIFY(makePractice(level, static_cast<QuestionKinds>(kinds), counts, played, again) == practice);
        QCOMPARE(int(practice.size()), practiceQuestions);
        std::set<int> targets;
        for (const Question& q : played)
            targets.insert(q.target);
        for (const Question& q : practice) {
            QVERIFY(targetStep(q) >= -3 && targetStep(q) <= 39 && q.target % 10 != 0 && q.shift <= 4);
            QVERIFY(q.firstMajor >= 1 && q.firstMajor <= levelInfo(level).majorRange);
            QVERIFY(static_cast<QuestionKinds>(kinds) == QuestionKinds::mixed
                    || q.isPlacing() == (static_cast<QuestionKinds>(kinds) == QuestionKinds::placing));
            QVERIFY(showsIdea(static_cast<Idea>(idea), q, level));
            QVERIFY(targets.insert(q.target).second);
        }
    }
}

void TestDiagnosis::practiceNeedsAnIdea()
{
    // With no idea diagnosed there is nothing to practise, and nothing is drawn.
    RandomEngine random(7);
    QVERIFY(makePractice(Level::hundredths, QuestionKinds::mixed, {}, {}, random).empty());
    RandomEngine untouched(7);
    QCOMPARE(random.below(1000), untouched.below(1000));
}

void TestDiagnosis::teacherNotes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("note");
    const auto row = [](const char* name) {
        for (std::size_t i = 0; i < diagnosisCases.size(); ++i) {
            if (std::string_view(diagnosisCases[i].name) == name)
                return int(i);
        }
        return -1;
    };
    QTest::newRow("one idea") << row("after 4,9 comes 4,10")
                              << "idée probable\u00A0: la partie décimale lue comme un nombre entier (après 4,9 vient 4,10)";
    QTest::newRow("two ideas alike") << row("halfway, the wrong side or the next label")
                                     << "idée probable\u00A0: compté du mauvais côté d'une graduation marquée ou compté "
                                        "depuis une autre graduation marquée";
    QTest::newRow("the comma and a value") << row("a point, and the label's mark counted")
                                           << "idée probable\u00A0: la virgule oubliée ou remplacée (point, espace) et "
                                              "compté les traits au lieu des intervalles";
    QTest::newRow("an idea and the writing") << row("zero left out, a zero at the end")
                                             << "idée probable\u00A0: un zéro oublié ou ajouté dans la partie décimale\u00A0; "
                                                "écriture\u00A0: un zéro inutile à la fin";
    QTest::newRow("the writing alone") << row("the zero before the comma, and one at the end")
                                       << "écriture\u00A0: le 0 oublié avant la virgule et un zéro inutile à la fin";
    QTest::newRow("a distance only") << row("four graduations off") << "";
}

void TestDiagnosis::teacherNotes()
{
    // The report gives each wrong answer's probable idea, and its writing's differences apart.
    QFETCH(int, row);
    QFETCH(QString, note);
    const DiagnosisCase& test = diagnosisCases[static_cast<std::size_t>(row)];
    QCOMPARE(QString::fromStdString(probableIdea(diagnoseAnswer(test.question, test.level, test.answer))), note);
}

void TestDiagnosis::ideasToWorkOnMostFrequentFirst()
{
    // The ideas to work on name each idea that showed once, the most frequent first, with how
    // many answers showed it.
    IdeaCounts counts;
    counts.add({Idea::marksNotGaps});
    counts.add({Idea::comma, Idea::wrongStep});
    counts.add({Idea::wrongStep});
    QCOMPARE(ideasToWorkOn(counts), (std::vector<std::string>{
                                        "la valeur d'une graduation, prise dix fois trop grande ou trop petite\u00A0: 2 réponses",
                                        "la virgule oubliée ou remplacée (point, espace)\u00A0: 1 réponse",
                                        "compté les traits au lieu des intervalles\u00A0: 1 réponse",
                                    }));
    QVERIFY(ideasToWorkOn({}).empty());
}

QTEST_APPLESS_MAIN(TestDiagnosis)
#include "tst_diagnosis.moc"
