#include "jeu.h"

#include "answerbox.h"
#include "appearance.h"
#include "assets/artwork.h"
#include "disc.h"
#include "handinput.h"
#include "jar.h"
#include "levelbutton.h"
#include "levelframe.h"
#include "picture.h"
#include "pushbutton.h"
#include "reportdialog.h"
#include "slider.h"

#include "game/aids.h"
#include "game/controltable.h"
#include "game/eventbindings.h"
#include "game/palette.h"
#include "model/geometry.h"
#include "model/random.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QGridLayout>
#include <QLocale>
#include <QtMath>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString windowCaption = QStringLiteral("VIRGOLANDE");

// Zoom steps, and the smallest zoom a pupil can ask for, of the window's fit.
constexpr qreal zoomStep = 1.25;
constexpr qreal smallestZoom = 0.5;
// Space kept between a caption and the control that follows it on its row, in design pixels.
constexpr int captionGap = 4;
// A caption that does not fit its place is drawn smaller, down to this size.
constexpr int smallestTextPixels = 6;

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor discColour(Indicator colour)
{
    return qColor(colour == Indicator::green ? discGreen : discRed);
}

bool isText(ControlKind kind)
{
    return kind == ControlKind::label || kind == ControlKind::radioGroup || kind == ControlKind::radioButton
           || kind == ControlKind::button;
}

