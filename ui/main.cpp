#include "appearance.h"
#include "assets/artwork.h"
#include "jeu.h"
#include "model/random.h"

#include <QApplication>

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

} // namespace

int main(int argc, char* argv[])
{
    if (displayMissing(argc, argv)) {
        std::fputs("virgolande : une session graphique est nécessaire pour lancer ce programme.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virgolande"));
    QApplication::setApplicationDisplayName(QStringLiteral("VIRGOLANDE"));
    QApplication::setWindowIcon(programIcon());
    // Desktops find the menu entry, and its icons, by this name.
    QApplication::setDesktopFileName(QStringLiteral(VIRGOLANDE_APP_ID));
    setUpApplication(app);

    RandomEngine random;
    Tfm fm(random);
    fm.showMaximized();
    return QApplication::exec();
}
