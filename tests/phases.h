#pragma once

#include "game/control.h"
#include "game/gamecontroller.h"
#include "game/settings.h"

#include <set>

// What the pupil sees in each phase of the game. quit is there unless the teacher hid it,
// the series code whenever one is set; welcome only until the first series starts; the
// level choice offers the levels set, and one level alone stays on show, already chosen,
// until the series starts; a Placing question has the slider and its disc, a Reading
// question the answer box; a correction swaps Valider for OK and, when placing, adds
// the red marker. With the aids, "?" shows throughout, the question's number and the
// score in figures during a series, and a correction's lines (the pupil's text for a
// reading, the line that explains) until OK. Between series, once one has ended, "Voir
// le détail" offers its report. Where the teacher wants the window read aloud, the
// loudspeaker shows throughout.
// What depends on the pupil's own answers, and is tested apart: the pupil's reading on the line
// during its correction, where it falls on it, and the practice offered after mistakes.
struct AnswersShown {
    bool answerMarker = false;
    bool practiceOffer = false;
};

inline std::set<Control> visibleControls(Phase phase, bool placing, bool welcome, const Settings& settings = {},
                                         AnswersShown answers = {})
{
    std::set<Control> visible;
    if (answers.answerMarker && settings.aids && phase == Phase::correcting && !placing)
        visible.insert(Control::votre);
    if (answers.practiceOffer && settings.aids && !welcome && (phase == Phase::choosingLevel || phase == Phase::ready))
        visible.insert(Control::erreurs);
    if (settings.quitShown)
        visible.insert(Control::quit);
    if (!settings.code.empty())
        visible.insert(Control::serie);
    if (welcome)
        visible.insert(Control::welcome);
    const Control buttons[] = {Control::level1, Control::level2, Control::level3};
    if (!welcome && (phase == Phase::choosingLevel || phase == Phase::ready))
        visible.insert(Control::detail);
    switch (phase) {
    case Phase::choosingLevel:
        visible.insert(Control::asklevel);
        for (int level = 1; level <= 3; ++level) {
            if (settings.offers(static_cast<Level>(level)))
                visible.insert(buttons[level - 1]);
        }
        break;
    case Phase::ready:
        visible.insert(Control::depart);
        if (const Level only = settings.onlyLevel(); only != Level::none)
            visible.insert({Control::asklevel, buttons[static_cast<int>(only) - 1]});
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
        if (settings.aids) {
            visible.insert({Control::numero, Control::note});
            if (phase == Phase::correcting)
                visible.insert(Control::explication);
            if (phase == Phase::correcting && !placing)
                visible.insert(Control::ecrit);
        }
        break;
    }
    if (settings.aids)
        visible.insert(Control::aide);
    if (settings.readAloudMode() != ReadAloud::off)
        visible.insert(Control::ecouter);
    return visible;
}

// The teacher's aides=non: the screens exactly as described.
inline Settings describedSettings()
{
    Settings settings;
    settings.aids = false;
    return settings;
}
