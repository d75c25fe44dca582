// The exercise model and the game controller as the browser edition compiles them
// (Emscripten, run under Node): the rules that decide a pupil's score must hold there
// exactly as on the desktop. Plain C++: Qt Test is not available under Emscripten; the
// controller is driven through the desktop tests' own window-less fake.
#include "diagnosiscases.h"
#include "explanationcases.h"
#include "explanationclaims.h"
#include "fakeview.h"
#include "numberwordscases.h"
#include "phases.h"
#include "placementcases.h"
#include "pupiltexts.h"
#include "scriptedrandom.h"
#include "seeds.h"
#include "settingscases.h"
#include "speechcases.h"

#include "game/explanation.h"
#include "game/gamecontroller.h"
#include "game/numberwords.h"
#include "game/speech.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"
#include "model/series.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

int failures = 0;
int checks = 0;

void check(bool ok, const std::string& what)
{
    ++checks;
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

constexpr Level levels[] = {Level::tenths, Level::hundredths, Level::thousandths};

std::string levelName(Level level)
{
    return "level " + std::to_string(static_cast<int>(level));
}

// Every question of every series keeps k in -3..39, is off the major ticks, stays in the
// level's range, and no target is drawn twice in a series.
void seriesGuarantees()
{
    for (Level level : levels) {
        const int largest = 10 * levelInfo(level).majorRange + 39;
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            RandomEngine random(seed);
            Series series;
            makeSeries(series, level, random);
            std::set<int> targets;
            for (int i = 1; i <= questionsPerSeries; ++i) {
                const Question& q = series[i];
                const int k = targetStep(q);
                const std::string where = levelName(level) + ", seed " + std::to_string(seed)
                                          + ", question " + std::to_string(i);
                check(k >= -3 && k <= 39, where + ": k " + std::to_string(k) + " outside -3..39");
                check(q.target % 10 != 0, where + ": target on a major tick");
                check(q.target >= 3 && q.target <= largest, where + ": target out of range");
                check(q.shift <= 4 && q.placement <= 1, where + ": shift or kind out of range");
                targets.insert(q.target);
            }
            check(targets.size() == questionsPerSeries, levelName(level) + ", seed "
                  + std::to_string(seed) + ": a target drawn twice");
        }
    }
}

// The draws come in the documented order, and a duplicate redraws first major and target
// while the question keeps its kind and shift.
void duplicateRedraw()
{
    // Question 1: placing, shift 2, first major 5, target 11 + 44 = 55.
    std::vector<std::uint16_t> draws{1, 2, 4, 10};
    // Question 2: reading, shift 2, the same 55 again (a duplicate), then first major 7.
    draws.insert(draws.end(), {0, 2, 4, 10, 6, 10});
    for (int i = 3; i <= questionsPerSeries; ++i)
        draws.insert(draws.end(), {1, 0, static_cast<std::uint16_t>(i), 5});
    ScriptedRandom random(draws);
    Series series;
    makeSeries(series, Level::tenths, random);
    check(series[2].placement == 0 && series[2].shift == 2, "a redraw keeps the kind and the shift");
    check(series[2].firstMajor == 7 && series[2].target == 70 - 6 + 11,
          "a redraw draws a new first major and target: got " + std::to_string(series[2].firstMajor)
              + ", " + std::to_string(series[2].target));
    const std::vector<std::uint16_t> firstRanges{2, 5, 15, 43};
    check(std::vector<std::uint16_t>(random.ranges().begin(), random.ranges().begin() + 4) == firstRanges,
          "draw order: kind, shift, first major, position");
    check(random.drawsLeft() == 0, "every scripted draw used");
}

void geometry()
{
    const int lefts[][4] = {{171, 371, 571, 771}, {251, 451, 651, 851}};
    for (int a = 1; a <= 4; ++a) {
        check(graduationLeft(a, 0) == lefts[0][a - 1], "tick at shift 0");
        check(graduationLeft(a, 4) == lefts[1][a - 1], "tick at shift 4");
    }
    Question low{1, 4, 1, 3};
    Question high{1, 0, 1500, 15039};
    check(targetLeft(low) == 102 && targetLeft(high) == 942, "targetLeft of k = -3 and k = 39");
    for (int k = -3; k <= 39; ++k) {
        // The cross centre (left + 9.5) within half a pixel of graduation k + 4 at 92 + 20 (k + 4).
        const double centre = 162 + 20 * k + 9.5;
        const double graduation = 92 + 20 * (k + 4);
        check(centre - graduation == -0.5, "cross on its graduation, k " + std::to_string(k));
    }
    for (int p = 0; p <= sliderMaximum; ++p) {
        const int rest = p % 20;
        check(onGraduation(p) == (rest == 0 || rest == 1 || rest == 19), "precision at " + std::to_string(p));
    }
    const Question q{1, 1, 3, 34};
    const int left = targetLeft(q);
    const struct {
        int offset;
        bool right;
        bool green;
    } around[] = {{0, true, true}, {-1, true, true}, {1, true, true}, {-2, false, false},
                  {2, false, false}, {-20, false, true}, {20, false, true}};
    for (const auto& row : around) {
        const int position = left + row.offset - sliderOffset;
        check(placementIsRight(left + row.offset, q) == row.right, "placement at " + std::to_string(row.offset));
        check(onGraduation(position) == row.green, "disc at " + std::to_string(row.offset));
    }
}

