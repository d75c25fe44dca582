#pragma once

#include "numberwords.h"

#include <string>
#include <string_view>

// What a speech engine is given to say a text the pupil sees: words only, the engine never
// sees a digit nor a sign it would spell or stumble on.
// - Every number written with digits is said by numberWords in the teacher's reading,
//   feminine before the game's feminine nouns ("1 graduation": "une graduation").
// - A word of letters and digits is said sign by sign ("F1": "F un").
// - "…" and "..." end the sentence, « » and quotes are dropped, brackets and dashes become
//   commas, "7 / 10" is "sept sur dix", a question or exclamation mark that ends nothing
//   ("(le bouton ?)") is named, and so are the other signs (+, =, %...).
// - Each line is a sentence of its own, but a line ending with ":" runs on into the next:
//   texts shown apart are said in one go joined with '\n' ("Question 3 sur 10", the
//   instruction, the abscissa).
std::string spokenText(std::string_view shown, NumberReading reading);

// How fast the words are said, of a speech engine's ordinary pace: a little slower, for pupils
// who read slowly.
inline constexpr double speakingPace = 0.9;

// What the pupil typed, as typed: a number in its shortest writing is read as one, anything
// else sign by sign ("4,70": "quatre virgule sept zéro"; "4 a": "quatre espace a"), and an
// empty answer is "rien".
std::string spokenTyped(std::string_view typed, NumberReading reading);

// The line typedCaption shows ("Vous avez écrit : 4,70"), the pupil's part as spokenTyped
// says it, cut where the line is cut.
std::string spokenTypedCaption(std::string_view typed, NumberReading reading);