// Whether the control shows its whole text in its box with the font it has now.
bool textFits(QWidget* widget, int rightLimit)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->x() + label->sizeHint().width() <= rightLimit;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->minimumSizeHint().width() <= frame->width();
    // Not its size hint: the style never lets that fall below a width of its own, whatever the
    // caption, which would shrink every caption of a narrow button to nothing.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->fontMetrics().horizontalAdvance(button->text()) + margin + 2 * frame <= button->width();
    }
    return widget->sizeHint().width() <= widget->width();
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = qText(row.text);
    switch (row.kind) {
    case ControlKind::image:
        return new Picture(artworkOf(row.control), parent);
    case ControlKind::label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(row.control == Control::welcome);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::shape:
        return new Disc(parent);
    case ControlKind::radioGroup:
        return new LevelFrame(text, parent);
    case ControlKind::radioButton: {
        auto* button = new LevelButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::button:
        return new PushButton(text, parent);
    case ControlKind::trackbar: {
        auto* slider = new Slider(parent);
        slider->setRange(0, sliderMaximum);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setSingleStep(1);
        slider->setPageStep(2);
        return slider;
    }
    case ControlKind::progressBar: {
        auto* jar = new Jar(parent);
        jar->setOrientation(Qt::Vertical);
        jar->setRange(0, questionsPerSeries);
        jar->setValue(0);
        jar->setTextVisible(false);
        return jar;
    }
    case ControlKind::edit: {
        auto* edit = new AnswerBox(parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    }
    return nullptr;
}

} // namespace

Tfm::Tfm(RandomSource& random, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_random(random)
    , m_game(*this, random, std::move(settings))
    , m_placement(m_game, *this)
{
    setObjectName(QStringLiteral("fm"));
    setWindowTitle(windowCaption);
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
    m_textFont = designFont();
    // Never taller or wider than the screen's free area, leaving room for a title bar.
    const QSize room = screen()->availableGeometry().size() - QSize(0, 32);
    resize(designSize.boundedTo(room));
    setMinimumSize((designSize / 2).boundedTo(room));
    // The font comes before the controls, which inherit it as they are made: no caption is
    // ever measured in a font the window does not show, which would load that font too.
    m_scale = wantedScale();
    m_origin = wantedOrigin(m_scale);
    applyFont();
    createControls();
    createShortcuts();
    bindEvents();
    FormCreate();
    m_game.start();
    // Each control was placed as it was made.
    fitToScale();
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
    static_cast<QLabel*>(control(Control::consigne))->setBuddy(control(Control::rep));
    showPrecision(Indicator::red);
    if (m_game.settings().aids)
        as<Jar>(Control::jarre)->setMarks(jarMarks);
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
    // F1 asks for the help as "?" does; the game decides whether there is one.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { m_game.aideClick(); });
}

// How much the design may grow or must shrink to fill the window.
qreal Tfm::fittingScale() const
{
    return std::min(qreal(width()) / designSize.width(), qreal(height()) / designSize.height());
}

void Tfm::zoomIn()
{
    m_zoom = std::min(m_zoom * zoomStep, 1.0);
    updateScale();
}

void Tfm::zoomOut()
{
    m_zoom = std::max(m_zoom / zoomStep, smallestZoom);
    updateScale();
}

void Tfm::resetZoom()
{
    m_zoom = 1.0;
    updateScale();
}

void Tfm::setTextFont(const QFont& font)
{
    m_textFont = font;
    applyScale();
}

// The design fills the window, as a whiteboard or a small screen needs; a zoom never makes
// it larger than the window.
qreal Tfm::wantedScale() const
{
    return fittingScale() * m_zoom;
}

// Centred, on a whole pixel so that the controls' edges round alike wherever it stands.
QPoint Tfm::wantedOrigin(qreal scale) const
{
    const QSizeF margins = (QSizeF(size()) - QSizeF(designSize) * scale) / 2;
    return {std::max(0, qRound(margins.width())), std::max(0, qRound(margins.height()))};
}

QPointF Tfm::designPoint(QPointF windowPoint) const
{
    return (windowPoint - m_origin) / m_scale;
}

QPointF Tfm::windowPoint(QPointF designPoint) const
{
    return m_origin + designPoint * m_scale;
}

void Tfm::updateScale()
{
    const qreal scale = wantedScale();
    const QPoint origin = wantedOrigin(scale);
    if (std::abs(scale - m_scale) < 1e-9 && origin == m_origin)
        return;
    m_scale = scale;
    m_origin = origin;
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
    font.setPixelSize(std::max(smallestTextPixels, qRound(m_textFont.pixelSize() * m_scale)));
    setFont(font);
    // Hints and messages are windows of their own: they get the window's font and colours.
    QToolTip::setFont(font);
    QToolTip::setPalette(palette());
}

void Tfm::placeControls()
{
    for (const ControlRow& row : controlTable)
        placeControl(row.control);
    fitToScale();
}

// What follows the scale besides the places: the slider's drawing and the captions' fit.
void Tfm::fitToScale()
{
    static_cast<Slider*>(control(Control::potard))->setScale(m_scale);
    fitTexts();
}

void Tfm::placeControl(Control control)
{
    const ControlRow& row = controlRow(control);
    QWidget* widget = this->control(control);
    const QPointF exact = windowPoint(QPointF(m_designLeft[static_cast<std::size_t>(control)], row.top));
    const QPointF exactEnd = exact + QPointF(row.width, row.height) * m_scale;
    // Edges rounded alike, so neighbours that touch in the design still touch.
    const QPoint topLeft = exact.toPoint();
    QRect box(topLeft, exactEnd.toPoint() - QPoint(1, 1));
    // Labels size themselves to their caption from their left edge, except the wrapped welcome.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
        box.setWidth(label->sizeHint().width());
    widget->setGeometry(box);
    if (auto* picture = qobject_cast<Picture*>(widget))
        picture->setScale(m_scale, exact - topLeft);
}

void Tfm::fitTexts()
{
    for (const ControlRow& row : controlTable) {
        if (isText(row.kind))
            fitText(row.control);
    }
}

// A caption too wide for its place with the window's font (another font than the design's
// stands in, say) is drawn smaller; nothing moves.
void Tfm::fitText(Control control)
{
    QWidget* widget = this->control(control);
    if (!widget->isVisibleTo(this))
        return;
    const int limit = rightLimit(control);
    auto* label = qobject_cast<QLabel*>(widget);
    QFont font = this->font();
    for (;;) {
        widget->setFont(font);
        if (label && !label->wordWrap())
            widget->resize(label->sizeHint().width(), widget->height());
        if (font.pixelSize() <= smallestTextPixels || textFits(widget, limit))
            return;
        font.setPixelSize(font.pixelSize() - 1);
    }
}

// Where a label's caption must end: before the next control shown on its row.
int Tfm::rightLimit(Control control) const
{
    const QWidget* widget = this->control(control);
    int limit = qRound(windowPoint(QPointF(designSize.width() - captionGap, 0)).x());
    for (const ControlRow& row : controlTable) {
        const QWidget* other = this->control(row.control);
        if (other == widget || !other->isVisibleTo(this) || row.kind == ControlKind::image
            || other->x() <= widget->x() || other->y() > widget->geometry().bottom()
            || other->geometry().bottom() < widget->y())
            continue;
        limit = std::min(limit, other->x() - qRound(captionGap * m_scale));
    }
    return limit;
}

void Tfm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateScale();
}

void Tfm::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program even while a message waits for its OK.
    if (m_message)
        m_message->close();
    QWidget::closeEvent(event);
}

