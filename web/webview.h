#pragma once

#include "game/gamecontroller.h"
#include "game/scormattempt.h"
#include "game/viewinterface.h"

class RandomSource;

// The game on a web page: each control of the table is an element of the page, driven
// through the small functions of page.h; the page sends the pupil's clicks, pointer and
// keys to the game (main.cpp).
class WebView final : public ViewInterface {
public:
    WebView(RandomSource& random, Settings settings);

    GameController& game() { return m_game; }
    const GameController& game() const { return m_game; }

    // The page holds the controls already, built from the same table (writepage); a series
    // the learning platform kept suspended goes on.
    void FormCreate();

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
    void seriesUnderWay(bool underWay) override;
    void seriesProgress(const SeriesReport& report, const Series& series) override;
    void seriesFinished(const SeriesReport& report, std::int64_t sessionMilliseconds) override;
    void closeWindow() override;

private:
    // The platform's values given one by one, then committed; a refusal is said to the pupil.
    void tellPlatform(const ScormValues& values, bool seriesEnd);

    GameController m_game;
    ScormAttempt m_scorm;
};
