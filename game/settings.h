#pragma once

#include "model/level.h"
#include "model/series.h"
#include "numberwords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What is read aloud: on the pupil's demand (the "Écouter" button and its key), each
// question and correction as it appears, or nothing.
enum class ReadAloud : std::uint8_t { button, automatic, off };

// How a teacher shapes the exercise for a class. The defaults give the plain program.
struct Settings {
    std::array<bool, 3> levels{true, true, true};  // whether levels 1..3 are offered
    QuestionKinds kinds = QuestionKinds::mixed;
    std::string code;                               // series code; empty: a new series each time
    bool quitShown = true;
    bool aids = true;
    // Unset unless the teacher sets it, so that aides=non adds nothing the teacher did not ask
    // for: readAloudMode() decides.
    std::optional<ReadAloud> readAloud;
    NumberReading numberReading = NumberReading::units;

    bool offers(Level level) const { return levels[static_cast<std::size_t>(level) - 1]; }
    // The level when it is the only one offered, else Level::none.
    Level onlyLevel() const;
    // The teacher's choice, else the button with the aids and nothing without them.
    ReadAloud readAloudMode() const;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// A value a teacher may pick for a setting, and what it means to the class.
struct SettingChoice {
    std::string_view value;
    std::string_view caption;
};

// One setting as a teacher types it: its French name, the values it takes, what it does.
struct SettingInfo {
    std::string_view name;
    std::string_view caption;
    std::string_view values;
    std::string_view defaultValue;
    // The values to pick from, the default first; none for a typed value (the code).
    std::span<const SettingChoice> choices;
    // Whether several of the choices may be picked at once, written with commas.
    bool several;
    // False when the value is refused.
    bool (*apply)(Settings& settings, std::string_view value);
};

std::span<const SettingInfo> settingInfos();

// A setting whose default follows another's value: lecture is "bouton" with the aids, "non"
// without. A form showing its first choice as the default writes it out whenever the other
// is changed, so that what the form shows is what the class gets.
struct FollowingDefault {
    std::string_view setting;
    std::string_view follows;
};
inline constexpr FollowingDefault readAloudFollowsAids{"lecture", "aides"};

// The settings that take controls from the window's start: the levels offered, "Quitter".
inline constexpr std::string_view levelsSetting = "niveaux";
inline constexpr std::string_view quitSetting = "quitter";

inline constexpr std::size_t longestCode = 12;
// What a teacher's form says when it keeps only the first longestCode characters of a code
// pasted or typed too long.
std::string codeShortenedLine();
// A code's characters, as a pattern a form can check: ASCII letters and digits. Read aloud or
// copied from the board, a code is the same in either case: it is read in capitals.
inline constexpr std::string_view codePattern = "[A-Za-z0-9]*";

// The desktop's command line: the program, then a setting an option: --name=value.
inline constexpr std::string_view programCommand = "virgolande";
inline constexpr std::string_view optionPrefix = "--";
inline constexpr std::string_view optionSeparator = "=";

// What a setting takes, as a teacher's form says it when a choice cannot be taken.
std::string choicesLine(const SettingInfo& info);

using SettingPairs = std::vector<std::pair<std::string, std::string>>;

// A value or a name longer than this is cut where a refusal quotes it, so that the line
// stays on the screen whatever was pasted.
inline constexpr std::size_t longestQuoted = 20;
// The most characters the line naming several refusals takes: its place on the screen is
// 912 design pixels wide at 14, about 7 a character.
inline constexpr std::size_t longestRefusalsLine = 125;

// Either settings, or what was refused (and then the settings the caller started from).
struct ParsedSettings {
    Settings settings;
    // What the window shows: the refused setting's line, or one line naming every refusal.
    std::string error;
    // Each refusal's full line, naming the setting and what it takes, for the error output.
    std::vector<std::string> lines;
};

// All or nothing: the settings over `base`, or, at the first slip, `base` as it was and
// every slip said. A setting given twice is refused: which one was meant is not guessed.
// Names and values of French words are taken with or without their accents.
ParsedSettings parseSettings(const SettingPairs& pairs, const Settings& base = {});

// Each setting on its own, as a school's file is read: a refused one keeps its default and
// is said, the others apply.
ParsedSettings parseEachSetting(const SettingPairs& pairs);

// The desktop's command line, once the toolkit has its own options: --name=value, and as
// meant -name=value and --name value. Any other word is refused.
ParsedSettings parseCommandLine(const std::vector<std::string>& arguments, const Settings& base = {});

// The pairs of an address's query (what follows '?'), with %XX and '+' decoded.
SettingPairs queryPairs(std::string_view query);

// The seed a series code gives: FNV-1a over its bytes, the same on every machine.
std::uint32_t seriesSeed(std::string_view code);

// What the window shows of the code, so a teacher can read it back.
std::string codeCaption(const Settings& settings);
