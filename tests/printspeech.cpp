// What the game has a speech engine say, one sentence a line, for check_speech.sh to hand
// to a real engine: a question at the largest abscissa of level 3 in both readings, a
// wrong reading's correction, the final message and the help.
#include "pupiltexts.h"

#include "game/speech.h"

#include <cstdio>

int main()
{
    constexpr Level level = Level::thousandths;
    constexpr Question largest{1, 0, 1500, 15039};
    const std::string question = questionCaption(questionsPerSeries) + "\n"
                                 + std::string(controlRow(Control::consigne).text) + "\n" + abscissaText(largest, level);
    const std::string typed = "15,0390";
    for (NumberReading reading : {NumberReading::units, NumberReading::comma}) {
        for (const std::string& sentence :
             {spokenText(question, reading),
              spokenText(controllerTexts::wrongAnswer + "\n" + controllerTexts::correctionCaption + "\n"
                             + abscissaText(largest, level),
                         reading)
                  + " " + spokenTypedCaption(typed, reading) + " "
                  + spokenText(readingExplanation(typed, largest.target, level), reading),
              spokenText(finalMessage({7}, true), reading), spokenText(helpMessage(), reading)})
            std::printf("%s\n", sentence.c_str());
    }
    return 0;
}