void decimals()
{
    const struct {
        std::uint32_t n;
        int d;
        const char* text;
    } texts[] = {{3, 1, "0,3"}, {15039, 3, "15,039"}, {150, 1, "15"}, {1210, 2, "12,1"}, {18, 0, "18"},
                 {1003, 3, "1,003"}, {5, 3, "0,005"}, {1050, 3, "1,05"}, {0, 3, "0"}};
    for (const auto& row : texts)
        check(decimalText(row.n, row.d) == row.text, std::string("decimalText gives ") + row.text);
    const Question q{0, 0, 4, 47};
    for (const char* wrong : {"4.7", "4,70", "04,7", " 4,7", "4,7 ", "", "4,8"})
        check(!readingIsRight(wrong, q, Level::tenths), std::string("refused reading \"") + wrong + "\"");
    check(readingIsRight("4,7", q, Level::tenths), "the exact reading is right");
    const Question small{0, 0, 1, 7};
    check(!readingIsRight(",7", small, Level::tenths) && readingIsRight("0,7", small, Level::tenths),
          "0,7 must be written with its zero");
}

struct Game : ControllerOnFakeView {
    explicit Game(std::uint32_t seed, Settings settings = describedSettings())
        : ControllerOnFakeView(seed, std::move(settings))
    {
    }

    bool started = false;

    void phaseTable(const std::string& where)
    {
        const std::set<Control> expected = visibleControls(controller.state().phase,
                                                           controller.state().questionIndex > 0 && q().isPlacing(),
                                                           !started, controller.settings());
        for (int i = 0; i < controlCount; ++i) {
            const Control control = static_cast<Control>(i);
            check(view.at(control).visible == (expected.count(control) == 1),
                  where + ": visibility of control " + std::to_string(i));
        }
    }

    void answer(bool right)
    {
        if (q().isPlacing())
            view.moveSlider(targetLeft(q()) - sliderOffset + (right ? 0 : minorStepPixels));
        else
            view.type(right ? abscissaText(q(), controller.state().level) : "?");
        validClick();
    }
};

// A wrong answer's explaining line, as the desktop's table has it.
void explanations()
{
    for (const ReadingCase& test : readingCases) {
        check(readingExplanation(test.typed, test.expected, test.level) == test.line,
              std::string("reading explained: ") + test.name);
    }
    for (const PlacingCase& test : placingCases) {
        check(placingExplanation(targetLeft(test.question) + test.offset, test.question) == test.line,
              std::string("placing explained: ") + test.name);
    }
}

// A wrong answer's probable idea and the line that names it, as the desktop's table has
// them, and what each line claims holds.
void diagnoses()
{
    for (const DiagnosisCase& test : diagnosisCases) {
        check(diagnoseAnswer(test.question, test.level, test.answer).ideas == test.ideas,
              std::string("idea diagnosed: ") + test.name);
        const std::string line = explanationFor(test.question, test.level, test.answer);
        check(line == test.line, std::string("idea explained: ") + test.name + ": " + line);
        for (const std::string& claim : claims::falseClaims(test.question, test.level, test.answer, line))
            check(false, std::string(test.name) + ": " + claim);
    }
}

