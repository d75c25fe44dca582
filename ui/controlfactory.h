#pragma once

#include "game/controltable.h"

class QWidget;

// The widget of one row of the control table, as the window first shows it.
QWidget* createControl(const ControlRow& row, QWidget* parent);

// Whether the control shows a caption of its own, which may need fitting to its place.
bool showsCaption(ControlKind kind);
