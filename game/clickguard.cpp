#include "clickguard.h"

#include <algorithm>

bool ClickGuard::guards(Control control)
{
    return std::find(buttons.begin(), buttons.end(), control) != buttons.end();
}

bool ClickGuard::press(Control control, double time)
{
    if (!guards(control))
        return true;
    // A time before the last click comes from another clock (another device): it counts.
    const bool takes = !m_lastClick || time < *m_lastClick || time - *m_lastClick >= m_interval;
    m_dropping = takes ? std::nullopt : std::optional(control);
    return takes;
}

bool ClickGuard::click(Control control, double time)
{
    if (!guards(control) || time < 0)
        return true;
    if (m_dropping == control) {
        m_dropping.reset();
        return false;
    }
    m_lastClick = time;
    return true;
}
