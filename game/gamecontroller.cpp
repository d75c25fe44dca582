#include "gamecontroller.h"

#include "aids.h"
#include "explanation.h"

#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// Pair a is the a-th tick label with the a-th tick image.
struct Graduation {
    Control label;
    Control tick;
};
constexpr std::array<Graduation, 4> graduations{{
    {Control::l01, Control::g01},
    {Control::l02, Control::g02},
    {Control::l03, Control::g03},
    {Control::l04, Control::g04},
}};

struct LevelChoice {
    Level level;
    Control button;
};
constexpr std::array<LevelChoice, 3> levelChoices{{
    {Level::tenths, Control::level1},
    {Level::hundredths, Control::level2},
    {Level::thousandths, Control::level3},
}};

Control levelButton(Level level)
{
    return levelChoices[static_cast<std::size_t>(level) - 1].button;
}

const std::string placingInstruction = "Placez le point A de façon à ce que son abscisse soit :";
const std::string readingInstruction = "Quelle est l'abscisse du point A ?";
const std::string correctionCaption = "L'abscisse de A est :";
const std::string imprecisePlacement = "Le placement n'est pas assez précis. Décalez le point A.";
const std::string wrongAnswer = "Non, regardez...";

} // namespace

GameController::GameController(ViewInterface& view, RandomSource& random, Settings settings,
                               const ClockInterface& clock)
    : m_view(view)
    , m_random(random)
    , m_settings(std::move(settings))
    , m_clock(clock)
    , m_sessionStart(clock.now())
{
}

const ClockInterface& GameController::systemClock()
{
    static const SystemClock clock;
    return clock;
}

std::string GameController::scormFigures(std::string_view masteryScore) const
{
    return scormJson(scormValues(m_report, masteryScore, m_clock.now().milliseconds - m_sessionStart.milliseconds));
}

void GameController::start()
{
    for (const LevelChoice& choice : levelChoices) {
        if (!m_settings.offers(choice.level))
            m_view.setShown(choice.button, false);
    }
    if (!m_settings.quitShown)
        m_view.setShown(Control::quit, false);
    if (m_settings.aids)
        m_view.setShown(Control::aide, true);
    if (!m_settings.code.empty()) {
        m_view.setText(Control::serie, codeCaption(m_settings));
        m_view.setShown(Control::serie, true);
    }
    chooseOnlyLevel();
}

const Question& GameController::currentQuestion() const
{
    return m_state.series[m_state.questionIndex];
}

void GameController::level1Click()
{
    chooseLevel(Level::tenths);
}

void GameController::level2Click()
{
    chooseLevel(Level::hundredths);
}

void GameController::level3Click()
{
    chooseLevel(Level::thousandths);
}

void GameController::chooseLevel(Level level)
{
    if (m_state.phase != Phase::choosingLevel || !m_settings.offers(level))
        return;
    m_state.level = level;
    m_state.phase = Phase::ready;
    showLevelChoice(false);
    // No level button is ever left checked, so the next choice starts clean.
    m_view.setChecked(levelButton(level), false);
    m_view.giveFocus(Control::depart);
}

void GameController::chooseOnlyLevel()
{
    const Level only = m_settings.onlyLevel();
    if (only == Level::none)
        return;
    m_state.level = only;
    m_state.phase = Phase::ready;
    m_view.setChecked(levelButton(only), true);
    m_view.setShown(Control::depart, true);
    m_view.giveFocus(Control::depart);
}

void GameController::departClick()
{
    if (m_state.phase != Phase::ready)
        return;
    // The one level offered stayed on show until now.
    if (m_settings.onlyLevel() != Level::none)
        showLevelChoice(false);
    m_view.setShown(Control::welcome, false);
    m_view.setShown(Control::detail, false);
    m_report = {m_state.level, m_settings, m_clock.now()};
    showExercise(true);
    showPlacementTools(true);
    if (m_settings.code.empty()) {
        makeSeries(m_state.series, m_state.level, m_random, m_settings.kinds);
    } else {
        // Every series of a code starts from the code alone: the whole class gets the same one.
        RandomEngine coded(seriesSeed(m_settings.code));
        makeSeries(m_state.series, m_state.level, coded, m_settings.kinds);
    }
    firstQuestion();
}

