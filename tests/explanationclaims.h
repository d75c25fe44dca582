#pragma once

#include "game/writtennumber.h"
#include "model/decimaltext.h"
#include "model/level.h"
#include "model/series.h"

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// What an explanation line claims, checked against the question and the answer with
// arithmetic of its own: a value said to be right, however written, is the right value; a
// distance in graduations is the true distance; a count from a labelled tick lands on the
// value the line names, and the pupil's answer is what the line says the pupil did. Plain
// C++ for the desktop's tests, the browser build's checks and a fuzzer alike: each false
// claim comes back as a sentence, none when all hold. `answer` is the typed text, or for a
// placing the abscissa of the graduation A was left on.
namespace claims {

// Values in ten-thousandths, the finest place a line names.
using Exact = std::int64_t;
inline constexpr Exact one = 10000;
inline constexpr int finestPlace = 4;

// "15 039" as French groups it, by no-break spaces, without them.
inline std::string ungrouped(std::string text)
{
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

// "4,13" or "15 039" as ten-thousandths; none past them.
inline std::optional<Exact> parse(const std::string& grouped)
{
    const std::string text = ungrouped(grouped);
    const std::size_t comma = text.find(',');
    const std::string whole = text.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : text.substr(comma + 1);
    if (whole.empty() || whole.size() > 12 || fraction.size() > finestPlace)
        return std::nullopt;
    Exact value = std::stoll(whole) * one;
    Exact place = one;
    for (const char digit : fraction)
        value += (digit - '0') * (place /= 10);
    return value;
}

inline Exact unitOf(int decimals)
{
    Exact unit = one;
    for (int i = 0; i < decimals; ++i)
        unit /= 10;
    return unit;
}

// "0 dixième, 1 centième et 7 millièmes": the value of the parts, and the places named.
struct Places {
    Exact value = 0;
    std::vector<int> places;
};

inline Places places(const std::string& text)
{
    static const std::regex part("([0-9]) (dix-millième|dixième|centième|millième)s?");
    static const char* const names[] = {"dixième", "centième", "millième", "dix-millième"};
    Places found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        int place = 1;
        while (std::string((*it)[2]) != names[place - 1])
            ++place;
        found.places.push_back(place);
        found.value += (std::string((*it)[1])[0] - '0') * unitOf(place);
    }
    return found;
}

// Whether the line holds the words, and then the pattern: most lines hold few of them.
inline bool found(const std::string& line, const char* words, const std::regex& pattern, std::smatch& m)
{
    return line.find(words) != std::string::npos && std::regex_search(line, m, pattern);
}

inline std::vector<std::string> falseClaims(const Question& q, Level level, std::string_view answer,
                                            const std::string& line)
{
    std::vector<std::string> wrong;
    const auto expect = [&](bool holds, const std::string& claim) {
        if (!holds)
            wrong.push_back(claim + " (line: " + line + ")");
    };
    const int d = decimals(level);
    const Exact u = unitOf(d);
    const std::string rightText = abscissaText(q, level);
    const Exact right = *parse(rightText);
    const std::optional<WrittenNumber> written = readWrittenNumber(answer);
    // The answer's value, its sign aside, when a line may name it.
    std::optional<Exact> given;
    if (written && written->integerPart().size() <= 12 && written->fractionPart().size() <= finestPlace)
        given = parse(written->integerPart() + "," + written->fractionPart());
    if (written && written->separator == WrittenNumber::Separator::none && written->integerPart().size() <= 12)
        given = parse(written->integerPart());
    static const std::string number = "([0-9]+(?:,[0-9]+)?)";
    // "0 dixième et 7 centièmes": the right value's decimal part, every place said.
    const auto everyPlace = [&](const std::string& text) {
        const Places said = places(text);
        expect(right % one == said.value && static_cast<int>(said.places.size()) == d,
               "the decimal part of " + rightText + ", every place said");
    };
    std::smatch m;

    // Every value a line gives as the answer is the right one.
    static const std::regex named("(?:c'est|il y a [^:]*\u00A0:) " + number + "(?:\\.| \\()");
    const bool namesValues = line.find("c'est") != std::string::npos || line.find("il y a") != std::string::npos;
    for (auto it = namesValues ? std::sregex_iterator(line.begin(), line.end(), named) : std::sregex_iterator();
         it != std::sregex_iterator(); ++it)
        expect(parse((*it)[1]) == right, "the value named, " + std::string((*it)[1]) + ", is " + rightText);
    static const std::regex placedValue("^" + number + " est ");
    if (q.isPlacing() && found(line, " est ", placedValue, m))
        expect(parse(m[1]) == right, "the value to place is " + rightText);

    // "3 graduations après 4,1": the labelled tick and the count land on the right value.
    static const std::regex counted("([0-9]+) graduations? (après|avant) " + number + "[ ,.]");
    std::optional<Exact> label;
    Exact steps = 0;
    if (found(line, "graduation", counted, m)) {
        label = parse(m[3]);
        steps = std::stoll(m[1]) * (m[2] == "après" ? 1 : -1);
        expect(label && *label + steps * u == right, "the count from the labelled tick lands on " + rightText);
    }

    // What the line says the pupil did gives the pupil's answer.
    static const std::regex step("ne graduation vaut " + number + ", pas " + number);
    if (found(line, "graduation vaut", step, m)) {
        const auto taken = parse(m[2]);
        expect(parse(m[1]) == u, "a graduation is worth " + std::string(m[1]));
        expect(taken == u * 10 || (taken && *taken * 10 == u), "the step taken is ten times, or a tenth of, a graduation");
        if (label && taken && given && !q.isPlacing())
            expect(*given == *label + steps * *taken, "the answer counts the graduations as " + std::string(m[2]));
        if (label && taken && given && q.isPlacing())
            expect(*given == *label + steps * u * u / *taken, "the placing counts the graduations as " + std::string(m[2]));
    }
    static const std::regex otherLabel("omptez depuis " + number + ", pas depuis " + number);
    if (found(line, "pas depuis", otherLabel, m)) {
        const auto from = parse(m[2]);
        expect(parse(m[1]) == label && from && given && *given == *from + steps * u,
               "the answer counts as many graduations from " + std::string(m[2]));
    }
    static const std::regex mark("e comptez pas le trait de " + number);
    if (found(line, "le trait", mark, m)) {
        const Exact away = steps > 0 ? u : -u;
        expect(parse(m[1]) == label && given && *given == right + (q.isPlacing() ? -away : away),
               "the answer counts the labelled tick's mark as a graduation");
    }
    static const std::regex side("(?:A|" + number + ") est (après|avant) " + number + ", pas (avant|après)");
    if (found(line, ", pas ", side, m)) {
        const auto from = parse(m[3]);
        expect(from && (m[2] == "après") == (right > *from) && m[2] != m[4], "the side of " + std::string(m[3]));
        expect(from && given && *given == 2 * *from - right, "the answer is on the other side of " + std::string(m[3]));
    }
    static const std::regex way("omptez depuis " + number + ", vers la (droite|gauche)");
    if (found(line, "vers la", way, m)) {
        const auto from = parse(m[1]);
        expect(from && (m[2] == "droite") == (right > *from), "the way from " + std::string(m[1]));
        expect(from && given && *given == 2 * *from - right && (*given - right == 10 * u || right - *given == 10 * u),
               "the answer is both the other side and a labelled step off");
    }

    // "Après 4,9 vient 5, pas 4,10 : 4 et 12 dixièmes, c'est 5,2."
    static const std::regex after("Après " + number + " vient " + number + ", pas " + number
                                  + "\u00A0: ([0-9]+) et ([0-9]+) [a-zé-]+s?, c'est");
    if (found(line, "Après", after, m)) {
        const std::string whole = m[4];
        const auto before = parse(m[1]);
        expect(before && *before + u == parse(m[2]), std::string(m[2]) + " follows " + std::string(m[1]));
        expect(m[3] == whole + ",1" + std::string(static_cast<std::size_t>(d), '0'), "the whole number way");
        expect(std::stoll(whole) * one + std::stoll(m[5]) * u == right, whole + " and the count make " + rightText);
        expect(written && written->integerPart() == whole && written->fractionPart() == std::string(m[5]),
               "the answer counts on after " + whole);
    }

    // "4,7, c'est 7 dixièmes ; 4,07, c'est 0 dixième et 7 centièmes."
    static const std::regex zeros("^(?:Sans le signe -, )?" + number + ", c'est ([^;]*)\u00A0; " + number + ", c'est ([^.]*)\\.");
    if (found(line, "\u00A0; ", zeros, m)) {
        const auto typed = parse(m[1]);
        expect(typed == given, "the answer is " + std::string(m[1]));
        expect(typed && *typed % one == places(m[2]).value, "the decimal part of " + std::string(m[1]));
        expect(parse(m[3]) == right, "the right value is " + std::string(m[3]));
        everyPlace(m[4]);
    }
    static const std::regex inParts("c'est " + number + " \\(([^)]*)\\)");
    if (found(line, " (", inParts, m))
        everyPlace(m[2]);
    static const std::regex comma("Sans virgule, ([0-9]+) fait ([0-9\u00A0]+) unités?\\. "
                                  "Ici il y a ([0-9]+) unités?(?:,| et) ([^:]*)\u00A0:");
    if (found(line, "Sans virgule", comma, m)) {
        expect(written && written->integerDigits == std::string(m[1]), "the digits typed");
        expect(parse(m[2]) == given, "the digits' value");
        expect(std::stoll(m[3]) * one + places(m[4]).value == right, "the units and places of " + rightText);
    }

    // Values and distances against the whole answer.
    const bool minus = written && written->sign == '-';
    expect((line.rfind("Sans le signe -, ", 0) == 0) == minus, "the sign - is said when typed");
    if (line.find("'est la bonne valeur") != std::string::npos) {
        const std::string fraction = written ? written->fractionPart() : "";
        expect(written && written->integerPart() + (fraction.empty() ? "" : "," + fraction) == rightText,
               "the value typed is " + rightText);
    }
    static const std::regex off("trop (grand|petit)(?:, et il ne tombe pas| de ([0-9\u00A0]+) graduations?| de plus d'un million)");
    if (found(line, "trop ", off, m)) {
        const std::string integer = written ? written->integerPart() : "";
        const std::string fraction = written ? written->fractionPart() : "";
        const bool onGraduation = static_cast<int>(fraction.size()) <= d;
        expect(onGraduation == (line.find("ne tombe pas") == std::string::npos),
               "the number stands on a graduation, or between two");
        if (onGraduation && integer.size() <= 15) {
            const std::uint64_t scaled =
                std::stoull(integer + fraction + std::string(static_cast<std::size_t>(d) - fraction.size(), '0'));
            const bool bigger = scaled > q.target;
            const std::uint64_t gap = bigger ? scaled - q.target : q.target - scaled;
            expect((m[1] == "grand") == bigger, "the way the number is off");
            if (m[2].matched) {
                expect(std::stoull(ungrouped(m[2])) == gap, "the distance is " + std::to_string(gap) + " graduations");
            } else {
                expect(gap > 1000000000000000ULL, "the distance is more than a million billion graduations");
            }
        }
    }
    static const std::regex placedOff("otre point A est ([0-9]+) graduations? trop à (gauche|droite)");
    if (found(line, "point A est", placedOff, m)) {
        const Exact off = std::stoll(m[1]) * u * (m[2] == "droite" ? 1 : -1);
        expect(given && *given - right == off, "point A is " + std::string(m[1]) + " graduations " + std::string(m[2]));
    }
    return wrong;
}

} // namespace claims
