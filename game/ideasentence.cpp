#include "ideasentence.h"

#include "frenchtext.h"

#include "model/decimaltext.h"

#include <cstdlib>
#include <vector>

namespace {

// The pieces of the lines that name an idea.
struct IdeaWords {
    const Question& q;
    Level level;
    bool placing;

    int places() const { return decimals(level); }
    std::string value(std::int64_t steps) const { return decimalText(static_cast<std::uint32_t>(steps), places()); }
    std::string right() const { return abscissaText(q, level); }

    // "3 graduations après 4,1"
    std::string from(const Reference& r) const
    {
        return counted(std::abs(r.steps), "graduation", "graduations") + (r.steps > 0 ? " après " : " avant ")
               + value(r.label);
    }

    // A reading's line ends with the right value, a placing's with where it stands.
    std::string ending(const Reference& r) const
    {
        return placing ? right() + " est " + from(r) + "." : from(r) + ", c'est " + right() + ".";
    }

    static std::string placeName(std::size_t place, bool plural)
    {
        static const char* const names[] = {"dixième", "centième", "millième", "dix-millième"};
        return std::string(names[place - 1]) + (plural ? "s" : "");
    }

    // "0 dixième et 7 centièmes": a decimal part digit by digit, its zeros said or not,
    // after the parts already there.
    static std::string byPlace(const std::string& fraction, bool zeros, std::vector<std::string> parts = {})
    {
        for (std::size_t i = 0; i < fraction.size(); ++i) {
            if (zeros || fraction[i] != '0')
                parts.push_back(std::string(1, fraction[i]) + " " + placeName(i + 1, fraction[i] > '1'));
        }
        return listed(parts);
    }

    std::string rightFraction() const
    {
        const std::string text = right();
        return text.substr(text.find(',') + 1);
    }

    std::string commaLeftOut(const WrittenNumber& number) const
    {
        const std::string text = right();
        const std::string integer = text.substr(0, text.find(','));
        return "Sans virgule, " + number.integerDigits + " fait " + counted(number.integerPart(), "unité", "unités")
               + ". Ici il y a "
               + byPlace(rightFraction(), true, {counted(integer, "unité", "unités")}) + frenchColon + text + ".";
    }

    std::string zero(const WrittenNumber& number) const
    {
        return number.integerPart() + "," + number.fractionPart() + ", c'est " + byPlace(number.fractionPart(), false)
               + frenchSemicolon + right() + ", c'est " + byPlace(rightFraction(), true) + ".";
    }

    std::string step(bool tooBig) const
    {
        return "Une graduation vaut " + decimalText(1, places()) + ", pas "
               + (tooBig ? decimalText(10, places()) : decimalText(1, places() + 1)) + frenchColon;
    }

    std::string stepAndZero(bool tooBig, const Reference& r) const
    {
        return step(tooBig) + from(r) + ", c'est " + right() + " (" + byPlace(rightFraction(), true) + ").";
    }

    std::string wholeNumber(const WrittenNumber& number) const
    {
        const std::int64_t unit = levelInfo(level).abscissaDivisor;
        const std::int64_t whole = std::stoll(number.integerPart());
        const std::string fraction = number.fractionPart();
        return "Après " + value(whole * unit + unit - 1) + " vient " + std::to_string(whole + 1) + ", pas "
               + std::to_string(whole) + ",1" + std::string(static_cast<std::size_t>(places()), '0') + frenchColon
               + std::to_string(whole) + " et " + fraction + " " + placeName(static_cast<std::size_t>(places()), true)
               + ", c'est " + right() + ".";
    }

    std::string side(int steps) const { return steps > 0 ? "après" : "avant"; }

    std::string mirror(const Reference& r) const
    {
        const std::string where = side(r.steps) + " " + value(r.label) + ", pas " + side(-r.steps) + frenchColon;
        return placing ? right() + " est " + where + from(r) + "." : "A est " + where + ending(r);
    }

    std::string mirrorOrLabel(const Reference& r) const
    {
        return "Comptez depuis " + value(r.label) + ", vers la " + (r.steps > 0 ? "droite" : "gauche") + frenchColon
               + ending(r);
    }

    std::string wrongLabel(const Reference& r, std::int64_t answer) const
    {
        return "Comptez depuis " + value(r.label) + ", pas depuis " + value(r.label + answer - q.target) + frenchColon
               + ending(r);
    }

    std::string marks(const Reference& r) const
    {
        return "Ne comptez pas le trait de " + value(r.label) + frenchColon + ending(r);
    }
};

} // namespace

std::string ideaSentence(const Diagnosis& d, const Question& q, Level level, bool placing)
{
    const IdeaWords words{q, level, placing};
    const Reference& r = d.reference;
    const std::int64_t answer = d.tenths ? *d.tenths / 10 : 0;
    const bool tooBig = d.tenths && *d.tenths == 10 * (std::int64_t{r.label} + 10 * r.steps);
    if (d.written && d.ideas.has(Idea::comma) && d.written->separator == WrittenNumber::Separator::none)
        return words.commaLeftOut(*d.written);
    if (d.ideas.has(Idea::decimalZero))
        return d.ideas.has(Idea::wrongStep) ? words.stepAndZero(tooBig, r) : words.zero(*d.written);
    if (d.ideas.has(Idea::wholeNumberDecimals))
        return words.wholeNumber(*d.written);
    if (d.ideas.has(Idea::wrongStep))
        return words.step(tooBig && !placing) + words.ending(r);
    if (d.ideas.has(Idea::mirror))
        return d.ideas.has(Idea::wrongLabel) ? words.mirrorOrLabel(r) : words.mirror(r);
    if (d.ideas.has(Idea::wrongLabel))
        return words.wrongLabel(r, answer);
    if (d.ideas.has(Idea::marksNotGaps))
        return words.marks(r);
    return {};
}

