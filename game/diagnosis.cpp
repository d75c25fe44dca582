#include "diagnosis.h"

#include "model/decimaltext.h"
#include "model/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A zero moved in or out is named up to the ten-thousandths: further places have no name a
// pupil has met.
constexpr std::size_t furthestNamedPlace = 4;
// Longer numbers are far from every abscissa of the game.
constexpr std::size_t longestInteger = 12;
// The labelled ticks of a line, ten minor steps apart.
constexpr int labelsPerLine = 4;
constexpr int stepsPerLabel = 10;

// 1 to the right, -1 to the left.
int direction(int n)
{
    return n > 0 ? 1 : -1;
}

// The labelled ticks a pupil may count from: the nearest, and when the target stands halfway
// between two, both.
std::vector<Reference> references(const Question& q)
{
    const Reference nearest = nearestLabel(q);
    std::vector<Reference> found{nearest};
    const int first = stepsPerLabel * q.firstMajor;
    const int other = nearest.label + direction(nearest.steps) * stepsPerLabel;
    if (std::abs(nearest.steps) == stepsPerLabel / 2 && other >= first && other <= first + stepsPerLabel * (labelsPerLine - 1))
        found.push_back({other, nearest.steps + (nearest.label - other)});
    return found;
}

std::optional<std::int64_t> tenthsOf(const WrittenNumber& number, Level level)
{
    const std::string integer = number.integerPart();
    std::string fraction = number.fractionPart();
    const std::size_t places = static_cast<std::size_t>(decimals(level)) + 1;
    if (integer.size() > longestInteger || fraction.size() > places)
        return std::nullopt;
    fraction.resize(places, '0');
    return std::stoll(integer) * 10 * levelInfo(level).abscissaDivisor + std::stoll(fraction);
}

// Where each idea an answer fits counts from: its labelled tick.
using Counted = std::array<std::optional<Reference>, ideaCount>;

void fit(Diagnosis& d, Counted& counted, Idea idea, const Reference& r)
{
    d.ideas.add(idea);
    if (!counted[static_cast<std::size_t>(idea)])
        counted[static_cast<std::size_t>(idea)] = r;
}

// The ideas an answer's value fits, in tenths of minor steps, from where it stands on the line.
void valueIdeas(Diagnosis& d, Counted& counted, const Question& q, bool placing)
{
    const std::int64_t value = *d.tenths;
    const std::int64_t off = value - 10 * std::int64_t{q.target};
    for (const Reference& r : references(q)) {
        const std::int64_t label = 10 * std::int64_t{r.label};
        // A placing ten times too far: each graduation counted as a tenth of one; a reading
        // ten times too far, or a tenth as far: each graduation counted as ten, or a tenth.
        if (value == label + 100 * r.steps || (!placing && value == label + r.steps))
            fit(d, counted, Idea::wrongStep, r);
        if (value == label - 10 * r.steps)
            fit(d, counted, Idea::mirror, r);
        // Counting the marks, the label's own included: a reading one further from the label,
        // a placing one nearer.
        if (off == 10 * direction(r.steps) * (placing ? -1 : 1))
            fit(d, counted, Idea::marksNotGaps, r);
    }
    const std::int64_t majorSteps = off / (10 * stepsPerLabel);
    if (off % (10 * stepsPerLabel) == 0 && majorSteps != 0 && std::abs(majorSteps) < labelsPerLine)
        fit(d, counted, Idea::wrongLabel, nearestLabel(q));
}

// The digits of the right abscissa, typed without their comma: "47" for 4,7.
bool commaLeftOut(const WrittenNumber& number, const Question& q)
{
    return number.separator == WrittenNumber::Separator::none && number.integerPart() == std::to_string(q.target);
}

// The ideas a reading's writing fits: the comma left out, a zero moved in the decimal part,
// the decimal part counted as a whole number.
void writingIdeas(Diagnosis& d, const Question& q, Level level)
{
    const WrittenNumber& number = *d.written;
    const std::string integer = number.integerPart();
    const std::string fraction = number.fractionPart();
    if (number.separator == WrittenNumber::Separator::point || number.separator == WrittenNumber::Separator::space
        || commaLeftOut(number, q))
        d.ideas.add(Idea::comma);

    const std::int64_t unit = levelInfo(level).abscissaDivisor;
    const std::string right = abscissaText(q, level);
    const std::size_t comma = right.find(',');
    const std::string rightFraction = comma == std::string::npos ? "" : right.substr(comma + 1);
    const auto significant = [](const std::string& digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string::npos ? std::string() : digits.substr(first);
    };
    if (integer == std::to_string(q.target / unit) && !fraction.empty() && fraction != rightFraction
        && fraction.size() <= furthestNamedPlace && significant(fraction) == significant(rightFraction))
        d.ideas.add(Idea::decimalZero);

    if (fraction.size() > static_cast<std::size_t>(decimals(level)) && fraction.size() <= longestInteger
        && fraction.front() != '0' && integer.size() <= longestInteger) {
        const std::int64_t whole = std::stoll(integer);
        if (whole < q.target / unit && whole * unit + std::stoll(fraction) == q.target)
            d.ideas.add(Idea::wholeNumberDecimals);
    }
}

