#pragma once
// Per-game ranking rows, as every ranking list of the game shows them.
//
// Who uses it: the statistics page's per-game rankings, and any other list of ranked players (the
// tournament card) that wants the same rows. A caller turns what it received into `RankingEntry`
// values (names and looks arrive from other players, so they go through `ShownName` and `SoundLook`
// here), asks `RankingTable::Plan` for the rows, and hands the plan to a `RankingList` (RankingList.h),
// which draws them on `Ranking_persona` rows built from the prefab `RankingList::kRowPrefab`.
//
// Rules of the plan:
// - rows are the ten best scores, best first; equal scores share a place (90, 90, 80 -> 1, 1, 3);
// - a name that is empty, "vacio" or "anonimus" (the service's and the card's words for "no name")
//   shows as "???"; names are plain text, cut to kMaxName characters, never markup;
// - the player's own row is the one with the player's alias and high score; when several match, the
//   one at the player's (ordinal) rank, else the first; only one row is ever the player's;
// - when the player is not among the ten, an eleventh row shows the player with their own position
//   ("-" while unranked), high score and look;
// - medals: places 1, 2 and 3 take colours 0, 1 and 2, every other place colour 3; place 1 is larger.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/AvatarLook.h"

namespace bix {

struct BixGame;

struct RankingEntry {
    int score = 0;
    std::string name;  // already shown-safe (ShownName)
    AvatarLook look;   // already bound-checked (SoundLook)
};

// The player, as the plan needs them.
struct RankingMe {
    std::string alias;
    int highscore = 0;
    int rank_pos = 0;  // 0 or below: not ranked
};

struct RankingRowSpec {
    int position = 0;          // the place shown; 0 for an unranked player's own row
    std::string positionText;  // "1", "14", "-"
    std::string name;
    int score = 0;
    bool own = false;      // green texts and the highlight
    bool ownLook = false;  // the row's mascot copies the player's look
    int medal = 3;         // index into the list's medal colours
    float medalScale = 1;  // 1 for every place but the first
    AvatarLook look;
};

struct RankingPlan {
    std::vector<RankingRowSpec> rows;  // the top rows, then the player's own when not among them
    bool ownAppended = false;
    std::string myPosition;  // the player's place as shown, "" when not known
};

class RankingTable {
public:
    static constexpr size_t kTopRows = 10;
    static constexpr size_t kMaxName = 24;  // characters, not bytes
    static constexpr float kFirstMedalScale = 75.0f / 55.0f;

    // Places for scores given best first: each score shares the place of an equal one before it.
    static std::vector<int> SharedPositions(const std::vector<int>& scoresBestFirst);
    // A name received from the service as the lists show it (see above).
    static std::string ShownName(std::string_view raw);
    // Six look slots received from the service, each moved to one the mascot can draw.
    static AvatarLook SoundLook(
        const std::array<int, 6>& slots);  // body, patch 1, patch 2, hair, head, costume
    static int MedalIndex(int position) { return position >= 1 && position <= 3 ? position - 1 : 3; }

    // The entries a catalogue record holds (its last ranking), names and looks made safe.
    static std::vector<RankingEntry> FromRecord(const BixGame& g);
    // The rows to show. `friends` shows none (friends rankings are not served).
    static RankingPlan Plan(std::vector<RankingEntry> entries, const RankingMe& me, bool friends = false);
};

}  // namespace bix
