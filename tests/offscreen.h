#pragma once

#include "ui/appearance.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QTest>

// Points the offscreen platform at a configuration (its screens, as JSON). Each test program
// writes a file of its own, removed when it ends: programs run side by side, by one CTest or
// by several builds on one machine, would otherwise read one another's half-written file.
inline void useOffscreenConfig(const QString& screensJson)
{
    static QTemporaryFile file(QDir::temp().filePath(QStringLiteral("virgolande-offscreen-XXXXXX.json")));
    if (!file.open())
        qFatal("cannot write %s", qPrintable(file.fileTemplate()));
    file.resize(0);
    file.write(screensJson.toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
}

// The offscreen platform's default screen (796 x 796) is smaller than the window; give
// it a larger one before the application starts. A real display is left as it is.
inline void useOffscreenScreen(int width, int height)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    useOffscreenConfig(QStringLiteral(R"({"screens": [{"name": "virgolande", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(width)
                           .arg(height));
}

// A Qt Test main for tests of the whole window, on a screen where it fits.
#define VIRGOLANDE_WINDOW_TEST_MAIN(TestClass)      \
    int main(int argc, char* argv[])                \
    {                                               \
        useOffscreenScreen(1280, 1024);             \
        QApplication app(argc, argv);               \
        setUpApplication(app);                      \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }
