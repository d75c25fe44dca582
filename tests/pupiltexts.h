#pragma once

#include "game/aids.h"
#include "game/controltable.h"
#include "game/explanation.h"
#include "game/settings.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/series.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Every text a pupil can meet in a series at a level: the window's captions, hints and
// names, each question with its number, instruction, abscissa and ticks, each correction
// and the lines that explain wrong answers of every kind, the score, the final messages
// and the help. The pupil's own answers are kept apart: the correction recalls them.
struct PupilTexts {
    std::vector<std::string> shown;
    std::vector<std::string> typed;
};

// The controller's own captions and messages, as the pupil sees them.
namespace controllerTexts {
inline const std::string readingInstruction = "Quelle est l'abscisse du point A ?";
inline const std::string correctionCaption = "L'abscisse de A est :";
inline const std::string wrongAnswer = "Non, regardez...";
inline const std::string imprecisePlacement = "Le placement n'est pas assez précis. Décalez le point A.";
} // namespace controllerTexts

// Wrong readings of the question's abscissa: the writing's faults, a graduation or more
// away, between graduations, letters, nothing.
inline std::vector<std::string> wrongReadings(const Question& q, Level level)
{
    const std::string right = abscissaText(q, level);
    std::string point = right;
    std::replace(point.begin(), point.end(), ',', '.');
    const int d = decimals(level);
    return {point, right + "0", "0" + right, " " + right, decimalText(q.target + 1u, d),
            decimalText(q.target - 1u, d), decimalText(q.target * 10u + 5u, d + 1), "4,7,0", "abc", "", right + right};
}

inline PupilTexts pupilTexts(const Series& series, Level level)
{
    PupilTexts texts;
    for (const ControlRow& row : controlTable) {
        texts.shown.emplace_back(row.text);
        texts.shown.emplace_back(row.hint);
    }
    for (const AccessibleName& name : accessibleNames)
        texts.shown.emplace_back(name.name);
    texts.shown.push_back(codeCaption(parseSettings({{"serie", "CM2B"}}).settings));
    texts.shown.insert(texts.shown.end(), {controllerTexts::wrongAnswer, controllerTexts::imprecisePlacement,
                                           helpMessage(), helpMessage(true)});
    for (int score = 0; score <= questionsPerSeries; ++score) {
        texts.shown.push_back(scoreCaption(score));
        texts.shown.push_back(finalMessage({score}, true));
        texts.shown.push_back(finalMessage({score}, false));
        texts.shown.push_back(finalMessage({score, questionsPerSeries, QuestionKinds::mixed, true}, true));
    }
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const Question& q = series[i];
        const std::string abscissa = abscissaText(q, level);
        texts.shown.push_back(questionCaption(i));
        for (int a = 1; a <= 4; ++a)
            texts.shown.push_back(tickLabel(q, level, a));
        if (q.isPlacing()) {
            texts.shown.push_back(std::string(controlRow(Control::consigne).text) + "\n" + abscissa);
            for (int graduations : {-12, -3, -1, 1, 2, 10})
                texts.shown.push_back(placingExplanation(targetLeft(q) + graduations * minorStepPixels, q));
        } else {
            texts.shown.push_back(controllerTexts::readingInstruction);
            texts.shown.push_back(controllerTexts::correctionCaption + "\n" + abscissa);
            for (const std::string& typed : wrongReadings(q, level)) {
                texts.typed.push_back(typed);
                texts.shown.push_back(readingExplanation(typed, q.target, level));
            }
        }
    }
    return texts;
}

// The first character of a spoken text an engine would not say as a word: a digit, a sign
// other than French punctuation, a space that is no plain space. Empty when there is none.
inline std::string unsaidCharacter(std::string_view spoken)
{
    constexpr std::string_view frenchLetters = "àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ";
    constexpr std::string_view punctuation = " .,;:?!'-";
    for (std::size_t i = 0; i < spoken.size();) {
        const auto lead = static_cast<unsigned char>(spoken[i]);
        const std::size_t length = lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view character = spoken.substr(i, length);
        const bool letter = (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z')
                            || (length > 1 && frenchLetters.find(character) != std::string_view::npos);
        if (!letter && (length > 1 || punctuation.find(spoken[i]) == std::string_view::npos))
            return std::string(character);
        i += length;
    }
    return {};
}
