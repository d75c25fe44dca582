#pragma once

#include "diagnosis.h"

#include "model/level.h"
#include "model/series.h"

#include <string>

// The sentence that names a wrong answer's probable idea (two where one answer fits both),
// from the diagnosis; for a reading it ends on the right value, for a placing on where it
// stands. Empty when the answer shows no idea.
std::string ideaSentence(const Diagnosis& d, const Question& q, Level level, bool placing);
