// A whole school day: the real window played through many whole series as a pupil plays
// them (mouse clicks, slider drags, typed answers, every message answered with its OK
// button), right and wrong answers mixed, the three levels in turn. Prints the peak and
// current resident memory after 10 series and after the last, and their growth.
//   soak SERIES
#include "offscreen.h"
#include "windowdriver.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int warmUpSeries = 10;

// AddressSanitizer keeps freed memory in quarantine: under it the resident figures are its own.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memoryIsTheProgram = false;
#else
constexpr bool memoryIsTheProgram = true;
#endif

// A line of /proc/self/status in KiB: VmHWM is the peak resident set, VmRSS the current one.
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ':', 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    qFatal("soak: no %s in /proc/self/status", field.c_str());
}

// The offscreen platform warns at every message box that it cannot pass size hints on; a
// day of those lines would bury the figures.
void quietOffscreenWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
            previous(type, context, message);
    });
}

struct Memory {
    double peak = statusMiB("VmHWM");
    double current = statusMiB("VmRSS");
};

// One whole series, from the level choice back to it; every third answer is wrong, on a
// rhythm that moves from series to series so that each question meets both.
void playSeries(WindowDriver& pupil, int series)
{
    static constexpr Level levels[] = {Level::tenths, Level::hundredths, Level::thousandths};
    pupil.start(levels[series % 3]);
    for (int question = 1; question <= 10; ++question) {
        if (pupil.state().phase != Phase::asking)
            qFatal("soak: series %d, question %d is not asked", series, question);
        if ((question + series) % 3 == 0)
            pupil.answerWrong();
        else
            pupil.answerRight();
    }
    if (pupil.state().phase != Phase::choosingLevel)
        qFatal("soak: series %d did not end at the level choice", series);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenScreen(1280, 1024);
    quietOffscreenWarnings();
    QApplication app(argc, argv);
    const int seriesCount = argc > 1 ? std::atoi(argv[1]) : 0;
    if (seriesCount <= warmUpSeries)
        qFatal("usage: soak SERIES (more than %d)", warmUpSeries);

    PlayedWindow played(20240901);
    QElapsedTimer timer;
    timer.start();
    Memory warm;
    for (int series = 0; series < seriesCount; ++series) {
        playSeries(played.pupil, series);
        if (series + 1 == warmUpSeries)
            warm = Memory();
        // Messages are counted, not kept: a day of them is not what is measured.
        played.pupil.messages.clear();
    }
    const Memory last;
    std::printf("%d whole series through the real window in %.1f s (%.1f ms a series)\n", seriesCount,
                timer.elapsed() / 1000.0, double(timer.elapsed()) / seriesCount);
    if (!memoryIsTheProgram) {
        std::printf("  built with AddressSanitizer: no memory figures, its quarantine holds what is freed\n");
        return 0;
    }
    std::printf("  peak resident memory after %4d series: %8.2f MiB (now %.2f MiB)\n", warmUpSeries, warm.peak,
                warm.current);
    std::printf("  peak resident memory after %4d series: %8.2f MiB (now %.2f MiB)\n", seriesCount, last.peak,
                last.current);
    std::printf("  growth: peak %+.2f MiB, current %+.2f MiB (at most 1 MiB expected)\n", last.peak - warm.peak,
                last.current - warm.current);
    return 0;
}
