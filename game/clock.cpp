#include "clock.h"

#include <chrono>
#include <ctime>

Moment SystemClock::now() const
{
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(since).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {duration_cast<milliseconds>(since).count(), static_cast<int>(local.tm_gmtoff / 60)};
}