void Tfm::bindEvents()
{
    for (const Binding& binding : bindings) {
        const auto handler = binding.handler;
        QWidget* widget = control(binding.control);
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            connect(slider, &QAbstractSlider::valueChanged, this, [this, handler] { (m_game.*handler)(); });
        else
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, handler] { (m_game.*handler)(); });
    }
    // Point A moved by hand through the slider; a double click on Valider or OK counts once.
    new HandInput({this, control(Control::potard), as<QAbstractButton>(Control::valid), as<QAbstractButton>(Control::ok)},
                  [this](QPointF point) { return designPoint(point); }, m_placement, m_clickGuard);
}

void Tfm::FormCreate()
{
    m_random.seedRandom();
    // Every number the program writes uses the comma, whatever the desktop's settings.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void Tfm::setShown(Control control, bool visible)
{
    QWidget* widget = this->control(control);
    if (widget->isVisibleTo(this) == visible)
        return;
    widget->setVisible(visible);
    // What a caption may take depends on what else is shown on its row; pictures never limit one.
    if (controlRow(control).kind != ControlKind::image)
        fitTexts();
}

void Tfm::setLeft(Control control, int left)
{
    m_designLeft[static_cast<std::size_t>(control)] = left;
    placeControl(control);
}

int Tfm::left(Control control) const
{
    return m_designLeft[static_cast<std::size_t>(control)];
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
    fitText(control);
}

std::string Tfm::text(Control control) const
{
    if (controlRow(control).kind == ControlKind::edit)
        return as<QLineEdit>(control)->text().toStdString();
    return as<QLabel>(control)->text().toStdString();
}

// The slider has a position, and so has the jar.
void Tfm::setPosition(Control control, int position)
{
    if (controlRow(control).kind == ControlKind::trackbar)
        as<QAbstractSlider>(control)->setValue(position);
    else
        as<QProgressBar>(control)->setValue(position);
}

int Tfm::position(Control control) const
{
    if (controlRow(control).kind == ControlKind::trackbar)
        return as<QAbstractSlider>(control)->value();
    return as<QProgressBar>(control)->value();
}

void Tfm::setChecked(Control control, bool checked)
{
    auto* button = static_cast<LevelButton*>(this->control(control));
    if (checked)
        button->setChecked(true);
    else
        button->uncheck();
}

void Tfm::giveFocus(Control control)
{
    this->control(control)->setFocus(Qt::OtherFocusReason);
}

void Tfm::setIndicator(Indicator colour)
{
    // Called on every slider step: a screen reader hears a new name only when the colour changes.
    if (static_cast<Disc*>(control(Control::preciz))->colour() != discColour(colour))
        showPrecision(colour);
}

void Tfm::showPrecision(Indicator colour)
{
    auto* disc = static_cast<Disc*>(control(Control::preciz));
    disc->setColour(discColour(colour));
    disc->setAccessibleName(QString::fromStdString(precisionName(discNamePrefix, colour)));
    control(Control::potard)->setAccessibleName(QString::fromStdString(precisionName(sliderNamePrefix, colour)));
}

void Tfm::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, windowCaption, QString::fromStdString(text), QMessageBox::Ok, this);
    // A dialog is a window of its own and does not inherit the pupil-sized font nor the colours.
    box.setFont(font());
    box.setPalette(palette());
    widenMessage(box);
    // Not a modal dialog: the platform would then refuse to close the window behind it. The
    // window ignores the pupil's input itself until OK, and the handler goes on after it.
    box.setWindowModality(Qt::NonModal);
    m_message = &box;
    qApp->installEventFilter(this);
    QEventLoop loop;
    connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    placeMessage(box);
    box.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    qApp->removeEventFilter(this);
    m_message = nullptr;
    // Take the keyboard back: not every window manager hands it to the window a closed box leaves.
    if (isVisible())
        activateWindow();
}

