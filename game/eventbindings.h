#pragma once

#include "control.h"
#include "gamecontroller.h"

#include <array>

// Which handler a control's event runs: a click for the buttons, a change of position for
// the slider. Every view wires its controls from this one table.
struct Binding {
    Control control;
    void (GameController::*handler)();
};

inline constexpr std::array<Binding, 10> bindings{{
    {Control::level1, &GameController::level1Click},
    {Control::level2, &GameController::level2Click},
    {Control::level3, &GameController::level3Click},
    {Control::depart, &GameController::departClick},
    {Control::potard, &GameController::potardChange},
    {Control::valid, &GameController::validClick},
    {Control::ok, &GameController::okClick},
    {Control::quit, &GameController::quitClick},
    {Control::aide, &GameController::aideClick},
    {Control::detail, &GameController::detailClick},
}};