void GameController::potardChange()
{
    const int position = m_view.position(Control::potard);
    m_view.setLeft(Control::pt, markerLeftForPosition(position));
    m_state.indicator = onGraduation(position) ? Indicator::green : Indicator::red;
    m_view.setIndicator(m_state.indicator);
}

void GameController::validClick()
{
    if (m_state.phase != Phase::asking)
        return;
    const Question& q = currentQuestion();
    if (!q.isPlacing()) {
        const std::string typed = m_view.text(Control::rep);
        const bool right = readingIsRight(typed, q, m_state.level);
        recordAnswer(typed, right);
        if (right)
            goodAnswer();
        else
            showCorrection();
        return;
    }
    if (m_state.indicator == Indicator::red) {
        ++m_report.questions[static_cast<std::size_t>(m_report.answered)].refusals;
        tell(imprecisePlacement);
        return;
    }
    const int left = m_view.left(Control::pt);
    const bool right = placementIsRight(left, q);
    recordAnswer(placedAbscissa(q, m_state.level, left), right);
    if (right)
        goodAnswer();
    else
        showCorrection();
}

void GameController::recordAnswer(std::string answer, bool right)
{
    const std::int64_t now = m_clock.now().milliseconds;
    AnsweredQuestion& record = m_report.questions[static_cast<std::size_t>(m_report.answered)];
    record.question = currentQuestion();
    record.answer = std::move(answer);
    record.right = right;
    record.milliseconds = now - m_questionShown;
    ++m_report.answered;
    m_report.score += right ? 1 : 0;
    m_report.milliseconds = now - m_report.start.milliseconds;
}

void GameController::okClick()
{
    if (m_state.phase != Phase::correcting)
        return;
    m_view.setShown(Control::pt2, false);
    m_view.setShown(Control::ecrit, false);
    m_view.setShown(Control::explication, false);
    m_view.setShown(Control::ok, false);
    m_view.setShown(Control::valid, true);
    m_state.phase = Phase::asking;
    nextOrFinish();
}

void GameController::quitClick()
{
    m_view.closeWindow();
}

void GameController::aideClick()
{
    if (m_settings.aids && !m_state.messageOpen)
        tell(std::string(helpMessage()));
}

void GameController::detailClick()
{
    const bool betweenSeries = m_state.phase == Phase::choosingLevel || m_state.phase == Phase::ready;
    if (betweenSeries && m_report.finished())
        m_view.showReport(reportLines(m_report));
}

void GameController::tell(const std::string& message)
{
    m_state.messageOpen = true;
    m_view.showMessage(message);
    m_state.messageOpen = false;
}

void GameController::showLevelChoice(bool visible)
{
    m_view.setShown(Control::asklevel, visible);
    for (const LevelChoice& choice : levelChoices)
        m_view.setShown(choice.button, visible && m_settings.offers(choice.level));
    m_view.setShown(Control::depart, !visible);
}

void GameController::showExercise(bool visible)
{
    for (Control control : {Control::Label2, Control::jarre, Control::consigne, Control::absc,
                            Control::indic, Control::valid, Control::dg})
        m_view.setShown(control, visible);
    m_view.setShown(Control::rep, false);
    showProgress(visible);
}

void GameController::showProgress(bool visible)
{
    if (!m_settings.aids)
        return;
    m_view.setText(Control::note, scoreCaption(m_state.score));
    m_view.setShown(Control::numero, visible);
    m_view.setShown(Control::note, visible);
}

void GameController::showPlacementTools(bool visible)
{
    for (Control control : {Control::potard, Control::pt, Control::preciz, Control::Label1})
        m_view.setShown(control, visible);
}

