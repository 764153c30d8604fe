#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/achievements/Logro.h"

namespace bix {

// The numbers of the achievements list, apart from any drawing.
namespace LogrosRules {

struct Reward {
    int zanuis = 0, exp = 0;
    bool operator==(const Reward&) const = default;
};

// Int1, Int2 or Int3 while 0, 1 or 2 tiers are collected; Int3 once all are (the row still shows it).
int Threshold(const Logro& l);
// The tiers the counter has reached, whatever has been collected: 0..3.
int TierReached(const Logro& l);
// Every tier above the collected ones that the counter has reached, summed; a row not yet ready
// shows its next tier alone. Nothing once all three are collected.
Reward Pending(const Logro& l);
// Which of the three trophies the row lights: those whose threshold the counter has reached.
std::array<bool, 3> Trophies(const Logro& l);
// "counter/threshold".
std::string ProgressText(const Logro& l);
// The bar's horizontal scale: full at maxScale, never below 0 nor past full.
float ProgressScale(const Logro& l, float maxScale);
// Achievements of id 0 or more that are ready to collect: the badge's number.
int ReadyCount(const std::vector<Logro>& list);
// The tiers collected over the list, and the most there are (three each).
int CollectedTiers(const std::vector<Logro>& list);
// Where the list scrolls when it opens: the first ready achievement from the second on whose row lies
// below the top; 0 when none does.
float ScrollTarget(const std::vector<Logro>& list, float firstRowY, float rowStep = 334);

}  // namespace LogrosRules
}  // namespace bix
