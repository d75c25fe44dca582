#include "startoptions.h"

#include "game/identity.h"

#include <QSettings>

namespace {

QSettings systemSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("virgolande"),
                     QStringLiteral("virgolande"));
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What QGuiApplication and QApplication read from the command line.
const QStringList qtOptions{QStringLiteral("-reverse"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                            QStringLiteral("-widgetcount"), QStringLiteral("-sync")};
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
        if (argument == qText(optionPrefix) + QLatin1String("help")) {
            options.help = true;
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (qtOptionsWithValue.contains(name)) {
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
        text += QStringLiteral("  --%1=…\n      %2 ; valeurs : %3 ; par défaut : %4.\n")
                    .arg(qText(info.name), qText(info.caption), qText(info.values), qText(info.defaultValue));
    }
    text += QStringLiteral("  --help\n      affiche cette aide.\n\n"
                           "Les mêmes réglages, un par ligne (par exemple niveaux=2), peuvent être écrits pour "
                           "toute l'école dans %1 ; ceux de la ligne de commande l'emportent.\n")
                .arg(settingsFilePath());
    return text;
}
