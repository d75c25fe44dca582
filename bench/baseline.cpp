// The yardstick for start-up time and memory: the least a Qt Widgets program can show, one
// label sized to its text, in a window of the program's size so that both pay for the
// same window surface.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 718);
    QLabel label(QStringLiteral("VIRGOLANDE"), &window);
    window.showMaximized();
    return QApplication::exec();
}
