#include "appearance.h"
#include "game/identity.h"
#include "assets/artwork.h"
#include "jeu.h"
#include "qtspeechengine.h"
#include "model/random.h"
#include "startoptions.h"
#include "worksheetprint.h"

#include "game/worksheet.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

// Without a display Qt would print advice in English and abort; a pupil's teacher gets one
// line in French and a plain failure status instead.
bool displayMissing(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform named on the command line or in the environment is left to Qt.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0)
            return false;
    }
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

// Exit status for settings a teacher mistyped.
constexpr int badSettingStatus = 2;

// The series on paper: no window, so no display is needed.
int writeSheet(int argc, char* argv[], const StartOptions& options)
{
    const ParsedWorksheet sheet = makeWorksheet(options.parsed.settings);
    if (!sheet.error.empty()) {
        std::fprintf(stderr, "virgolande : %s\n", sheet.error.c_str());
        return badSettingStatus;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString link;
    if (!options.siteAddress.isEmpty())
        link = options.siteAddress + QLatin1Char('?') + QString::fromStdString(sheet.sheet.query);
    if (!writeWorksheet(options.sheetFile, sheet.sheet, options.sheetKey, link)) {
        std::fprintf(stderr, "virgolande : impossible d'écrire %s.\n", options.sheetFile.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before any display is needed: a teacher may ask for help, or mistype, anywhere.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = readStartOptions(arguments);
    if (options.help) {
        std::fputs(helpText().toUtf8().constData(), stdout);
        return 0;
    }
    for (const std::string& line : options.file.lines)
        std::fprintf(stderr, "virgolande : %s : %s\n", settingsFilePath().toLocal8Bit().constData(), line.c_str());
    if (!options.parsed.error.empty() || !options.sheetError.empty()) {
        for (const std::string& line : options.parsed.lines)
            std::fprintf(stderr, "virgolande : %s\n", line.c_str());
        if (!options.sheetError.empty())
            std::fprintf(stderr, "virgolande : %s\n", options.sheetError.c_str());
        return badSettingStatus;
    }
    if (!options.sheetFile.isEmpty())
        return writeSheet(argc, argv, options);
    if (displayMissing(argc, argv)) {
        std::fputs("virgolande : une session graphique est nécessaire pour lancer ce programme.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virgolande"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(programName.data(), qsizetype(programName.size())));
    QApplication::setWindowIcon(programIcon());
    // Desktops find the menu entry, and its icons, by this name.
    QApplication::setDesktopFileName(QStringLiteral(VIRGOLANDE_APP_ID));
    setUpApplication(app);

    RandomEngine random;
    QtSpeechEngine speech;
    // A slip in the school's file: the pupil plays on, the line tells whoever looks.
    Tfm fm(random, options, &speech);
    fm.showMaximized();
    return QApplication::exec();
}