// The probable idea among those the value fits: the first in this order, which goes from the
// rarest coincidence to the commonest, and with it the one an answer fits as well as often.
// The lines count from the labelled tick it fits.
void keepProbable(Diagnosis& d, const Counted& counted)
{
    struct Rank {
        Idea idea;
        std::optional<Idea> partner;
    };
    static constexpr Rank ranks[] = {
        {Idea::decimalZero, Idea::wrongStep}, {Idea::wholeNumberDecimals, {}}, {Idea::wrongStep, {}},
        {Idea::mirror, Idea::wrongLabel},     {Idea::wrongLabel, {}},          {Idea::marksNotGaps, {}},
    };
    for (const Rank& rank : ranks) {
        if (!d.ideas.has(rank.idea))
            continue;
        IdeaSet kept;
        if (d.ideas.has(Idea::comma))
            kept.add(Idea::comma);
        kept.add(rank.idea);
        if (rank.partner && d.ideas.has(*rank.partner))
            kept.add(*rank.partner);
        d.ideas = kept;
        for (const Idea idea : {rank.idea, rank.partner.value_or(rank.idea)}) {
            if (const auto& r = counted[static_cast<std::size_t>(idea)]; r && kept.has(idea)) {
                d.reference = *r;
                return;
            }
        }
        return;
    }
}

} // namespace

Reference nearestLabel(const Question& q)
{
    const int first = stepsPerLabel * q.firstMajor;
    const int last = first + stepsPerLabel * (labelsPerLine - 1);
    const int target = q.target;
    if (target <= first)
        return {first, target - first};
    if (target >= last)
        return {last, target - last};
    const int left = first + (target - first) / stepsPerLabel * stepsPerLabel;
    const int steps = target - left;
    if (steps <= stepsPerLabel / 2)
        return {left, steps};
    return {left + stepsPerLabel, steps - stepsPerLabel};
}

Diagnosis diagnoseReading(const Question& q, Level level, std::string_view typed)
{
    Diagnosis d;
    d.reference = nearestLabel(q);
    d.written = readWrittenNumber(typed);
    if (readingIsRight(typed, q, level) || !d.written)
        return d;
    d.tenths = tenthsOf(*d.written, level);
    writingIdeas(d, q, level);
    // Digits without their comma say all there is to say of their value.
    Counted counted;
    if (d.tenths && *d.tenths != 10 * std::int64_t{q.target} && !commaLeftOut(*d.written, q))
        valueIdeas(d, counted, q, false);
    keepProbable(d, counted);
    return d;
}

Diagnosis diagnosePlacing(const Question& q, int placed)
{
    Diagnosis d;
    d.reference = nearestLabel(q);
    if (placed == q.target)
        return d;
    d.tenths = 10 * std::int64_t{placed};
    Counted counted;
    valueIdeas(d, counted, q, true);
    keepProbable(d, counted);
    return d;
}

Diagnosis diagnoseAnswer(const Question& q, Level level, std::string_view answer)
{
    if (!q.isPlacing())
        return diagnoseReading(q, level, answer);
    const std::optional<WrittenNumber> placed = readWrittenNumber(answer);
    const std::optional<std::int64_t> tenths = placed ? tenthsOf(*placed, level) : std::nullopt;
    if (!tenths || *tenths % 10 != 0)
        return {{}, std::nullopt, std::nullopt, nearestLabel(q)};
    return diagnosePlacing(q, static_cast<int>(*tenths / 10));
}

std::optional<int> answerLeft(const Diagnosis& d, const Question& q)
{
    if (!d.tenths || !d.written || d.written->sign == '-')
        return std::nullopt;
    // Graduation j of the line stands at the target's place plus j - (k + 4) minor steps.
    const std::int64_t off = *d.tenths - 10 * std::int64_t{q.target};
    const std::int64_t firstDrawn = -10 * std::int64_t{targetStep(q) + 4};
    const std::int64_t lastDrawn = firstDrawn + 10 * (graduationCount - 1);
    if (off < firstDrawn || off > lastDrawn)
        return std::nullopt;
    return targetLeft(q) + static_cast<int>(off) * minorStepPixels / 10;
}

void IdeaCounts::add(const IdeaSet& ideas)
{
    for (int i = 0; i < ideaCount; ++i) {
        if (ideas.has(static_cast<Idea>(i)))
            ++counts[static_cast<std::size_t>(i)];
    }
}

bool IdeaCounts::empty() const
{
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; });
}

std::vector<Idea> IdeaCounts::mostFrequentFirst() const
{
    std::vector<Idea> shown;
    for (int i = 0; i < ideaCount; ++i) {
        if (of(static_cast<Idea>(i)) > 0)
            shown.push_back(static_cast<Idea>(i));
    }
    std::stable_sort(shown.begin(), shown.end(), [this](Idea a, Idea b) { return of(a) > of(b); });
    return shown;
}
