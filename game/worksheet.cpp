#include "worksheet.h"

#include "controltable.h"

#include "model/decimaltext.h"
#include "model/random.h"

#include <algorithm>

namespace {

const SettingInfo& settingNamed(std::string_view name)
{
    const auto infos = settingInfos();
    return *std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& info) { return info.name == name; });
}

} // namespace

ParsedWorksheet makeWorksheet(const Settings& settings)
{
    ParsedWorksheet parsed;
    const Level level = settings.onlyLevel();
    if (level == Level::none || settings.code.empty()) {
        parsed.error = std::string(sheetNeeds) + ", par exemple\u00A0: " + std::string(programCommand) + " --fiche=fiche.pdf --niveaux=2 --serie=CM2B";
        return parsed;
    }
    Worksheet& sheet = parsed.sheet;
    sheet.level = level;
    sheet.code = settings.code;
    // Drawn as the game draws a coded series: from the code alone.
    Series series;
    RandomEngine coded(seriesSeed(settings.code));
    makeSeries(series, level, coded, settings.kinds);
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const Question& q = series[i];
        SheetQuestion question{q, {}, {}, abscissaText(q, level)};
        for (int a = 1; a <= 4; ++a)
            question.labels[static_cast<std::size_t>(a - 1)] = tickLabel(q, level, a);
        question.asked = q.isPlacing() ? std::string(controlRow(Control::consigne).text) + " " + question.answer
                                       : std::string(readingRoom);
        sheet.questions.push_back(std::move(question));
    }
    sheet.query = std::string(levelsSetting) + "=" + std::to_string(static_cast<int>(level));
    if (settings.kinds != QuestionKinds::mixed)
        sheet.query += "&questions=" + std::string(settingNamed("questions").choices[static_cast<std::size_t>(settings.kinds)].value);
    sheet.query += "&serie=" + settings.code;
    return parsed;
}

std::optional<bool> keyWanted(std::string_view value)
{
    if (value != "oui" && value != withoutKey)
        return std::nullopt;
    return value == "oui";
}

std::string keyRefusal(std::string_view value)
{
    return "Réglage " + std::string(keyOption) + "\u00A0: «\u00A0" + std::string(value)
           + "\u00A0» n'est pas accepté\u00A0; valeurs possibles\u00A0: oui ou non.";
}

std::string sheetHeading(const Worksheet& sheet)
{
    return "Série " + sheet.code + ", " + std::string(levelInfo(sheet.level).caption);
}

std::string keyLine(int number, const SheetQuestion& question)
{
    return std::to_string(number) + ". "
           + (question.question.isPlacing() ? "Placer " + question.answer + "\u00A0: le point A est sur la croix rouge."
                                            : "L'abscisse du point A est " + question.answer + ".");
}
