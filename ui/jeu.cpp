#include "jeu.h"

#include "appearance.h"
#include "controlfactory.h"
#include "disc.h"
#include "handinput.h"
#include "jar.h"
#include "levelbutton.h"
#include "messagebox.h"
#include "picture.h"
#include "qtext.h"
#include "reportdialog.h"
#include "slider.h"
#include "speechengine.h"
#include "startoptions.h"
#include "assets/artwork.h"

#include "game/aids.h"
#include "game/identity.h"
#include "game/palette.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

QColor discColour(Indicator colour)
{
    return qColor(colour == Indicator::green ? discGreen : discRed);
}

} // namespace

Tfm::Tfm(RandomSource& random, Settings settings, SpeechEngineInterface* speech, QWidget* parent)
    : QWidget(parent)
    , m_game(*this, random, std::move(settings))
    , m_speech(speech)
{
    setObjectName(QStringLiteral("fm"));
    setWindowTitle(qText(programName));
    setWindowIcon(::windowIcon());
    // The number line and its slider read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // The window keeps the light face its pictures were drawn for, whatever the desktop's theme.
    setPalette(windowPalette());
    setAutoFillBackground(true);
    // Buttons show where the keyboard is from the start, not only once Tab has been pressed;
    // Qt forgets it when the window is activated or clicked.
    setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this] { setAttribute(Qt::WA_KeyboardFocusChange); });
    // Every number Qt writes uses the comma, whatever the desktop's settings.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    m_textFont = designFont();
    // Never taller or wider than the screen's free area, leaving room for a title bar.
    const QSize room = screen()->availableGeometry().size() - QSize(0, 32);
    resize(designSize.boundedTo(room));
    setMinimumSize((designSize / 2).boundedTo(room));
    // The font comes before the controls, which inherit it as they are made: no caption is
    // ever measured in a font the window does not show, which would load that font too.
    m_fit.fit(size());
    applyFont();
    createControls();
    createShortcuts();
    bindEvents();
    m_message = new MessageBox(this, [this] { return windowRect(messagePlace); }, [this] { m_game.messageOk(); });
    m_game.FormCreate();
    if (m_speech)
        m_speech->onVoices([this](bool frenchVoice) { m_game.voicesChanged(frenchVoice); });
    // Each control was placed as it was made.
    fitToScale();
}

Tfm::Tfm(RandomSource& random, const StartOptions& options, SpeechEngineInterface* speech)
    : Tfm(random, options.parsed.settings, speech)
{
    if (!options.file.error.empty())
        showSettingsError(options.file.error);
}

QWidget* Tfm::control(Control control) const
{
    return m_controls[static_cast<std::size_t>(control)];
}

void Tfm::createControls()
{
    for (const ControlRow& row : controlTable) {
        QWidget* widget = createControl(row, this);
        widget->setObjectName(qText(row.name));
        m_designLeft[static_cast<std::size_t>(row.control)] = row.left;
        if (!row.hint.empty())
            widget->setToolTip(qText(row.hint));
        m_controls[static_cast<std::size_t>(row.control)] = widget;
        // Placed before it is shown, Qt does not first size it to its content.
        placeControl(row.control);
        widget->setVisible(row.visible);
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(control(tabOrder[i - 1]), control(tabOrder[i]));

    for (const AccessibleName& entry : accessibleNames)
        control(entry.control)->setAccessibleName(qText(entry.name));
    // The answer box is named by the question above it, which changes for the correction.
    as<QLabel>(Control::consigne)->setBuddy(control(Control::rep));
}

void Tfm::createShortcuts()
{
    // The desktop's own zoom keys, and Ctrl with +, - and 0 of either keyboard part. A key
    // bound twice would be ambiguous and do nothing, hence the check.
    const auto bind = [this](QList<QKeySequence> keys, void (Tfm::*action)()) {
        for (const QKeySequence& key : keys) {
            const QList<QShortcut*> bound = findChildren<QShortcut*>();
            if (std::ranges::any_of(bound, [&](const QShortcut* s) { return s->key() == key; }))
                continue;
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, action);
        }
    };
    const auto ctrl = [](Qt::Key key, Qt::KeyboardModifiers more = {}) {
        return QKeySequence(QKeyCombination(Qt::ControlModifier | more, key));
    };
    bind(QKeySequence::keyBindings(QKeySequence::ZoomIn) << ctrl(Qt::Key_Plus) << ctrl(Qt::Key_Plus, Qt::KeypadModifier),
         &Tfm::zoomIn);
    bind(QKeySequence::keyBindings(QKeySequence::ZoomOut) << ctrl(Qt::Key_Minus) << ctrl(Qt::Key_Minus, Qt::KeypadModifier),
         &Tfm::zoomOut);
    bind({ctrl(Qt::Key_0), ctrl(Qt::Key_0, Qt::KeypadModifier)}, &Tfm::resetZoom);
    // F1 and L: the game decides what they do.
    for (const auto& [key, meaning] : {std::pair{Qt::Key_F1, Key::help}, std::pair{Qt::Key_L, Key::listen}}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, meaning] { m_game.key(meaning, false, focusedControl()); });
    }
}

