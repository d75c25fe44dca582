// A teacher's settings as the three sources give them: an address's query (decoded here), the
// command line's --name=value options and the system file's name=value lines. Settings that
// are each known, given once and with a value they take are applied; a name given twice, or
// one of no letter, is refused; every refusal is French sentences, the defaults kept; an
// address written from any pairs, every byte as %XX, gives those pairs back.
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

const SettingInfo* infoNamed(std::string_view name)
{
    const auto infos = settingInfos();
    const auto info = std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& s) { return s.name == name; });
    return info == infos.end() ? nullptr : &*info;
}

// Every pair a setting of the table by its very name, given once, with a value it takes.
bool plainlyRight(const SettingPairs& pairs)
{
    return std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        const SettingInfo* info = infoNamed(pair.first);
        Settings fresh;
        return info && info->apply(fresh, pair.second)
               && std::count_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == pair.first; }) == 1;
    });
}

// Some name given twice as typed, or a name of no letter at all.
bool plainlyWrong(const SettingPairs& pairs)
{
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        const bool letter = std::any_of(pair.first.begin(), pair.first.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        });
        return !letter || std::count_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == pair.first; }) > 1;
    });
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
    const bool wellFormed = std::all_of(pairs.begin(), pairs.end(), [](const auto& pair) {
        return fuzz::validUtf8(pair.first) && fuzz::validUtf8(pair.second);
    });

    if (plainlyRight(pairs))
        fuzz::check(parsed.error.empty(), "settings known, once and taken are applied: " + parsed.error);
    if (plainlyWrong(pairs))
        fuzz::check(!parsed.error.empty(), "a name given twice or of no letter is refused");
    fuzz::check(parsed.error.empty() == parsed.lines.empty(), "the window's line and the error output's agree");
    if (!parsed.error.empty()) {
        for (const std::string& line : parsed.lines) {
            fuzz::check(line.starts_with("Réglage") && line.ends_with("."), "a refusal is a French sentence: " + line);
            fuzz::check(!wellFormed || fuzz::validUtf8(line), "the refusal is well-formed UTF-8: " + line);
        }
        fuzz::check(!wellFormed || fuzz::validUtf8(parsed.error), "the window's line is well-formed UTF-8: " + parsed.error);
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
