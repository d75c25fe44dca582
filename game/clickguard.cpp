#include "clickguard.h"

#include <algorithm>

bool ClickGuard::guards(Control control)
{
    return std::find(buttons.begin(), buttons.end(), control) != buttons.end();
}

bool ClickGuard::takesPress(double time) const
{
    // A time before the last click comes from another clock (another device): it counts.
    return !m_lastClick || time < *m_lastClick || time - *m_lastClick >= m_interval;
}