std::optional<Control> Tfm::focusedControl() const
{
    const auto found = std::find(m_controls.begin(), m_controls.end(), QApplication::focusWidget());
    return found == m_controls.end() ? std::nullopt : std::optional(static_cast<Control>(found - m_controls.begin()));
}

void Tfm::zoomIn()
{
    m_fit.zoomIn();
    updateScale();
}

void Tfm::zoomOut()
{
    m_fit.zoomOut();
    updateScale();
}

void Tfm::resetZoom()
{
    m_fit.resetZoom();
    updateScale();
}

void Tfm::setTextFont(const QFont& font)
{
    m_textFont = font;
    applyScale();
}

void Tfm::updateScale()
{
    if (m_fit.fit(size()))
        applyScale();
}

void Tfm::applyScale()
{
    applyFont();
    placeControls();
}

void Tfm::applyFont()
{
    QFont font = m_textFont;
    font.setPixelSize(std::max(smallestTextPixels, qRound(m_textFont.pixelSize() * designScale())));
    setFont(font);
    // Hints and messages are windows of their own: they get the window's font and colours.
    QToolTip::setFont(font);
    QToolTip::setPalette(palette());
}

void Tfm::placeControls()
{
    for (const ControlRow& row : controlTable)
        placeControl(row.control);
    placeSettingsError();
    fitToScale();
}

void Tfm::showSettingsError(const std::string& line)
{
    if (!m_settingsError) {
        m_settingsError = new QLabel(this);
        m_settingsError->setObjectName(QStringLiteral("settingsError"));
        // Whatever a slip holds is shown as typed, never read as markup.
        m_settingsError->setTextFormat(Qt::PlainText);
        QPalette colours = m_settingsError->palette();
        colours.setColor(QPalette::WindowText, qColor(refusalText));
        m_settingsError->setPalette(colours);
    }
    m_settingsError->setText(qText(line));
    placeSettingsError();
    m_settingsError->show();
}

void Tfm::placeSettingsError()
{
    if (!m_settingsError)
        return;
    QFont font = m_textFont;
    font.setPixelSize(std::max(smallestTextPixels, qRound(refusalTextPixels * designScale())));
    m_settingsError->setFont(font);
    m_settingsError->setGeometry(windowRect(refusalPlace));
}

// What follows the scale besides the places: the slider's drawing and the captions' fit.
void Tfm::fitToScale()
{
    as<Slider>(Control::potard)->setScale(designScale());
    m_captions.fitAll(font());
}

void Tfm::placeControl(Control control)
{
    const ControlRow& row = controlRow(control);
    QWidget* widget = this->control(control);
    const QPointF exact = windowPoint(QPointF(m_designLeft[static_cast<std::size_t>(control)], row.top));
    const QPointF exactEnd = exact + QPointF(row.width, row.height) * designScale();
    // Edges rounded alike, so neighbours that touch in the design still touch.
    const QPoint topLeft = exact.toPoint();
    QRect box(topLeft, exactEnd.toPoint() - QPoint(1, 1));
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
        box.setWidth(label->sizeHint().width());
    widget->setGeometry(box);
    if (auto* picture = qobject_cast<Picture*>(widget))
        picture->setScale(designScale(), exact - topLeft);
    if (const std::optional<Artwork> artwork = buttonArtwork(control))
        as<QAbstractButton>(control)->setIconSize(artworkSize(*artwork) * designScale());
}

void Tfm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateScale();
}

void Tfm::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program even while a message waits for its OK.
    m_message->close();
    QWidget::closeEvent(event);
}

