#pragma once

#include "control.h"

#include <string>
#include <vector>

// Colour of the precision disc preciz: the only record of whether point A stood on a
// graduation when it last moved.
enum class Indicator : std::uint8_t { red, green };

// What the game needs of a window: a few properties of its named controls and a
// message box. The Qt window implements it; the tests implement it without a display.
class ViewInterface {
public:
    virtual ~ViewInterface() = default;

    virtual void setShown(Control control, bool visible) = 0;
    virtual void setLeft(Control control, int left) = 0;
    virtual int left(Control control) const = 0;

    // A label's caption or the answer box's text, in UTF-8.
    virtual void setText(Control control, const std::string& text) = 0;
    virtual std::string text(Control control) const = 0;

    // Slider potard or jar jarre. Setting potard to a different value notifies
    // potardChange, as a move by the pupil does; setting it to its own value notifies nobody.
    virtual void setPosition(Control control, int position) = 0;
    virtual int position(Control control) const = 0;

    virtual void setChecked(Control control, bool checked) = 0;

    // Where the keyboard goes next, so a pupil can play with keys alone.
    virtual void giveFocus(Control control) = 0;
    virtual void setIndicator(Indicator colour) = 0;

    // Modal: returns once the pupil has dismissed it with OK.
    virtual void showMessage(const std::string& text) = 0;

    // Modal: the report of the last series, one line each, until the pupil closes it.
    virtual void showReport(const std::vector<std::string>& lines) = 0;

    // A series has just ended: a view that reports to a learning platform does it now.
    virtual void seriesFinished() {}

    virtual void closeWindow() = 0;
};
