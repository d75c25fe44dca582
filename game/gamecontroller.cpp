#include "gamecontroller.h"

#include "aids.h"
#include "explanation.h"
#include "reportlines.h"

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

const std::string placingInstruction(controlRow(Control::consigne).text);
const std::string readingInstruction = "Quelle est l'abscisse du point A ?";
const std::string correctionCaption = "L'abscisse de A est :";
const std::string imprecisePlacement = "Le placement n'est pas assez précis. Décalez le point A.";
const std::string wrongAnswer = "Non, regardez...";
// The French way: the keypad's decimal key writes a comma, whatever the keyboard's layout.
const std::string decimalSeparator = ",";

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

const std::array<GameController::Binding, 9>& GameController::bindings()
{
    static constexpr std::array<Binding, 9> table{{
        {Control::level1, &GameController::level1Click},
        {Control::level2, &GameController::level2Click},
        {Control::level3, &GameController::level3Click},
        {Control::depart, &GameController::departClick},
        {Control::valid, &GameController::validClick},
        {Control::ok, &GameController::okClick},
        {Control::quit, &GameController::quitClick},
        {Control::aide, &GameController::aideClick},
        {Control::detail, &GameController::detailClick},
    }};
    return table;
}

std::int64_t GameController::sessionMilliseconds() const
{
    return m_clock.now().milliseconds - m_sessionStart.milliseconds;
}

void GameController::FormCreate()
{
    m_random.seedRandom();
    // The disc's first colour, and its name for screen readers.
    m_view.setIndicator(m_state.indicator);
    if (m_settings.aids)
        m_view.setJarMarks(jarMarks);
    for (const LevelChoice& choice : levelChoices) {
        if (!m_settings.offers(choice.level))
            show(choice.button, false);
    }
    if (!m_settings.quitShown)
        show(Control::quit, false);
    if (m_settings.aids)
        show(Control::aide, true);
    if (!m_settings.code.empty()) {
        write(Control::serie, codeCaption(m_settings));
        show(Control::serie, true);
    }
    chooseOnlyLevel();
}

const Question& GameController::currentQuestion() const
{
    return m_state.series[m_state.questionIndex];
}

// --- What the pupil does ---

void GameController::click(Control control, double time)
{
    if (m_state.messageOpen() || !m_clickGuard.click(control, time))
        return;
    for (const Binding& binding : bindings()) {
        if (binding.control == control)
            (this->*binding.handler)();
    }
}

bool GameController::buttonPress(Control control, double time)
{
    return m_state.messageOpen() || m_clickGuard.press(control, time);
}

bool GameController::pointer(PointerPhase phase, const Pointer& pointer)
{
    if (m_state.messageOpen())
        return false;
    const HandContext game = handContext();
    switch (phase) {
    case PointerPhase::press: {
        const bool taken = applyHand(m_placement.press(pointer, game));
        // The keyboard follows, so that the arrows then nudge A.
        if (taken)
            m_view.giveFocus(Control::potard);
        return taken;
    }
    case PointerPhase::move: return applyHand(m_placement.move(pointer, game));
    case PointerPhase::release: return applyHand(m_placement.release(pointer, game));
    case PointerPhase::cancel: m_placement.cancel(); return true;
    }
    return false;
}

bool GameController::wheel(double x, double y, int notches)
{
    return !m_state.messageOpen() && applyHand(m_placement.wheel(x, y, notches, handContext()));
}

bool GameController::key(Key key, bool control, std::optional<Control> focus)
{
    // F1 is the game's wherever the keyboard is, a message open or not.
    if (key == Key::help) {
        if (!m_state.messageOpen())
            aideClick();
        return true;
    }
    if (m_state.messageOpen())
        return false;
    if (key == Key::keypadDecimal) {
        if (focus != Control::rep)
            return false;
        m_view.insertText(Control::rep, decimalSeparator);
        return true;
    }
    return focus == Control::potard && applyHand(m_placement.key(key, control, handContext()));
}

Cursor GameController::cursorAt(double x, double y) const
{
    return m_placement.cursorAt(x, y, handContext());
}

void GameController::potardChange(int position)
{
    if (m_state.messageOpen() || !handContext().sliderShown) {
        // Not the pupil's to move now: the slider goes back where the game has it.
        m_view.setPosition(Control::potard, m_state.position());
        return;
    }
    moveA(std::clamp(position, 0, sliderMaximum));
}

void GameController::messageOk()
{
    if (!m_state.message)
        return;
    const AfterMessage then = m_state.message->then;
    m_state.message.reset();
    switch (then) {
    case AfterMessage::nothing: break;
    case AfterMessage::correction: showCorrection(); break;
    case AfterMessage::endOfSeries: endSeries(); break;
    }
}

