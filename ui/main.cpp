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

    RandomEngine random;
    Tfm fm(random);
    fm.showMaximized();
    return QApplication::exec();
}
