// The published page: its series' chance comes from the clock, every parameter of its
// address is a teacher's setting, and a click's moment is the browser's.
#include "pagesetup.h"

#include "model/random.h"

RandomSource& pageRandom()
{
    static RandomEngine random;
    return random;
}

bool buildsOwnParameter(std::string_view)
{
    return false;
}

double pageInputTime(double time)
{
    return time;
}
