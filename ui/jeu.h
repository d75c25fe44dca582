#pragma once

#include "captionfit.h"
#include "designfit.h"

#include "game/controltable.h"
#include "game/gamecontroller.h"
#include "game/viewinterface.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <optional>

class HandInput;
class QLabel;
class MessageBox;
class RandomSource;
class SpeechEngineInterface;
struct DesignRect;
struct StartOptions;

// The main window fm: the controls at their fixed pixel places, scaled to fill the window,
// with the game controller behind their events. It shows what the game tells it and hands
// every click, pointer and key to the game.
class Tfm : public QWidget, public ViewInterface {
    Q_OBJECT

public:
    // speech: the platform's speech engine, or none (then nothing is read aloud).
    explicit Tfm(RandomSource& random, Settings settings = {}, SpeechEngineInterface* speech = nullptr,
                 QWidget* parent = nullptr);

    // As the program starts: the settings read, and the school file's slip said above the
    // level choice.
    Tfm(RandomSource& random, const StartOptions& options, SpeechEngineInterface* speech = nullptr);

    const GameController& game() const { return m_game; }
    QWidget* control(Control control) const;
    // The design, grown or shrunk to fill the window with its proportions
    // kept, centred, then as the pupil zooms. Window pixels per design pixel.
    qreal designScale() const { return m_fit.scale(); }
    static constexpr QSize designSize = DesignFit::designSize;
    QPointF designPoint(QPointF windowPoint) const { return m_fit.designPoint(windowPoint); }
    QPointF windowPoint(QPointF designPoint) const { return m_fit.windowPoint(designPoint); }
    QRect windowRect(const DesignRect& rect) const { return m_fit.windowRect(rect); }

    // Ctrl++, Ctrl+- and Ctrl+0, for this session only.
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // A teacher's setting that could not be taken, said above the level choice.
    void showSettingsError(const std::string& line);

    // The font of every text, at design size; the built-in one unless a test wants another.
    void setTextFont(const QFont& font);

    void setShown(Control control, bool visible) override;
    void setLeft(Control control, int left) override;
    void setText(Control control, const std::string& text) override;
    void setPosition(Control control, int position) override;
    void setChecked(Control control, bool checked) override;
    void setEnabled(Control control, bool enabled) override;
    void setHint(Control control, const std::string& hint) override;
    void say(const std::string& words) override;
    void stopSpeaking() override;
    void giveFocus(Control control) override;
    void setIndicator(Indicator colour) override;
    void setJarMarks(int marks) override;
    void insertText(Control control, const std::string& text) override;
    std::string typedAnswer() const override;
    void showMessage(const std::string& text) override;
    void showResultCode(const std::string& text) override;
    void showReport(const ReportPage& page) override;
    void closeWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    void updateScale();
    void applyScale();
    void applyFont();
    void placeControls();
    void fitToScale();
    void placeControl(Control control);
    void placeSettingsError();
    void bindEvents();
    std::optional<Control> focusedControl() const;

    template <class Widget>
    Widget* as(Control control) const { return static_cast<Widget*>(this->control(control)); }

    GameController m_game;
    std::array<QWidget*, controlCount> m_controls{};
    std::array<int, controlCount> m_designLeft{};
    QFont m_textFont;
    DesignFit m_fit;
    CaptionFit m_captions{m_controls, m_fit};
    HandInput* m_hand = nullptr;
    MessageBox* m_message = nullptr;
    QLabel* m_settingsError = nullptr;
    SpeechEngineInterface* m_speech;
    // The last series' result, for the QR code its report shows.
    QString m_resultCode;
};
