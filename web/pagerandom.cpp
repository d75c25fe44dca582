// The published page: its series' chance comes from the clock, and every parameter of its
// address is a teacher's setting.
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
