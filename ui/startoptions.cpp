/*
 * Gathers the teacher's settings from the system settings file and the command line, and writes
 * the help text. readStartOptions parses the file first, then sorts the arguments: help and the
 * worksheet's options are taken here, Qt's own are dropped, and what remains goes to
 * parseCommandLine. The order matters, since that last call is given the settings read from the
 * file.
 */
#include "startoptions.h"

#include "qtext.h"

#include "game/identity.h"
#include "game/worksheet.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

// QSettings can be neither copied nor moved: returning the temporary itself builds it straight in
// the caller's variable, which a named local could not do.
QSettings systemSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("virgolande"),
                     QStringLiteral("virgolande"));
}

// What QGuiApplication and QApplication read from the command line.
const QStringList qtOptions{QStringLiteral("-reverse"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                            QStringLiteral("-widgetcount"), QStringLiteral("-sync")};
// Kept apart from the flags above because the word after one of these may be its value and must be
// skipped too.
const QStringList qtOptionsWithValue{
    QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
    QStringLiteral("-plugin"), QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
    QStringLiteral("-qwindowtitle"), QStringLiteral("-style"), QStringLiteral("-stylesheet"),
    QStringLiteral("-session"), QStringLiteral("-display"), QStringLiteral("-geometry"), QStringLiteral("-title"),
    QStringLiteral("-name"), QStringLiteral("-qmljsdebugger")};

} // namespace

StartOptions readStartOptions(const QStringList& arguments)
{
    StartOptions options;
    SettingPairs pairs;
    const QSettings file = systemSettings();
    for (const QString& key : file.allKeys()) {
        // The file's reader takes "1,3" for a list; the setting wants it as written.
        pairs.emplace_back(key.toStdString(), file.value(key).toStringList().join(QLatin1Char(',')).toStdString());
    }
    options.file = parseEachSetting(pairs);
    std::vector<std::string> words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Reading goes on after --help, so the other options are still parsed.
        if (argument == qText(optionPrefix) + QLatin1String("help")) {
            options.help = true;
            continue;
        }
        // The sheet's options, written as the settings are (one dash or two, "=" or a space).
        const QString option = argument.startsWith(QLatin1Char('-')) ? argument.section(QLatin1Char('='), 0, 0) : QString();
        // A word without a leading dash leaves this empty; "-fiche" and "--fiche" both give
        // "fiche".
        const QString bare = QString(option).remove(QRegularExpression(QStringLiteral("^--?")));
        if (bare == qText(sheetOption) || bare == qText(keyOption) || bare == qText(addressOption)) {
            // Everything after the first "=", so a value may hold one itself: "a=b=c" gives "b=c".
            QString value = argument.section(QLatin1Char('='), 1);
            // Without "=", the next word is the value unless it starts with a dash: in "--fiche
            // --corrige=non" the second word stays an option of its own.
            if (!argument.contains(QLatin1Char('=')) && i + 1 < arguments.size()
                && !arguments[i + 1].startsWith(QLatin1Char('-')))
                value = arguments[++i];
            // A value for the key that keyWanted does not take leaves sheetKey as it was and fills
            // sheetError instead.
            if (bare == qText(sheetOption))
                options.sheetFile = value;
            else if (bare == qText(addressOption))
                options.siteAddress = value;
            else if (const std::optional<bool> key = keyWanted(value.toStdString()))
                options.sheetKey = *key;
            else
                options.sheetError = keyRefusal(value.toStdString());
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (qtOptionsWithValue.contains(name)) {
            // "-style=x" is one word and "-style x" two, so the second form skips one more.
            i += argument.contains(QLatin1Char('=')) ? 0 : 1;
            continue;
        }
        if (!qtOptions.contains(name))
            words.push_back(argument.toStdString());
    }
    options.parsed = parseCommandLine(words, options.file.settings);
    return options;
}

QString settingsFilePath()
{
    return systemSettings().fileName();
}

QString helpText()
{
    QString text = QStringLiteral("Utilisation : virgolande [--réglage=valeur]...\n") + qText(programDescription)
                   + QStringLiteral(".\n\nRéglages de l'enseignant (aucun : l'élève choisit tout) :\n");
    for (const SettingInfo& info : settingInfos()) {
        // The four texts go in by one arg() call: chained calls would also replace a "%2"
        // occurring inside an earlier text.
        text += QStringLiteral("  --%1=…\n      %2 ; valeurs : %3 ; par défaut : %4.\n")
                    .arg(qText(info.name), qText(info.caption), qText(info.values), qText(info.defaultValue));
    }
    text += QStringLiteral("  --fiche=FICHIER.pdf\n      écrit la série sur papier (avec --niveaux=N et --serie=CODE) au lieu "
                           "d'ouvrir la fenêtre, puis son corrigé ;\n"
                           "  --corrige=non\n      laisse le corrigé de côté ;\n"
                           "  --adresse=URL\n      l'adresse de VIRGOLANDE sur le site de l'école : la fiche porte alors "
                           "le lien de la classe et son QR code.\n");
    text += QStringLiteral("  --help\n      affiche cette aide.\n\n"
                           "Les mêmes réglages, un par ligne (par exemple niveaux=2), peuvent être écrits pour "
                           "toute l'école dans %1 ; ceux de la ligne de commande l'emportent.\n")
                .arg(settingsFilePath());
    return text;
}
