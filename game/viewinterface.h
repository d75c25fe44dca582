#pragma once

#include "control.h"
#include "reportlines.h"

#include <cstdint>
#include <string>
#include <vector>

class Series;
struct SeriesReport;

// What the game tells a window: the properties of its named controls, a message box and the
// report. The game keeps all it shows in its own state and asks the window one thing only,
// the text typed in the answer box. The Qt window and the web page implement it; the tests
// implement it without a display.
class ViewInterface {
public:
    virtual ~ViewInterface() = default;

    virtual void setShown(Control control, bool visible) = 0;
    virtual void setLeft(Control control, int left) = 0;

    // A label's caption or the answer box's text, in UTF-8.
    virtual void setText(Control control, const std::string& text) = 0;

    // Slider potard or jar jarre: shown at that position; the window reports nothing back.
    virtual void setPosition(Control control, int position) = 0;

    virtual void setChecked(Control control, bool checked) = 0;

    // A button that takes no click for now, and the hint that says why.
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setHint(Control control, const std::string& hint) = 0;

    // Where the keyboard goes next, so a pupil can play with keys alone.
    virtual void giveFocus(Control control) = 0;
    virtual void setIndicator(Indicator colour) = 0;

    // The jar's marks, one per point; a window shows none until told.
    virtual void setJarMarks(int marks) = 0;

    // Text the answer box takes where its caret is, as if typed.
    virtual void insertText(Control control, const std::string& text) = 0;

    // The text typed in the answer box, asked when Valider is pressed.
    virtual std::string typedAnswer() const = 0;

    // Modal for the pupil until OK, which the window reports to the game (messageOk).
    virtual void showMessage(const std::string& text) = 0;

    // The result of the series the report shows next, as the text of a QR code for the
    // teacher's page; a window that draws no QR code leaves it.
    virtual void showResultCode(const std::string& /*text*/) {}

    // The report of the last series, until the pupil closes it.
    virtual void showReport(const ReportPage& page) = 0;

    // Words for the platform's speech engine, in French, in place of whatever it was saying;
    // and silence. The window reports whether it has a French voice (voicesChanged).
    virtual void say(const std::string& words) = 0;
    virtual void stopSpeaking() = 0;

    // A series has started, or ended: a window that can be left by accident asks first meanwhile.
    virtual void seriesUnderWay(bool /*underWay*/) {}

    // A series for the report has started, or has had an answer: a window that reports to a
    // learning platform keeps it there, so that leaving the page suspends it.
    virtual void seriesProgress(const SeriesReport& /*report*/, const Series& /*series*/) {}

    // A series has just ended: a window that reports to a learning platform does it now.
    virtual void seriesFinished(const SeriesReport& /*report*/, std::int64_t /*sessionMilliseconds*/) {}

    virtual void closeWindow() = 0;
};
