#include "reportlines.h"

#include "diagnosis.h"
#include "explanation.h"
#include "frenchtext.h"
#include "ideanotes.h"
#include "writtennumber.h"

#include "model/decimaltext.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

std::string twoDigits(std::int64_t n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The local clock's reading of a moment.
struct LocalTime {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
};

LocalTime localTime(const Moment& moment)
{
    using namespace std::chrono;
    const sys_time<milliseconds> local{milliseconds(moment.milliseconds) + minutes(moment.utcOffsetMinutes)};
    const sys_days day = floor<days>(local);
    return {year_month_day{day}, hh_mm_ss{floor<seconds>(local - day)}};
}

// "le 16/12/2026 à 09:05", on the local clock of the moment.
std::string dateAndTime(const Moment& moment)
{
    const LocalTime local = localTime(moment);
    return "le " + twoDigits(unsigned(local.date.day())) + "/" + twoDigits(unsigned(local.date.month())) + "/"
           + std::to_string(int(local.date.year())) + " à " + twoDigits(local.time.hours().count()) + ":"
           + twoDigits(local.time.minutes().count());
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

constexpr std::array<std::string_view, 3> readAloudWords{"sur demande", "à chaque question", "jamais"};
constexpr std::array<std::string_view, 2> numberReadingWords{"en unités", "avec le mot virgule"};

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
           + (settings.code.empty() ? "une série nouvelle à chaque fois" : "code de série " + settings.code)
           + " ; bouton «\u00A0Quitter\u00A0» " + (settings.quitShown ? "montré" : "caché") + " ; aides "
           + (settings.aids ? "oui" : "non") + " ; lecture à voix haute "
           + std::string(readAloudWords[static_cast<std::size_t>(settings.readAloudMode())]) + ", nombres lus "
           + std::string(numberReadingWords[static_cast<std::size_t>(settings.numberReading)]) + ".";
}

std::string refusalsText(int refusals)
{
    if (refusals == 0)
        return {};
    return " (« Valider » refusé " + std::to_string(refusals) + " fois : placement pas assez précis)";
}

// Why an answer is wrong, as the pupil was told when it was given.
std::string whyWrong(const AnsweredQuestion& answered, Level level)
{
    const Question& q = answered.question;
    if (!q.isPlacing())
        return explainReading(answered.answer, q, level);
    // The placed graduation's left, found as a reading of the same abscissa would be.
    const std::optional<int> left = answerLeft(diagnoseReading(q, level, answered.answer), q);
    return left ? explainPlacing(*left, q, level) : std::string();
}

ReportRow questionRow(int number, const AnsweredQuestion& answered, Level level)
{
    const Question& q = answered.question;
    const std::string expected = abscissaText(q, level);
    std::string result = answered.right ? "juste" : "faux, la bonne réponse est " + expected;
    if (!answered.right) {
        const std::string why = whyWrong(answered, level);
        result += why.empty() ? "." : ". " + why;
        // For the teacher, beyond what the pupil was told: the idea that probably led there.
        const std::string idea = probableIdea(diagnoseAnswer(q, level, answered.answer));
        if (!idea.empty())
            result += " (" + idea + ")";
    }
    return {std::to_string(number), q.isPlacing() ? "Placer " + expected : "Lire l'abscisse de A",
            (q.isPlacing() ? "A placé sur " : "") + showSpaces(answered.answer).text + refusalsText(answered.refusals),
            result, duration(answered.milliseconds)};
}

} // namespace

ReportPage reportPage(const SeriesReport& report)
{
    ReportPage page{{
                        "Série " + dateAndTime(report.start) + ", durée " + duration(report.milliseconds) + ".",
                        std::string(levelInfo(report.level).caption) + ".",
                        settingsLine(report.settings),
                        "Score : " + std::to_string(report.score) + " sur " + std::to_string(questionsPerSeries) + ".",
                    },
                    {},
                    {},
                    reportFileName(report)};
    bool spaces = false;
    IdeaCounts ideas;
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        page.rows.push_back(questionRow(i + 1, answered, report.level));
        spaces = spaces || showSpaces(answered.answer).any;
        if (!answered.right)
            ideas.add(diagnoseAnswer(answered.question, report.level, answered.answer).ideas);
    }
    // Under the table: the ideas to work on, then what the mark for a space stands for.
    if (const std::vector<std::string> toWorkOn = ideasToWorkOn(ideas); !toWorkOn.empty()) {
        page.note = std::string(ideasHeading) + frenchColon;
        for (std::size_t i = 0; i < toWorkOn.size(); ++i)
            page.note += (i == 0 ? "" : frenchSemicolon) + toWorkOn[i];
        page.note += ".";
    }
    if (spaces)
        page.note += (page.note.empty() ? "" : " ") + std::string(spaceMark) + frenchColon + "un espace tapé par l'élève.";
    return page;
}

std::string reportFileName(const SeriesReport& report)
{
    const LocalTime local = localTime(report.start);
    return "virgolande-serie-" + std::to_string(int(local.date.year())) + "-" + twoDigits(unsigned(local.date.month()))
           + "-" + twoDigits(unsigned(local.date.day())) + "-" + twoDigits(local.time.hours().count()) + "h"
           + twoDigits(local.time.minutes().count()) + "m" + twoDigits(local.time.seconds().count()) + "s";
}
