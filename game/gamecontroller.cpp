#include "gamecontroller.h"

#include "aids.h"
#include "diagnosis.h"
#include "explanation.h"
#include "practice.h"
#include "reportlines.h"
#include "resultcode.h"
#include "speech.h"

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
// The loudspeaker's hint where the window has no French voice to read with.
const std::string noVoiceHint = "Aucune voix française n'est installée sur cet ordinateur";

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

const std::array<GameController::Binding, 11>& GameController::bindings()
{
    static constexpr std::array<Binding, 11> table{{
        {Control::level1, &GameController::level1Click},
        {Control::level2, &GameController::level2Click},
        {Control::level3, &GameController::level3Click},
        {Control::depart, &GameController::departClick},
        {Control::valid, &GameController::validClick},
        {Control::ok, &GameController::okClick},
        {Control::quit, &GameController::quitClick},
        {Control::aide, &GameController::aideClick},
        {Control::detail, &GameController::detailClick},
        {Control::erreurs, &GameController::erreursClick},
        {Control::ecouter, &GameController::ecouterClick},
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
    if (readsAloud()) {
        // Until the window has found a French voice.
        m_view.setEnabled(Control::ecouter, false);
        m_view.setHint(Control::ecouter, noVoiceHint);
        show(Control::ecouter, true);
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
    // The pupil acts: whatever was being read stops.
    if (readsAloud())
        m_view.stopSpeaking();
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
    // L reads aloud what the window shows, an open message too; typed in the answer box, it is a letter.
    if (key == Key::listen) {
        if (!readsAloud() || focus == Control::rep)
            return false;
        ecouterClick();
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

void GameController::voicesChanged(bool frenchVoice)
{
    m_state.voice = frenchVoice;
    if (!readsAloud())
        return;
    m_view.setEnabled(Control::ecouter, frenchVoice);
    m_view.setHint(Control::ecouter, frenchVoice ? std::string(controlRow(Control::ecouter).hint) : noVoiceHint);
}

void GameController::messageOk()
{
    if (!m_state.message)
        return;
    if (readsAloud())
        m_view.stopSpeaking();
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
    m_state.report = {m_state.level, m_settings, m_clock.now()};
    m_state.practice = false;
    m_state.questionCount = questionsPerSeries;
    if (m_settings.code.empty()) {
        makeSeries(m_state.series, m_state.level, m_random, m_settings.kinds);
    } else {
        // Every series of a code starts from the code alone: the whole class gets the same one.
        RandomEngine coded(seriesSeed(m_settings.code));
        makeSeries(m_state.series, m_state.level, coded, m_settings.kinds);
    }
    startSeries();
}

// Questions where the last series' mistakes show, at its level: drawn from the code, when
// there is one, and the ideas, so that a class's pupils with the same answers get the same.
void GameController::erreursClick()
{
    const bool betweenSeries = m_state.phase == Phase::choosingLevel || m_state.phase == Phase::ready;
    if (!betweenSeries || !practiceOffered())
        return;
    std::vector<Question> played;
    for (int i = 1; i <= m_state.questionCount; ++i)
        played.push_back(m_state.series[i]);
    RandomEngine coded(seriesSeed(m_settings.code));
    RandomSource& random = m_settings.code.empty() ? m_random : coded;
    const std::vector<Question> questions = makePractice(m_state.level, m_settings.kinds, m_state.ideas, played, random);
    m_state.questionCount = static_cast<std::uint8_t>(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i)
        m_state.series[static_cast<int>(i) + 1] = questions[i];
    m_state.practice = true;
    startSeries();
}

void GameController::resumeSeries(const Series& series, SeriesReport report)
{
    const bool betweenSeries = m_state.phase == Phase::choosingLevel || m_state.phase == Phase::ready;
    if (!betweenSeries || report.level == Level::none || !m_settings.offers(report.level) || report.finished())
        return;
    const Moment now = m_clock.now();
    report.settings = m_settings;
    report.start = {now.milliseconds - report.milliseconds, now.utcOffsetMinutes};
    m_state.level = report.level;
    m_state.series = series;
    m_state.report = report;
    m_state.practice = false;
    m_state.questionCount = questionsPerSeries;
    m_state.score = static_cast<std::uint8_t>(report.score);
    setPosition(Control::jarre, m_state.score);
    startSeries(report.answered + 1);
    // The ideas the wrong answers so far showed, for the practice offered at the end.
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        if (!answered.right)
            m_state.ideas.add(diagnoseAnswer(answered.question, m_state.level, answered.answer).ideas);
    }
}

void GameController::startSeries(int firstIndex)
{
    // The one level offered stayed on show until now; so did the level choice, for a practice.
    showLevelChoice(false);
    show(Control::depart, false);
    show(Control::welcome, false);
    show(Control::detail, false);
    show(Control::erreurs, false);
    m_state.ideas = {};
    showExercise(true);
    showPlacementTools(true);
    m_view.seriesUnderWay(true);
    if (!m_state.practice)
        m_view.seriesProgress(m_state.report, m_state.series);
    firstQuestion(firstIndex);
}

bool GameController::practiceOffered() const
{
    return m_settings.aids && !m_state.ideas.empty();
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
        if (!m_state.practice)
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

// The answer, with the idea a wrong one shows; a practice's leaves the series' report alone.
void GameController::recordAnswer(std::string answer, bool right)
{
    if (!right)
        m_state.ideas.add(diagnoseAnswer(currentQuestion(), m_state.level, answer).ideas);
    m_state.lastAnswer = answer;
    if (m_state.practice)
        return;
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
    m_view.seriesProgress(report, m_state.series);
}

void GameController::okClick()
{
    if (m_state.phase != Phase::correcting)
        return;
    show(Control::pt2, false);
    show(Control::votre, false);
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
        tell(helpMessage(readsAloud()));
}

void GameController::ecouterClick()
{
    if (readsAloud() && m_state.voice)
        m_view.say(screenWords());
}

void GameController::detailClick()
{
    const bool betweenSeries = m_state.phase == Phase::choosingLevel || m_state.phase == Phase::ready;
    if (betweenSeries && m_state.report.finished()) {
        m_view.showResultCode(resultCode(m_state.report));
        m_view.showReport(reportPage(m_state.report));
    }
}

// Opening a message ends whatever gesture was under way: the message holds the pupil's hand.
void GameController::tell(const std::string& message, AfterMessage then)
{
    m_placement.cancel();
    m_state.message = Message{message, then};
    m_view.showMessage(message);
    sayIfAutomatic(spokenText(message, m_settings.numberReading));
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
    write(Control::note, scoreCaption(m_state.score, m_state.questionCount));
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
        write(Control::numero, questionCaption(m_state.questionIndex, m_state.questionCount));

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
    sayIfAutomatic(questionWords());
}

void GameController::firstQuestion(int index)
{
    m_state.questionIndex = static_cast<std::uint8_t>(index);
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
    explain(q, m_state.lastAnswer);
    sayIfAutomatic(correctionWords());
}

// With the aids: what the pupil wrote, their answer where it falls on the line, and the line
// that names what went wrong.
void GameController::explain(const Question& q, const std::string& answer)
{
    if (!m_settings.aids)
        return;
    if (q.isPlacing()) {
        write(Control::explication, explainPlacing(m_state[Control::pt].left, q, m_state.level));
    } else {
        write(Control::ecrit, typedCaption(answer));
        show(Control::ecrit, true);
        write(Control::explication, explainReading(answer, q, m_state.level));
        if (const std::optional<int> left = answerLeft(diagnoseReading(q, m_state.level, answer), q)) {
            place(Control::votre, *left);
            show(Control::votre, true);
        }
    }
    show(Control::explication, true);
}

void GameController::goodAnswer()
{
    ++m_state.score;
    // The jar is full when every question of the series is right, a short practice's too.
    setPosition(Control::jarre, m_state.score * questionsPerSeries / m_state.questionCount);
    if (m_settings.aids)
        write(Control::note, scoreCaption(m_state.score, m_state.questionCount));
    nextOrFinish();
}

void GameController::nextOrFinish()
{
    if (m_state.questionIndex >= m_state.questionCount) {
        if (!m_state.practice)
            m_view.seriesFinished(m_state.report, sessionMilliseconds());
        const SeriesEnd end{m_state.score, m_state.questionCount, m_settings.kinds, practiceOffered()};
        tell(finalMessage(end, m_settings.aids), AfterMessage::endOfSeries);
        return;
    }
    ++m_state.questionIndex;
    askQuestion();
}

void GameController::endSeries()
{
    resetGame();
    show(Control::detail, m_state.report.finished());
    show(Control::erreurs, practiceOffered());
}

bool GameController::readsAloud() const
{
    return m_settings.readAloudMode() != ReadAloud::off;
}

// With lecture=auto, each question as it shows, each correction and each message.
void GameController::sayIfAutomatic(const std::string& words)
{
    if (m_settings.readAloudMode() == ReadAloud::automatic && m_state.voice)
        m_view.say(words);
}

std::string GameController::questionWords() const
{
    std::string shown;
    if (m_settings.aids)
        shown = m_state[Control::numero].text + "\n";
    shown += m_state[Control::consigne].text + "\n" + m_state[Control::absc].text;
    return spokenText(shown, m_settings.numberReading);
}

std::string GameController::correctionWords() const
{
    const NumberReading reading = m_settings.numberReading;
    std::string words;
    if (!currentQuestion().isPlacing())
        words = spokenText(m_state[Control::consigne].text + "\n" + m_state[Control::rep].text, reading);
    if (m_state[Control::ecrit].shown)
        words += " " + spokenTypedCaption(m_state.lastAnswer, reading);
    if (m_state[Control::explication].shown)
        words += " " + spokenText(m_state[Control::explication].text, reading);
    return words;
}

// What the window shows, as it reads from the top: an open message first.
std::string GameController::screenWords() const
{
    const NumberReading reading = m_settings.numberReading;
    if (m_state.message)
        return spokenText(m_state.message->text, reading);
    switch (m_state.phase) {
    case Phase::asking: return questionWords();
    case Phase::correcting: return correctionWords();
    case Phase::choosingLevel:
    case Phase::ready: break;
    }
    std::string shown;
    for (Control control : {Control::welcome, Control::asklevel, Control::level1, Control::level2, Control::level3,
                            Control::depart, Control::detail, Control::erreurs}) {
        if (m_state[control].shown)
            shown += m_state[control].text + "\n";
    }
    return spokenText(shown, reading);
}
