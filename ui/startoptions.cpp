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
    const QString prefix = qText(optionPrefix);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        if (argument == prefix + QLatin1String("help")) {
            options.help = true;
            continue;
        }
        const QString option = argument.mid(prefix.size());
        const qsizetype equals = option.indexOf(qText(optionSeparator));
        pairs.emplace_back(option.left(equals).toStdString(),
                           equals < 0 ? std::string() : option.mid(equals + optionSeparator.size()).toStdString());
    }
    options.parsed = parseSettings(pairs);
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
