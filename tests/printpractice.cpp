// What simulated pupils' answers come to, as the game decides and writes it: each wrong
// answer's line and probable idea, the ideas to work on and the practice drawn from them.
// Built for the desktop and for the browser, their lines must be the same.
#include "diagnosiscases.h"
#include "pupils.h"

#include "game/ideanotes.h"
#include "game/practice.h"

#include <cstdio>
#include <vector>

int main()
{
    constexpr std::uint32_t seriesPrinted = 20;
    for (const Level level : {Level::tenths, Level::hundredths, Level::thousandths}) {
        for (const Habit habit : habits) {
            for (std::uint32_t seed = 1; seed <= seriesPrinted; ++seed) {
                RandomEngine random(seed);
                Series series;
                makeSeries(series, level, random);
                // Every other pupil answers one time in five at random.
                Pupil pupil(habit, seed % 2 == 0, seed);
                IdeaCounts counts;
                std::vector<Question> played;
                std::printf("level %d, %s, series %u\n", static_cast<int>(level), habitName(habit), seed);
                for (int i = 1; i <= questionsPerSeries; ++i) {
                    const Question& q = series[i];
                    played.push_back(q);
                    const PupilAnswer answer = pupil.answer(q, level);
                    const Diagnosis d = diagnoseAnswer(q, level, answer.text);
                    counts.add(d.ideas);
                    if (answer.text != abscissaText(q, level))
                        std::printf("  %s | %s | %s\n", answer.text.c_str(), explanationFor(q, level, answer.text).c_str(),
                                    probableIdea(d).c_str());
                }
                for (const std::string& idea : ideasToWorkOn(counts))
                    std::printf("  %s\n", idea.c_str());
                std::printf("  practice:");
                for (const Question& q : makePractice(level, QuestionKinds::mixed, counts, played, random))
                    std::printf(" %s%d/%s", q.isPlacing() ? "P" : "L", q.shift, abscissaText(q, level).c_str());
                std::printf("\n");
            }
        }
    }
    return 0;
}
