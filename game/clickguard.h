#pragma once

#include "control.h"

#include <array>
#include <optional>

// Makes a double click on buttons that share one place count as one click. Valider and OK
// stand on the same spot and the next question comes at once, so the second click of a
// double click would judge a question the pupil has not seen. A press within the
// double-click interval of the last click either button took is dropped with its release;
// a deliberate click after that interval counts. Times are in milliseconds of the
// platform's input clock.
class ClickGuard {
public:
    // The buttons it watches.
    static constexpr std::array<Control, 2> buttons{Control::valid, Control::ok};
    static bool guards(Control control);

    // A view whose platform says how quick a double click is sets it.
    void setInterval(double milliseconds) { m_interval = milliseconds; }

    // False for the second press of a double click: the view drops it with its release.
    bool takesPress(double time) const;
    // One of the buttons clicked at this time.
    void clicked(double time) { m_lastClick = time; }

    // As the platforms have it by default.
    static constexpr double defaultInterval = 400;

private:
    double m_interval = defaultInterval;
    std::optional<double> m_lastClick;
};
