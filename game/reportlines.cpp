#include "reportlines.h"

#include "model/decimaltext.h"

#include <algorithm>
#include <chrono>

namespace {

std::string twoDigits(std::int64_t n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// "le 16/12/2026 à 09:05", on the local clock of the moment.
std::string dateAndTime(const Moment& moment)
{
    using namespace std::chrono;
    const sys_time<milliseconds> local{milliseconds(moment.milliseconds) + minutes(moment.utcOffsetMinutes)};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(local - day)};
    return "le " + twoDigits(unsigned(date.day())) + "/" + twoDigits(unsigned(date.month())) + "/"
           + std::to_string(int(date.year())) + " à " + twoDigits(time.hours().count()) + ":"
           + twoDigits(time.minutes().count());
}

// "4 min 12 s", "45 s", "1 h 02 min 05 s": a duration as a pupil says it, in whole seconds.
std::string duration(std::int64_t milliseconds)
{
    using namespace std::chrono;
    const hh_mm_ss span{floor<seconds>(std::chrono::milliseconds(std::max<std::int64_t>(milliseconds, 0)))};
    const auto hours = span.hours().count();
    const auto minutes = span.minutes().count();
    const auto seconds = span.seconds().count();
    if (hours > 0)
        return std::to_string(hours) + " h " + twoDigits(minutes) + " min " + twoDigits(seconds) + " s";
    if (minutes > 0)
        return std::to_string(minutes) + " min " + twoDigits(seconds) + " s";
    return std::to_string(seconds) + " s";
}

const SettingInfo& settingNamed(std::string_view name)
{
    const auto infos = settingInfos();
    return *std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& info) { return info.name == name; });
}

std::string settingsLine(const Settings& settings)
{
    std::string levels;
    for (int level = 1; level <= 3; ++level) {
        if (settings.offers(static_cast<Level>(level)))
            levels += (levels.empty() ? "" : ", ") + std::to_string(level);
    }
    const SettingInfo& kinds = settingNamed("questions");
    return "Réglages : niveaux proposés " + levels + " ; questions "
           + std::string(kinds.choices[static_cast<std::size_t>(settings.kinds)].caption) + " ; "
           + (settings.code.empty() ? "une série nouvelle à chaque fois" : "code de série " + settings.code) + ".";
}

std::string refusalsText(int refusals)
{
    if (refusals == 0)
        return {};
    return " (« Valider » refusé " + std::to_string(refusals) + " fois : placement pas assez précis)";
}

std::string questionLine(int number, const AnsweredQuestion& answered, Level level)
{
    const Question& q = answered.question;
    const std::string expected = abscissaText(q, level);
    std::string line = std::to_string(number) + ". ";
    if (q.isPlacing())
        line += "Placer " + expected + " : point A placé sur " + answered.answer + refusalsText(answered.refusals);
    else
        line += "Lire l'abscisse de A : réponse « " + answered.answer + " »";
    line += answered.right ? " — juste." : " — faux, la bonne réponse est " + expected + ".";
    return line + " (" + duration(answered.milliseconds) + ")";
}

} // namespace

std::vector<std::string> reportLines(const SeriesReport& report)
{
    std::vector<std::string> lines{
        "Série " + dateAndTime(report.start) + ", durée " + duration(report.milliseconds) + ".",
        std::string(levelInfo(report.level).caption) + ".",
        settingsLine(report.settings),
        "Score : " + std::to_string(report.score) + " sur " + std::to_string(questionsPerSeries) + ".",
    };
    for (int i = 0; i < report.answered; ++i)
        lines.push_back(questionLine(i + 1, report.questions[static_cast<std::size_t>(i)], report.level));
    return lines;
}
