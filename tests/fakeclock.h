#pragma once

#include "game/clock.h"

#include <cstdint>

// A clock that moves only when the test moves it.
class FakeClock final : public ClockInterface {
public:
    Moment moment;

    Moment now() const override { return moment; }
    void advance(std::int64_t milliseconds) { moment.milliseconds += milliseconds; }
};
