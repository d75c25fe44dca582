#include "practice.h"

#include "model/random.h"

#include <algorithm>
#include <cstdlib>

namespace {

// More draws than any idea needs at any level to find a question it shows on (the rarest,
// a whole number crossed at level 3, shows on about one target in twenty).
constexpr int mostDraws = 2000;
// Graduations drawn on the line either side of the target's, ends included.
constexpr int graduationsBefore = 5;
constexpr int graduationsAfter = 40;
// Near enough to a labelled tick for its other side to be on the line, and for a pupil to
// count from it.
constexpr int nearLabel = 3;

bool onLine(const Question& q, int value)
{
    const int home = q.target - targetStep(q);
    return value >= home - graduationsBefore && value <= home + graduationsAfter;
}

// The value an idea gives, read or placed, is somewhere a pupil can give it.
bool reachable(const Question& q, int value)
{
    return q.isPlacing() ? onLine(q, value) : value > 0;
}

bool readingOnly(Idea idea)
{
    return idea == Idea::comma || idea == Idea::decimalZero || idea == Idea::wholeNumberDecimals;
}

bool betweenLabels(const Question& q)
{
    const int fromFirst = q.target - 10 * q.firstMajor;
    return fromFirst > 0 && fromFirst < 30;
}

} // namespace

bool showsIdea(Idea idea, const Question& q, Level level)
{
    if (readingOnly(idea) && q.isPlacing())
        return false;
    const Reference r = nearestLabel(q);
    const int unit = levelInfo(level).abscissaDivisor;
    switch (idea) {
    case Idea::comma: return true;
    case Idea::decimalZero: return level == Level::tenths || q.target % unit < unit / 10;
    case Idea::wholeNumberDecimals: return 10 * q.firstMajor / unit < q.target / unit;
    case Idea::wrongStep: return reachable(q, r.label + 10 * r.steps);
    case Idea::mirror: return std::abs(r.steps) <= nearLabel && reachable(q, r.label - r.steps);
    case Idea::wrongLabel: return betweenLabels(q) && (reachable(q, q.target - 10) || reachable(q, q.target + 10));
    case Idea::marksNotGaps: return std::abs(r.steps) <= nearLabel;
    }
    return false;
}

std::vector<Question> makePractice(Level level, QuestionKinds kinds, const IdeaCounts& ideas,
                                   std::span<const Question> played, RandomSource& random)
{
    std::vector<Question> practice;
    if (ideas.empty())
        return practice;
    const std::vector<Idea> order = ideas.mostFrequentFirst();
    const auto isNew = [&](const Question& q) {
        const auto same = [&](const Question& other) { return other.target == q.target; };
        return std::none_of(played.begin(), played.end(), same) && std::none_of(practice.begin(), practice.end(), same);
    };
    for (int i = 0; i < practiceQuestions; ++i) {
        const Idea idea = order[static_cast<std::size_t>(i) % order.size()];
        Question q;
        q.placement = readingOnly(idea) && kinds != QuestionKinds::placing ? 0 : drawPlacement(random, kinds);
        q.shift = static_cast<std::uint8_t>(randomFrom(random, 5, 0));
        int draws = 0;
        do {
            drawPosition(q, level, random);
        } while (!isNew(q) || (!showsIdea(idea, q, level) && ++draws < mostDraws));
        practice.push_back(q);
    }
    return practice;
}
