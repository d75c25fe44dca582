// The yardstick for start-up time and memory: the least a Qt Widgets program can show, one
// label with the program's welcome sentence, in a maximised window as the program's, so that
// both pay for the same window surface and draw the same text first.
#include "game/controltable.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    const std::string_view welcome = controlRow(Control::welcome).text;
    QLabel label(QString::fromUtf8(welcome.data(), static_cast<qsizetype>(welcome.size())), &window);
    label.setWordWrap(true);
    label.resize(controlRow(Control::welcome).width, controlRow(Control::welcome).height);
    window.showMaximized();
    return QApplication::exec();
}
