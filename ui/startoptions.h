#pragma once

#include "game/settings.h"

#include <QString>
#include <QStringList>

// What a teacher asks for when the program starts: the school's settings file (Qt's
// settings in the system scope, /etc/xdg/virgolande/virgolande.conf unless
// XDG_CONFIG_DIRS says otherwise), then the options --name=value, which win.
struct StartOptions {
    ParsedSettings parsed;
    bool help = false;
};

// Arguments that do not begin with "--" are Qt's own (-platform, -reverse...) and left to it.
StartOptions readStartOptions(const QStringList& arguments);

// The system file's path on this machine.
QString settingsFilePath();

// --help, in French.
QString helpText();
