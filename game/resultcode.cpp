#include "resultcode.h"

#include "diagnosis.h"
#include "percentescape.h"

#include "model/decimaltext.h"

namespace {

constexpr int millisecondsPerSecond = 1000;

// "juste, 12 s", or what the pupil gave and the right answer: "4,85 au lieu de 4,83, 9 s".
std::string cell(const AnsweredQuestion& answered, Level level)
{
    const std::string seconds =
        std::to_string((answered.milliseconds + millisecondsPerSecond / 2) / millisecondsPerSecond) + "\u00a0s";
    if (answered.right)
        return "juste, " + seconds;
    const std::string given = answered.answer.empty() ? "rien" : answered.answer;
    return given + " au lieu de " + abscissaText(answered.question, level) + ", " + seconds;
}

} // namespace

std::string resultCode(const SeriesReport& report)
{
    const char separator = resultCodeSeparator;
    std::string out = std::string(resultCodeVersion) + separator + std::to_string(static_cast<int>(report.level))
                      + separator + percentEscaped(report.settings.code, separator) + separator
                      + std::to_string(report.score);
    IdeaCounts ideas;
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        out += separator + percentEscaped(cell(answered, report.level), separator);
        if (!answered.right)
            ideas.add(diagnoseAnswer(answered.question, report.level, answered.answer).ideas);
    }
    out += separator;
    bool first = true;
    for (const Idea idea : ideas.mostFrequentFirst()) {
        out += (first ? "" : std::string(1, resultCodeIdeaSeparator)) + std::to_string(static_cast<int>(idea));
        first = false;
    }
    return out;
}