// Every click, slider change, pointer and key goes to the game as it comes.
void Tfm::bindEvents()
{
    m_hand = new HandInput({this, control(Control::potard), control(Control::rep), as<QAbstractButton>(Control::valid),
                            as<QAbstractButton>(Control::ok)},
                           [this](QPointF point) { return designPoint(point); }, m_game);
    for (const ControlRow& row : controlTable) {
        if (row.kind == ControlKind::button || row.kind == ControlKind::radioButton) {
            auto* button = as<QAbstractButton>(row.control);
            connect(button, &QAbstractButton::clicked, this,
                    [this, button, control = row.control] { m_game.click(control, m_hand->takeClickTime(button)); });
        }
    }
    connect(as<QAbstractSlider>(Control::potard), &QAbstractSlider::valueChanged, this,
            [this](int value) { m_game.potardChange(value); });
}

void Tfm::setShown(Control control, bool visible)
{
    this->control(control)->setVisible(visible);
    // What a caption may take depends on what else is shown on its row; pictures never limit one.
    if (controlRow(control).kind != ControlKind::image)
        m_captions.fitAll(font());
}

void Tfm::setLeft(Control control, int left)
{
    m_designLeft[static_cast<std::size_t>(control)] = left;
    placeControl(control);
}

// The answer box has a text, the labels a caption.
void Tfm::setText(Control control, const std::string& text)
{
    if (controlRow(control).kind == ControlKind::edit) {
        as<QLineEdit>(control)->setText(QString::fromStdString(text));
        return;
    }
    as<QLabel>(control)->setText(QString::fromStdString(text));
    // Another caption's room depends on where the controls stand, not on this text.
    m_captions.fit(control, font());
    // A screen reader says what explains a correction as it comes.
    if (!text.empty() && std::find(announcedControls.begin(), announcedControls.end(), control) != announcedControls.end()) {
        QAccessibleEvent announce(this->control(control), QAccessible::Alert);
        QAccessible::updateAccessibility(&announce);
    }
}

std::string Tfm::typedAnswer() const
{
    return as<QLineEdit>(Control::rep)->text().toStdString();
}

void Tfm::insertText(Control control, const std::string& text)
{
    as<QLineEdit>(control)->insert(QString::fromStdString(text));
}

// The slider has a position, and so has the jar.
void Tfm::setPosition(Control control, int position)
{
    if (controlRow(control).kind == ControlKind::trackbar)
        as<QAbstractSlider>(control)->setValue(position);
    else
        as<QProgressBar>(control)->setValue(position);
}

void Tfm::setChecked(Control control, bool checked)
{
    auto* button = as<LevelButton>(control);
    if (checked)
        button->check();
    else
        button->uncheck();
}

void Tfm::setEnabled(Control control, bool enabled)
{
    this->control(control)->setEnabled(enabled);
}

void Tfm::setHint(Control control, const std::string& hint)
{
    this->control(control)->setToolTip(QString::fromStdString(hint));
}

void Tfm::say(const std::string& words)
{
    if (m_speech)
        m_speech->say(QString::fromStdString(words));
}

void Tfm::stopSpeaking()
{
    if (m_speech)
        m_speech->stop();
}

void Tfm::giveFocus(Control control)
{
    this->control(control)->setFocus(Qt::OtherFocusReason);
}

// The disc's colour, and its name and the slider's for screen readers, who cannot see it.
void Tfm::setIndicator(Indicator colour)
{
    auto* disc = as<Disc>(Control::preciz);
    disc->setColour(discColour(colour));
    disc->setAccessibleName(QString::fromStdString(precisionName(discNamePrefix, colour)));
    control(Control::potard)->setAccessibleName(QString::fromStdString(precisionName(sliderNamePrefix, colour)));
}

void Tfm::setJarMarks(int marks)
{
    as<Jar>(Control::jarre)->setMarks(marks);
}

void Tfm::showMessage(const std::string& text)
{
    m_message->open(qText(programName), QString::fromStdString(text));
}

void Tfm::showResultCode(const std::string& text)
{
    m_resultCode = QString::fromStdString(text);
}

void Tfm::showReport(const ReportPage& page)
{
    auto* dialog = new ReportDialog(page, m_resultCode, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void Tfm::closeWindow()
{
    close();
}
