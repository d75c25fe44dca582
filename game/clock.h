#pragma once

#include <cstdint>

// A moment as the series report needs it: milliseconds since 1970-01-01 UTC and the
// offset of the machine's local time then, so that dates read as on the classroom's clock.
struct Moment {
    std::int64_t milliseconds = 0;
    int utcOffsetMinutes = 0;

    friend bool operator==(const Moment&, const Moment&) = default;
};

// Where the game reads the time; the tests give it a clock they move by hand.
class ClockInterface {
public:
    virtual ~ClockInterface() = default;
    virtual Moment now() const = 0;
};

// The machine's clock (the browser's, once compiled for the page).
class SystemClock final : public ClockInterface {
public:
    Moment now() const override;
};
