#include "assets/artwork.h"
#include "jeu.h"
#include "model/random.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virgolande"));
    QApplication::setApplicationDisplayName(QStringLiteral("VIRGOLANDE"));
    QApplication::setWindowIcon(programIcon());
    // Desktops find the menu entry, and its icons, by this name.
    QApplication::setDesktopFileName(QStringLiteral(VIRGOLANDE_APP_ID));

    RandomEngine random;
    Tfm fm(random);
    fm.showMaximized();
    return QApplication::exec();
}