HandContext GameController::handContext() const
{
    const bool inQuestion = m_state.phase == Phase::asking || m_state.phase == Phase::correcting;
    const bool placing = inQuestion && !m_state.messageOpen() && currentQuestion().isPlacing();
    const bool correcting = m_state.phase == Phase::correcting;
    return {placing,
            placing && !correcting,
            m_state.position(),
            m_state[Control::pt].left,
            correcting && placing ? std::optional(m_state[Control::pt2].left) : std::nullopt,
            inQuestion ? currentQuestion().shift : 0,
            m_state.questionIndex,
            m_state.phase};
}

bool GameController::applyHand(const HandMove& move)
{
    if (move.position)
        moveA(*move.position);
    return move.taken;
}

// The slider's change: A follows it, one pixel a position, and the disc says whether A
// stands on a graduation. The slider set to its own position changes nothing.
void GameController::moveA(int position)
{
    if (position == m_state.position())
        return;
    setPosition(Control::potard, position);
    place(Control::pt, markerLeftForPosition(position));
    setIndicator(onGraduation(position) ? Indicator::green : Indicator::red);
}

// --- What the view shows ---

// A property of a control as the game shows it: kept in the scene, told to the view when it changes.
template <class Value, class Told>
void GameController::change(Control control, Value ControlState::*property, const Value& value,
                            void (ViewInterface::*tell)(Control, Told))
{
    Value& shown = m_state.scene[static_cast<std::size_t>(control)].*property;
    if (shown == value)
        return;
    shown = value;
    (m_view.*tell)(control, value);
}

void GameController::show(Control control, bool visible)
{
    change(control, &ControlState::shown, visible, &ViewInterface::setShown);
}

void GameController::place(Control control, int left)
{
    change(control, &ControlState::left, left, &ViewInterface::setLeft);
}

void GameController::setPosition(Control control, int position)
{
    change(control, &ControlState::position, position, &ViewInterface::setPosition);
}

// The answer box is told every time: the pupil types in it.
void GameController::write(Control control, const std::string& text)
{
    if (controlRow(control).kind != ControlKind::edit) {
        change(control, &ControlState::text, text, &ViewInterface::setText);
        return;
    }
    m_state.scene[static_cast<std::size_t>(control)].text = text;
    m_view.setText(control, text);
}

// A screen reader hears the disc's new name only when its colour changes.
void GameController::setIndicator(Indicator colour)
{
    if (m_state.indicator == colour)
        return;
    m_state.indicator = colour;
    m_view.setIndicator(colour);
}

// --- The handlers ---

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
    show(Control::depart, true);
    m_view.giveFocus(Control::depart);
}

void GameController::departClick()
{
    if (m_state.phase != Phase::ready)
        return;
    // The one level offered stayed on show until now.
    if (m_settings.onlyLevel() != Level::none)
        showLevelChoice(false);
    show(Control::welcome, false);
    show(Control::detail, false);
    m_state.report = {m_state.level, m_settings, m_clock.now()};
    showExercise(true);
    showPlacementTools(true);
    if (m_settings.code.empty()) {
        makeSeries(m_state.series, m_state.level, m_random, m_settings.kinds);
    } else {
        // Every series of a code starts from the code alone: the whole class gets the same one.
        RandomEngine coded(seriesSeed(m_settings.code));
        makeSeries(m_state.series, m_state.level, coded, m_settings.kinds);
    }
    m_view.seriesUnderWay(true);
    firstQuestion();
}

void GameController::validClick()
{
    if (m_state.phase != Phase::asking)
        return;
    const Question& q = currentQuestion();
    if (!q.isPlacing()) {
        const std::string typed = m_view.typedAnswer();
        const bool right = readingIsRight(typed, q, m_state.level);
        recordAnswer(typed, right);
        if (right)
            goodAnswer();
        else
            tell(wrongAnswer, AfterMessage::correction);
        return;
    }
    if (m_state.indicator == Indicator::red) {
        ++m_state.report.questions[static_cast<std::size_t>(m_state.report.answered)].refusals;
        tell(imprecisePlacement);
        return;
    }
    const int left = m_state[Control::pt].left;
    const bool right = placementIsRight(left, q);
    recordAnswer(placedAbscissa(q, m_state.level, left), right);
    if (right)
        goodAnswer();
    else
        tell(wrongAnswer, AfterMessage::correction);
}

void GameController::recordAnswer(std::string answer, bool right)
{
    SeriesReport& report = m_state.report;
    const std::int64_t now = m_clock.now().milliseconds;
    AnsweredQuestion& record = report.questions[static_cast<std::size_t>(report.answered)];
    record.question = currentQuestion();
    record.answer = std::move(answer);
    record.right = right;
    record.milliseconds = now - m_state.questionShown;
    ++report.answered;
    report.score += right ? 1 : 0;
    report.milliseconds = now - report.start.milliseconds;
}

void GameController::okClick()
{
    if (m_state.phase != Phase::correcting)
        return;
    show(Control::pt2, false);
    show(Control::ecrit, false);
    show(Control::explication, false);
    show(Control::ok, false);
    show(Control::valid, true);
    m_state.phase = Phase::asking;
    nextOrFinish();
}

