#include "series.h"

#include "random.h"

#include <cassert>

Question& Series::operator[](int index)
{
    assert(index >= 1 && index <= questionsPerSeries);
    return m_questions[static_cast<std::size_t>(index - 1)];
}

const Question& Series::operator[](int index) const
{
    assert(index >= 1 && index <= questionsPerSeries);
    return m_questions[static_cast<std::size_t>(index - 1)];
}

bool isNewValue(const Series& series, int i, int j)
{
    for (; j >= 1; --j) {
        if (series[j].target == series[i].target)
            return false;
    }
    return true;
}

std::uint8_t drawPlacement(RandomSource& random, QuestionKinds kinds)
{
    switch (kinds) {
    case QuestionKinds::placing: return 1;
    case QuestionKinds::reading: return 0;
    case QuestionKinds::mixed: break;
    }
    return randomFrom(random, 2, 0) != 0 ? 1 : 0;
}

void drawPosition(Question& q, Level level, RandomSource& random)
{
    q.firstMajor = randomFrom(random, levelInfo(level).majorRange, 1);
    const auto base = static_cast<std::uint16_t>(10 * q.firstMajor - (q.shift + 4));
    do {
        q.target = static_cast<std::uint16_t>(randomFrom(random, 43, 1) + base);
    } while (q.target % 10 == 0);
}

void makeSeries(Series& series, Level level, RandomSource& random, QuestionKinds kinds)
{
    for (int i = 1; i <= questionsPerSeries; ++i) {
        Question& q = series[i];
        // The kind and the shift are drawn once; a duplicate target redraws only the rest.
        q.placement = drawPlacement(random, kinds);
        q.shift = static_cast<std::uint8_t>(randomFrom(random, 5, 0));
        do {
            drawPosition(q, level, random);
        } while (!isNewValue(series, i, i - 1));
    }
}
