#pragma once

#include "control.h"

#include <array>
#include <optional>

// Makes a double click on buttons that share one place count as one click. Valider and OK
// stand on the same spot and the next question comes at once, so the second click of a
// double click would judge a question the pupil has not seen. A press within the
// double-click interval of the last click either button took is dropped with its click;
// a deliberate click after that interval counts. Times are in milliseconds of the
// platform's input clock; a click by a key comes without one (a negative time).
class ClickGuard {
public:
    // The buttons it watches.
    static constexpr std::array<Control, 2> buttons{Control::valid, Control::ok};
    static bool guards(Control control);

    // A view whose platform says how quick a double click is sets it.
    void setInterval(double milliseconds) { m_interval = milliseconds; }

    // A press on a control: false for the second press of a double click, whose click the
    // guard then drops too (a view may also keep the press from its button).
    bool press(Control control, double time);
    // A click on a control: false when it is dropped.
    bool click(Control control, double time);

    // As the platforms have it by default.
    static constexpr double defaultInterval = 400;

private:
    double m_interval = defaultInterval;
    std::optional<double> m_lastClick;
    // The button whose press was dropped: its click goes too.
    std::optional<Control> m_dropping;
};
