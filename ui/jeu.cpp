#include "jeu.h"

#include "assets/artwork.h"
#include "disc.h"
#include "levelbutton.h"
#include "picture.h"
#include "slider.h"

#include "game/controltable.h"
#include "game/eventbindings.h"
#include "model/geometry.h"
#include "model/random.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

namespace {

const QString windowCaption = QStringLiteral("VIRGOLANDE");

// The design's font; Debian's free look-alike stands in where it is missing.
QFont windowFont()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(16);
    return font;
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// clLime and clRed of the design.
QColor discColour(Indicator colour)
{
    return colour == Indicator::green ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

// Labels size themselves to their caption from their left edge, except the wrapped welcome.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->wordWrap())
        label->resize(label->sizeHint().width(), label->height());
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = qText(row.text);
    switch (row.kind) {
    case ControlKind::image:
        return new Picture(artworkOf(row.control), parent);
    case ControlKind::label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(row.control == Control::welcome);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(row.left, row.top, row.width, row.height);
        setCaption(label, text);
        return label;
    }
    case ControlKind::shape:
        return new Disc(parent);
    case ControlKind::radioGroup:
        return new QGroupBox(text, parent);
    case ControlKind::radioButton: {
        auto* button = new LevelButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::button: {
        // No default button: Enter validates nothing.
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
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
        auto* jar = new QProgressBar(parent);
        jar->setOrientation(Qt::Vertical);
        jar->setRange(0, questionsPerSeries);
        jar->setValue(0);
        jar->setTextVisible(false);
        return jar;
    }
    case ControlKind::edit: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    }
    return nullptr;
}

} // namespace

Tfm::Tfm(RandomSource& random, QWidget* parent)
    : QWidget(parent)
    , m_random(random)
    , m_game(*this, random)
{
    setObjectName(QStringLiteral("fm"));
    setWindowTitle(windowCaption);
    setWindowIcon(::windowIcon());
    setFont(windowFont());
    resize(1024, 718);
    createControls();
    bindEvents();
    FormCreate();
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
        if (row.kind != ControlKind::label)
            widget->setGeometry(row.left, row.top, row.width, row.height);
        if (!row.hint.empty())
            widget->setToolTip(qText(row.hint));
        widget->setVisible(row.visible);
        m_controls[static_cast<std::size_t>(row.control)] = widget;
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(control(tabOrder[i - 1]), control(tabOrder[i]));

    for (const AccessibleName& entry : accessibleNames)
        control(entry.control)->setAccessibleName(qText(entry.name));
    // The answer box is named by the question above it, which changes for the correction.
    static_cast<QLabel*>(control(Control::consigne))->setBuddy(control(Control::rep));
    showPrecision(Indicator::red);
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
}

void Tfm::FormCreate()
{
    m_random.seedRandom();
    // Every number the program writes uses the comma, whatever the desktop's settings.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void Tfm::setVisible(Control control, bool visible)
{
    this->control(control)->setVisible(visible);
}

void Tfm::setLeft(Control control, int left)
{
    QWidget* widget = this->control(control);
    widget->move(left, widget->y());
}

int Tfm::left(Control control) const
{
    return this->control(control)->x();
}

void Tfm::setText(Control control, const std::string& text)
{
    QWidget* widget = this->control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(QString::fromStdString(text));
    else
        setCaption(static_cast<QLabel*>(widget), QString::fromStdString(text));
}

std::string Tfm::text(Control control) const
{
    QWidget* widget = this->control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    return static_cast<QLabel*>(widget)->text().toStdString();
}

void Tfm::setPosition(Control control, int position)
{
    QWidget* widget = this->control(control);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        slider->setValue(position);
    else
        static_cast<QProgressBar*>(widget)->setValue(position);
}

int Tfm::position(Control control) const
{
    QWidget* widget = this->control(control);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        return slider->value();
    return static_cast<QProgressBar*>(widget)->value();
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
    // A dialog is a window of its own and does not inherit the pupil-sized font.
    box.setFont(font());
    box.exec();
    // Take the keyboard back: not every window manager hands it to the window a closed box leaves.
    activateWindow();
}

void Tfm::closeWindow()
{
    close();
}
