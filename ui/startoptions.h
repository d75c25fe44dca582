#pragma once

#include "game/settings.h"

#include <QString>
#include <QStringList>

// What a teacher asks for when the program starts: the school's settings file (Qt's
// settings in the system scope, /etc/xdg/virgolande/virgolande.conf unless
// XDG_CONFIG_DIRS says otherwise), then the options --name=value, which win.
struct StartOptions {
    // The school's file: each setting taken on its own, a refused one keeping its default
    // and said in the window, so that a slip there never stops a pupil's program.
    ParsedSettings file;
    // The command line over the file, all or nothing: the teacher typing it is told.
    ParsedSettings parsed;
    bool help = false;
    // --fiche=FICHIER.pdf: the series on paper instead of the window; --corrige=non leaves
    // the key out; --adresse=URL, the school's site, gives the class link and its QR code.
    QString sheetFile;
    bool sheetKey = true;
    QString siteAddress;
    // A value the sheet's options do not take, said as a setting's would be.
    std::string sheetError;
};

// Qt's own options (-platform xcb, -reverse...) are left to it; every other word is the
// teacher's.
StartOptions readStartOptions(const QStringList& arguments);

// The system file's path on this machine.
QString settingsFilePath();

// --help, in French.
QString helpText();