// A whole series at every level, all right, all wrong and mixed: the score, the jar, the
// messages and the phase table after every step, on the described screens (aides=non).
void wholeSeries()
{
    const char* const plans[] = {"RRRRRRRRRR", "WWWWWWWWWW", "RWRRWWRWRW"};
    for (Level level : levels) {
        for (const char* plan : plans) {
            Game game(7);
            const std::string where = levelName(level) + " " + plan;
            game.phaseTable(where + ", start");
            if (level == Level::tenths) game.level1Click();
            if (level == Level::hundredths) game.level2Click();
            if (level == Level::thousandths) game.level3Click();
            game.phaseTable(where + ", ready");
            game.departClick();
            game.started = true;
            int score = 0;
            for (int i = 0; i < questionsPerSeries; ++i) {
                const std::string step = where + ", question " + std::to_string(i + 1);
                game.phaseTable(step);
                const bool right = plan[i] == 'R';
                const std::size_t messages = game.view.messages.size();
                game.answer(right);
                score += right;
                if (!right) {
                    check(game.view.messages.size() == messages + 1 && game.view.messages.back() == "Non, regardez...",
                          step + ": the correction's message");
                    game.phaseTable(step + ", correction");
                    game.okClick();
                }
                check(game.view.at(Control::jarre).position == (i == 9 ? 0 : score), step + ": jar");
            }
            check(game.view.messages.back() == "C'est terminé, votre score est " + std::to_string(score) + " sur 10",
                  where + ": final message");
            game.phaseTable(where + ", back to the level choice");
            check(game.controller.state().score == 0, where + ": score reset");
        }
    }
}

// At the first Placing question the disc is still red: validating asks for precision and
// changes nothing.
void imprecisePlacement()
{
    const std::uint32_t seed = seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); });
    Game game(seed);
    game.level1Click();
    game.departClick();
    game.validClick();
    check(game.view.messages.size() == 1
              && game.view.messages[0] == "Le placement n'est pas assez précis. Décalez le point A.",
          "imprecise placement message");
    check(game.controller.state().phase == Phase::asking && game.controller.state().questionIndex == 1,
          "the question stays open");
}

// The settings a teacher writes give the same settings, or the same French line, here as
// on the desktop: the same table of cases.
void settings()
{
    for (const SettingsCase& test : settingsCases) {
        const ParsedSettings parsed = parseSettings(queryPairs(test.query));
        check(parsed.error == test.error, std::string(test.name) + ": got the line \"" + parsed.error + "\"");
        check(parsed.settings == test.expected, std::string(test.name) + ": the settings");
    }
}

// Numbers and texts said in words, as the desktop's tables have them; every text of a
// series at every level said without a digit or a sign an engine would spell.
void speech()
{
    for (const NumberWordsCase& test : numberWordsCases) {
        check(numberWords(test.written, NumberReading::units) == test.units, std::string("in units: ") + test.written);
        check(numberWords(test.written, NumberReading::comma) == test.comma, std::string("with virgule: ") + test.written);
    }
    for (const FeminineCase& test : feminineCases) {
        check(numberWords(test.written, NumberReading::units, Gender::feminine) == test.words,
              std::string("feminine: ") + test.written);
    }
    for (const SpokenCase& test : spokenCases)
        check(spokenText(test.shown, test.reading) == test.spoken, std::string("spoken: ") + test.name);
    for (const SpokenCase& test : typedCases)
        check(spokenTypedCaption(test.shown, test.reading) == test.spoken, std::string("typed, spoken: ") + test.name);
    for (Level level : levels) {
        RandomEngine random(1);
        Series series;
        makeSeries(series, level, random);
        const PupilTexts texts = pupilTexts(series, level);
        for (NumberReading reading : {NumberReading::units, NumberReading::comma}) {
            for (const std::string& shown : texts.shown) {
                const std::string said = spokenText(shown, reading);
                check(unsaidCharacter(said).empty(), levelName(level) + ": \"" + said + "\" in words alone");
            }
            for (const std::string& typed : texts.typed) {
                const std::string said = spokenTypedCaption(typed, reading);
                check(unsaidCharacter(said).empty(), levelName(level) + ": \"" + said + "\" in words alone");
            }
        }
    }
}

} // namespace

// How a pupil's hand moves A, the double click, a finger's reach: the desktop's very tables.
void placement()
{
    for (const GestureCase& c : gestureCases) {
        for (PointerKind kind : {PointerKind::mouse, PointerKind::pen, PointerKind::touch}) {
            const Failure f = playGesture(c, kind);
            check(f.empty(), std::string(kindName(kind)) + ", " + c.name + ": " + f);
        }
    }
    for (const KeyCase& c : keyCases) {
        const Failure f = pressKey(c);
        check(f.empty(), std::string(c.name) + ": " + f);
    }
    for (const ReachCase& c : reachCases) {
        const Failure f = letGo(c);
        check(f.empty(), "a finger let go at " + std::to_string(c.position) + ": " + f);
    }
    for (const ClickCase& c : clickCases) {
        const Failure f = pressButton(c);
        check(f.empty(), std::string("a press on Valider ") + c.name + ": " + f);
    }
}

int main()
{
    seriesGuarantees();
    duplicateRedraw();
    geometry();
    decimals();
    explanations();
    diagnoses();
    wholeSeries();
    imprecisePlacement();
    placement();
    settings();
    speech();
    std::printf("%d checks, %d failed\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