// At the top of the place the game keeps for messages, under the line, centred across it.
// The box sizes itself as it shows (and again on every layout), so its width comes from
// its content: a spacer as wide as the place, which also leaves room for its whole title.
void Tfm::widenMessage(QMessageBox& box) const
{
    auto* grid = static_cast<QGridLayout*>(box.layout());
    const QMargins margins = grid->contentsMargins();
    // The box's own columns keep a spacing beside the spacer.
    const int room = windowRect(messagePlace).width() - margins.left() - margins.right() - std::max(0, grid->horizontalSpacing());
    grid->addItem(new QSpacerItem(room, 0,
                                  QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A window's place is its frame's: the window manager's title bar at the place's top too. The
// frame is known only once the box is on screen, so this comes again when it is activated.
void Tfm::placeMessage(QMessageBox& box) const
{
    const QRect place = windowRect(messagePlace);
    const QPoint frame = mapToGlobal(
        QPoint(place.left() + std::max(0, place.width() - box.frameGeometry().width()) / 2, place.top()));
    box.move(frame);
    // Where the platform puts a window's client area at the point moved to.
    if (!box.windowHandle()->frameMargins().isNull())
        box.windowHandle()->setFramePosition(frame);
}

QRect Tfm::windowRect(const DesignRect& rect) const
{
    const QPointF from = windowPoint(QPointF(rect.left, rect.top));
    const QPointF to = windowPoint(QPointF(rect.right(), rect.bottom()));
    return QRect(QPoint(qCeil(from.x()), qCeil(from.y())), QPoint(qFloor(to.x()) - 1, qFloor(to.y()) - 1));
}

bool Tfm::eventFilter(QObject* watched, QEvent* event)
{
    // The window restored or brought back while a message waits: the keyboard goes to the message.
    if (event->type() == QEvent::WindowActivate && m_message && watched == m_message) {
        placeMessage(*m_message);
        return false;
    }
    if (event->type() == QEvent::WindowActivate && watched == this && m_message) {
        QMetaObject::invokeMethod(m_message, &QWidget::activateWindow, Qt::QueuedConnection);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = watched == static_cast<QObject*>(windowHandle()) || (widget && widget->window() == this);
    if (!mine || !m_message)
        return false;
    // As with a modal message: the box comes back to the front and the window takes nothing.
    if (event->type() == QEvent::MouseButtonPress) {
        m_message->raise();
        m_message->activateWindow();
    }
    return true;
}

void Tfm::showReport(const std::vector<std::string>& lines)
{
    ReportDialog dialog(lines, this);
    dialog.exec();
}

void Tfm::closeWindow()
{
    close();
}
