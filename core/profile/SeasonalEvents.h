#pragma once
#include <string>
#include <vector>

#include "core/profile/SeasonalDates.h"
#include "platform/core/Component.h"

namespace bix {

// The seasonal periods, in priority order, on the profile's persistent object.
class SeasonalEvents : public Component {
public:
    static constexpr const char* kPath = "data/seasonal.json";
    explicit SeasonalEvents(std::vector<SeasonalDates> periods = {})
        : eventosEstacionales(std::move(periods)) {}

    std::vector<SeasonalDates> eventosEstacionales;

    // The first period that contains today (local date), or null.
    const SeasonalDates* getCurrentEvent() const;
    const SeasonalDates* EventOn(int year, int month, int day) const;
    static bool DentroFechas(const SeasonalDates* evento);

    static std::vector<SeasonalDates> Load(const std::string& resourcePath = kPath);
    static std::vector<SeasonalDates> Parse(const std::string& json, const std::string& origin);
};

}  // namespace bix
