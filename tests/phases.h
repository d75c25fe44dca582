#pragma once

#include "game/control.h"
#include "game/gamecontroller.h"

#include <set>

// What the pupil sees in each phase of the game. quit is always there; welcome only until
// the first series starts; a Placing question has the slider and its disc, a Reading
// question the answer box; a correction swaps Valider for OK and, when placing, adds
// the red marker.
inline std::set<Control> visibleControls(Phase phase, bool placing, bool welcome)
{
    std::set<Control> visible{Control::quit};
    if (welcome)
        visible.insert(Control::welcome);
    switch (phase) {
    case Phase::choosingLevel:
        visible.insert({Control::asklevel, Control::level1, Control::level2, Control::level3});
        break;
    case Phase::ready:
        visible.insert(Control::depart);
        break;
    case Phase::asking:
    case Phase::correcting:
        visible.insert({Control::dg, Control::g01, Control::g02, Control::g03, Control::g04,
                        Control::l01, Control::l02, Control::l03, Control::l04, Control::pt,
                        Control::consigne, Control::absc, Control::Label2, Control::jarre});
        if (placing)
            visible.insert({Control::indic, Control::potard, Control::preciz, Control::Label1});
        else
            visible.insert(Control::rep);
        visible.insert(phase == Phase::asking ? Control::valid : Control::ok);
        if (phase == Phase::correcting && placing)
            visible.insert(Control::pt2);
        break;
    }
    return visible;
}