void GameController::quitClick()
{
    m_view.closeWindow();
}

void GameController::aideClick()
{
    if (m_settings.aids)
        tell(std::string(helpMessage()));
}

void GameController::detailClick()
{
    const bool betweenSeries = m_state.phase == Phase::choosingLevel || m_state.phase == Phase::ready;
    if (betweenSeries && m_state.report.finished())
        m_view.showReport(reportLines(m_state.report));
}

// Opening a message ends whatever gesture was under way: the message holds the pupil's hand.
void GameController::tell(const std::string& message, AfterMessage then)
{
    m_placement.cancel();
    m_state.message = Message{message, then};
    m_view.showMessage(message);
}

// --- The screens ---

void GameController::showLevelChoice(bool visible)
{
    show(Control::asklevel, visible);
    for (const LevelChoice& choice : levelChoices)
        show(choice.button, visible && m_settings.offers(choice.level));
    show(Control::depart, !visible);
}

void GameController::showExercise(bool visible)
{
    for (Control control : {Control::Label2, Control::jarre, Control::consigne, Control::absc,
                            Control::indic, Control::valid, Control::dg})
        show(control, visible);
    show(Control::rep, false);
    showProgress(visible);
}

void GameController::showProgress(bool visible)
{
    if (!m_settings.aids)
        return;
    write(Control::note, scoreCaption(m_state.score));
    show(Control::numero, visible);
    show(Control::note, visible);
}

void GameController::showPlacementTools(bool visible)
{
    for (Control control : {Control::potard, Control::pt, Control::preciz, Control::Label1})
        show(control, visible);
}

void GameController::showGraduation(int a, bool visible)
{
    const Graduation& pair = graduations[static_cast<std::size_t>(a - 1)];
    show(pair.label, visible);
    show(pair.tick, visible);
    if (!visible)
        return;
    const Question& q = currentQuestion();
    const int left = graduationLeft(a, q.shift);
    place(pair.label, left);
    place(pair.tick, left);
    write(pair.label, tickLabel(q, m_state.level, a));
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
    setPosition(Control::jarre, m_state.score);
    m_view.seriesUnderWay(false);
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
        write(Control::numero, questionCaption(m_state.questionIndex));

    m_state.questionShown = m_clock.now().milliseconds;
    const Question& q = currentQuestion();
    const bool placing = q.isPlacing();
    for (Control control : {Control::potard, Control::indic, Control::preciz, Control::Label1})
        show(control, placing);
    show(Control::rep, !placing);
    if (placing) {
        place(Control::pt, sliderOffset);
        moveA(0);
        write(Control::consigne, placingInstruction);
        write(Control::absc, abscissaText(q, m_state.level));
    } else {
        place(Control::pt, targetLeft(q));
        write(Control::consigne, readingInstruction);
        write(Control::absc, {});
        write(Control::rep, {});
    }
    m_view.giveFocus(placing ? Control::potard : Control::rep);
}

void GameController::firstQuestion()
{
    m_state.questionIndex = 1;
    askQuestion();
    show(Control::depart, false);
}

// After "Non, regardez...": the right place in red, or the right value in the answer box,
// until OK.
void GameController::showCorrection()
{
    m_state.phase = Phase::correcting;
    show(Control::ok, true);
    show(Control::valid, false);
    m_view.giveFocus(Control::ok);
    const Question& q = currentQuestion();
    if (q.isPlacing()) {
        place(Control::pt2, targetLeft(q));
        show(Control::pt2, true);
    } else {
        write(Control::consigne, correctionCaption);
        write(Control::rep, abscissaText(q, m_state.level));
    }
    explain(m_state.report.questions[static_cast<std::size_t>(m_state.report.answered - 1)]);
}

void GameController::explain(const AnsweredQuestion& answered)
{
    if (!m_settings.aids)
        return;
    const Question& q = answered.question;
    if (q.isPlacing()) {
        write(Control::explication, placingExplanation(m_state[Control::pt].left, q));
    } else {
        write(Control::ecrit, typedCaption(answered.answer));
        show(Control::ecrit, true);
        write(Control::explication, readingExplanation(answered.answer, q.target, m_state.level));
    }
    show(Control::explication, true);
}

void GameController::goodAnswer()
{
    ++m_state.score;
    setPosition(Control::jarre, m_state.score);
    if (m_settings.aids)
        write(Control::note, scoreCaption(m_state.score));
    nextOrFinish();
}

void GameController::nextOrFinish()
{
    if (m_state.questionIndex >= questionsPerSeries) {
        m_view.seriesFinished(m_state.report, sessionMilliseconds());
        tell(finalMessage(m_state.score, m_settings.aids, m_settings.kinds), AfterMessage::endOfSeries);
        return;
    }
    ++m_state.questionIndex;
    askQuestion();
}

void GameController::endSeries()
{
    resetGame();
    show(Control::detail, true);
}
