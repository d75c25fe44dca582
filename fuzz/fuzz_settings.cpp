// A teacher's settings as the three sources give them: an address's query (decoded here), the
// command line's --name=value options and the system file's name=value lines. A setting is
// refused exactly when its last value is refused, or its name unknown, and then with a
// French line naming it, the defaults kept; an address written from any pairs, every byte
// as %XX, gives those pairs back.
#include "fuzzcheck.h"

#include "game/settings.h"

#include <algorithm>
#include <cstdio>

namespace {

enum Source : std::uint8_t { address, commandLine, systemFile, sourceCount };

SettingPairs readPairs(Source source, fuzz::Input& input)
{
    if (source == address)
        return queryPairs(input.rest());
    SettingPairs pairs;
    while (!input.empty()) {
        std::string_view line = input.piece('\n');
        if (source == commandLine) {
            if (!line.starts_with(optionPrefix) || line == "--help")
                continue;
            line.remove_prefix(optionPrefix.size());
        }
        const std::size_t equals = line.find(optionSeparator);
        if (equals == std::string_view::npos)
            pairs.emplace_back(std::string(line), std::string());
        else
            pairs.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return pairs;
}

// The name of the first setting whose last value is refused, by the settings' own table.
std::optional<std::string> firstRefused(const SettingPairs& pairs)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string& name = pairs[i].first;
        const std::string& value = pairs[i].second;
        if (std::any_of(pairs.begin() + static_cast<std::ptrdiff_t>(i) + 1, pairs.end(),
                        [&](const auto& later) { return later.first == name; }))
            continue;
        const auto infos = settingInfos();
        const auto info = std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& s) { return s.name == name; });
        Settings fresh;
        if (info == infos.end() || !info->apply(fresh, value))
            return name;
    }
    return std::nullopt;
}

std::string percentEncoded(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
        out += code;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto source = static_cast<Source>(input.byte() % sourceCount);
    const SettingPairs pairs = readPairs(source, input);
    const ParsedSettings parsed = parseSettings(pairs);
    const std::optional<std::string> refused = firstRefused(pairs);
    const bool wellFormed = std::all_of(pairs.begin(), pairs.end(), [](const auto& pair) {
        return fuzz::validUtf8(pair.first) && fuzz::validUtf8(pair.second);
    });

    fuzz::check(parsed.error.empty() == !refused, "a setting is refused exactly when its last value is: " + parsed.error);
    if (refused) {
        fuzz::check(parsed.error.starts_with("Réglage ") && parsed.error.ends_with("."),
                    "a refusal is a French sentence: " + parsed.error);
        fuzz::check(parsed.error.find(*refused) != std::string::npos, "the refusal names " + *refused + ": " + parsed.error);
        fuzz::check(!wellFormed || fuzz::validUtf8(parsed.error), "the refusal is well-formed UTF-8: " + parsed.error);
        fuzz::check(parsed.settings == Settings{}, "a refusal keeps the defaults");
    } else {
        const Settings& s = parsed.settings;
        fuzz::check(std::count(s.levels.begin(), s.levels.end(), true) >= 1, "some level is offered");
        fuzz::check(s.code.size() <= longestCode, "the code keeps to its length: " + s.code);
        fuzz::check(std::all_of(s.code.begin(), s.code.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }),
                    "the code is read in capitals and digits: " + s.code);
    }

    std::string query;
    for (const auto& [name, value] : pairs)
        query += (query.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
    fuzz::check(queryPairs(query) == pairs, "an address of the pairs, every byte as %XX, gives them back: " + query);
    return 0;
}
