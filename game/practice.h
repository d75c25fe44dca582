#pragma once

#include "diagnosis.h"

#include "model/level.h"
#include "model/series.h"

#include <span>
#include <string_view>
#include <vector>

class RandomSource;

// What the final message offers after a series with a diagnosed mistake.
inline constexpr std::string_view practiceOffer = "S'entraîner sur mes erreurs";
inline constexpr int practiceQuestions = 5;

// Whether a pupil holding the idea may show it on this question: a reading for the ideas
// of writing (a zero inside the decimal part for a zero moved, a whole number between the
// first labelled tick and A for a decimal part counted on), a count from the labelled tick
// nearest A that lands on the line for a placing.
bool showsIdea(Idea idea, const Question& q, Level level);

// A short series at the level aimed at the ideas a pupil's answers showed, the most frequent
// first and then in turn: each question is drawn as a series' are (kind, shift, then first
// major and target, redrawn until the idea can show on it and its target is new, none of
// `played` either). Empty when no idea showed. Nothing of the pupil is kept: the same ideas
// and the same draws give the same questions on every machine (a coded series passes
// RandomEngine(seriesSeed(code))).
std::vector<Question> makePractice(Level level, QuestionKinds kinds, const IdeaCounts& ideas,
                                   std::span<const Question> played, RandomSource& random);