void GameController::showGraduation(int a, bool visible)
{
    const Graduation& pair = graduations[static_cast<std::size_t>(a - 1)];
    m_view.setShown(pair.label, visible);
    m_view.setShown(pair.tick, visible);
    if (!visible)
        return;
    const Question& q = currentQuestion();
    const int left = graduationLeft(a, q.shift);
    m_view.setLeft(pair.label, left);
    m_view.setLeft(pair.tick, left);
    m_view.setText(pair.label, tickLabel(q, m_state.level, a));
}

void GameController::resetGame()
{
    m_state.phase = Phase::choosingLevel;
    showLevelChoice(true);
    showExercise(false);
    showPlacementTools(false);
    for (int a = 1; a <= 4; ++a)
        showGraduation(a, false);
    m_state.score = 0;
    m_view.setPosition(Control::jarre, 0);
    const auto offered = std::find_if(levelChoices.begin(), levelChoices.end(),
                                      [this](const LevelChoice& c) { return m_settings.offers(c.level); });
    m_view.giveFocus(offered->button);
    chooseOnlyLevel();
}

void GameController::askQuestion()
{
    m_state.phase = Phase::asking;
    for (int a = 1; a <= 4; ++a)
        showGraduation(a, true);
    if (m_settings.aids)
        m_view.setText(Control::numero, questionCaption(m_state.questionIndex));

    m_questionShown = m_clock.now().milliseconds;
    const Question& q = currentQuestion();
    const bool placing = q.isPlacing();
    for (Control control : {Control::potard, Control::indic, Control::preciz, Control::Label1})
        m_view.setShown(control, placing);
    m_view.setShown(Control::rep, !placing);
    if (placing) {
        m_view.setLeft(Control::pt, sliderOffset);
        m_view.setPosition(Control::potard, 0);
        m_view.setText(Control::consigne, placingInstruction);
        m_view.setText(Control::absc, abscissaText(q, m_state.level));
    } else {
        m_view.setLeft(Control::pt, targetLeft(q));
        m_view.setText(Control::consigne, readingInstruction);
        m_view.setText(Control::absc, {});
        m_view.setText(Control::rep, {});
    }
    m_view.giveFocus(placing ? Control::potard : Control::rep);
}

void GameController::firstQuestion()
{
    m_state.questionIndex = 1;
    askQuestion();
    m_view.setShown(Control::depart, false);
}

void GameController::showCorrection()
{
    // The pupil's own text, before the right one takes its place in the answer box.
    const std::string typed = m_view.text(Control::rep);
    tell(wrongAnswer);
    m_state.phase = Phase::correcting;
    m_view.setShown(Control::ok, true);
    m_view.setShown(Control::valid, false);
    m_view.giveFocus(Control::ok);
    const Question& q = currentQuestion();
    if (q.isPlacing()) {
        m_view.setLeft(Control::pt2, targetLeft(q));
        m_view.setShown(Control::pt2, true);
    } else {
        m_view.setText(Control::consigne, correctionCaption);
        m_view.setText(Control::rep, abscissaText(q, m_state.level));
    }
    explain(typed);
}

void GameController::explain(const std::string& typed)
{
    if (!m_settings.aids)
        return;
    const Question& q = currentQuestion();
    if (q.isPlacing()) {
        m_view.setText(Control::explication, placingExplanation(m_view.left(Control::pt), q));
    } else {
        m_view.setText(Control::ecrit, typedCaption(typed));
        m_view.setShown(Control::ecrit, true);
        m_view.setText(Control::explication, readingExplanation(typed, q.target, m_state.level));
    }
    m_view.setShown(Control::explication, true);
}

void GameController::goodAnswer()
{
    ++m_state.score;
    m_view.setPosition(Control::jarre, m_view.position(Control::jarre) + 1);
    if (m_settings.aids)
        m_view.setText(Control::note, scoreCaption(m_state.score));
    nextOrFinish();
}

void GameController::nextOrFinish()
{
    if (m_state.questionIndex >= questionsPerSeries) {
        m_view.seriesFinished();
        tell(finalMessage(m_state.score, m_settings.aids));
        resetGame();
        m_view.setShown(Control::detail, true);
        return;
    }
    ++m_state.questionIndex;
    askQuestion();
}
