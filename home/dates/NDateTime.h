#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// A date and hour entered in scene data, read as local time.
struct NDateTime {
    int day = 1, month = 1, year = 2000, hour = 0;

    // Seconds since the epoch of year-month-day hour:00:00 local. A day past its month's end
    // (29 February in a common year) stands for the month's last day rather than failing.
    double dt() const;
    // "2026-12-20T18:00", the same on every device whatever its language or region.
    std::string Stamp() const;
    static std::optional<NDateTime> FromStamp(const std::string& stamp);
};

// Keeps its object only between two dates, both bounds included.
class TimeDestroy : public Component {
public:
    NDateTime startTime, endTime;
    static bool Keeps(double now, const NDateTime& start, const NDateTime& end);
    void Start() override;
};

class Label;

// A countdown label to a launch date, shown only from BeginDate to HypeDate.
class TimeHype : public Component {
public:
    NDateTime BeginDate, HypeDate;
    Ref<Label> label;
    float seconds_left = 0;
    int seconds = 0, minutes = 0, hours = 0;

    // The label for x seconds left, and the parts it is made of.
    static std::string Text(double x, int* h = nullptr, int* m = nullptr, int* s = nullptr);

    void Start() override;
    void Step();
    const MethodTable& Methods() const override;
};

}  // namespace bix
