#pragma once
#include <optional>
#include <string_view>

namespace bix {

// The moment a run's clock starts at, from the command line: epoch seconds ("1781179200") or a UTC
// date with an optional hour ("2026-06-11", "2026-06-11T12:00:00Z"). Nothing for anything else, and
// for a day that is not in its month (no 29 February in a common year), so a typo never starts a
// scenario at some other date.
std::optional<double> ParseStartClock(std::string_view text);

}  // namespace bix
