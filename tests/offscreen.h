#pragma once

#include "ui/appearance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// The offscreen platform's default screen (796 x 796) is smaller than the window; give
// it a larger one before the application starts. A real display is left as it is.
inline void useOffscreenScreen(int width, int height)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QString path = QDir::temp().filePath(QStringLiteral("virgolande-offscreen-%1x%2.json").arg(width).arg(height));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral(R"({"screens": [{"name": "virgolande", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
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
