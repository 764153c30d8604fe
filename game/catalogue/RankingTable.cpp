/*
 * Turns a game record's parallel top-ten arrays into entries, and entries plus the player's
 * details into rows ready to draw. FromRecord passes names through ShownName and looks through
 * SoundLook; Plan then sorts, cuts, numbers and marks the entries. Plan cleans the player's alias
 * but not the entries' names, so entries must arrive already cleaned for the two to match. No
 * state is kept between calls.
 */
#include "game/catalogue/RankingTable.h"

#include <algorithm>

#include "core/catalogue/BixGame.h"

namespace bix {

// Each score is compared only with its neighbour, so equal scores must stand together: 70, 50, 50,
// 20 gives 1, 2, 2, 4.
std::vector<int> RankingTable::SharedPositions(const std::vector<int>& scores) {
    std::vector<int> out;
    out.reserve(scores.size());
    for (size_t k = 0; k < scores.size(); ++k)
        out.push_back(k > 0 && scores[k] == scores[k - 1] ? out.back() : static_cast<int>(k) + 1);
    return out;
}

// Characters are counted by their first UTF-8 byte; continuation bytes (10xxxxxx) add none. Spaces
// are trimmed after the cut, so leading ones use up part of the limit.
std::string RankingTable::ShownName(std::string_view raw) {
    std::string name;
    name.reserve(raw.size());
    size_t chars = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c < 0x20 || c == 0x7F) continue;  // line breaks, tabs and other control bytes
        const bool starts = (c & 0xC0) != 0x80;
        // Stopping only where a new character starts keeps the last one whole, with all its bytes.
        if (starts && chars == kMaxName) break;
        if (starts) ++chars;
        name += static_cast<char>(c);
    }
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "???";
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name == "vacio" || name == "anonimus") return "???";
    return name;
}

// The slots are told apart only by their order, which must match the list FromRecord builds.
AvatarLook RankingTable::SoundLook(const std::array<int, 6>& s) {
    AvatarLook look;  // a ranking row carries six slots; clothing, accessory and island stay empty
    look.av_body = s[0];
    look.av_patch1 = s[1];
    look.av_patch2 = s[2];
    look.av_hair = s[3];
    look.av_head = s[4];
    look.av_costume = s[5];
    return LookLimits::Stock().Sound(look);
}

std::vector<RankingEntry> RankingTable::FromRecord(const BixGame& g) {
    size_t n = g.topTenSize();
    for (size_t len : {g.top10_scores.size(), g.top10_av_color_cuerpo.size(), g.top10_av_color_mancha1.size(),
                       g.top10_av_color_mancha2.size(), g.top10_av_pelo.size(), g.top10_av_cabeza.size(),
                       g.top10_av_disfraz.size()})
        n = std::min(n, len);  // arrays that disagree give only the rows they all have
    std::vector<RankingEntry> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(
            {g.top10_scores[i], ShownName(g.top10_names[i]),
             SoundLook({g.top10_av_color_cuerpo[i], g.top10_av_color_mancha1[i], g.top10_av_color_mancha2[i],
                        g.top10_av_pelo[i], g.top10_av_cabeza[i], g.top10_av_disfraz[i]})});
    return out;
}

RankingPlan RankingTable::Plan(std::vector<RankingEntry> entries, const RankingMe& me, bool friends) {
    RankingPlan plan;
    if (friends) return plan;
    // The service sends the best first; a list that does not is put in order, ties keeping theirs.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.score > b.score; });
    // Cut only after sorting, so the best ten remain even when the list came unordered.
    if (entries.size() > kTopRows) entries.resize(kTopRows);
    std::vector<int> scores;
    for (const auto& e : entries) scores.push_back(e.score);
    const std::vector<int> places = SharedPositions(scores);

    const std::string alias = ShownName(me.alias);
    int own = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Name and score must both match. With matches at indexes 2 and 3, a rank_pos of 4 picks
        // index 3; a rank_pos of 9 fits neither, so index 2 stays.
        if (entries[i].name != alias || entries[i].score != me.highscore) continue;
        if (own < 0) own = static_cast<int>(i);
        if (static_cast<int>(i) + 1 == me.rank_pos) {  // the service ranks ties by who came first
            own = static_cast<int>(i);
            break;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        RankingRowSpec r;
        r.position = places[i];
        r.positionText = std::to_string(places[i]);
        r.name = entries[i].name;
        r.score = entries[i].score;
        r.own = static_cast<int>(i) == own;
        r.medal = MedalIndex(places[i]);
        // Goes by place, not by row, so everyone tied for first gets the larger medal.
        r.medalScale = places[i] == 1 ? kFirstMedalScale : 1.0f;
        r.look = entries[i].look;
        if (r.own) plan.myPosition = r.positionText;
        plan.rows.push_back(std::move(r));
    }
    // A rank of 14 gives position 14 and "14"; a rank of 0 gives 0 and "-", and myPosition stays
    // empty. The medal is colour 3 whatever the rank, and `look` keeps its defaults because
    // ownLook makes the list use the player's own.
    if (own < 0) {
        RankingRowSpec r;
        r.position = std::max(me.rank_pos, 0);
        r.positionText = me.rank_pos > 0 ? std::to_string(me.rank_pos) : "-";
        r.name = alias;
        r.score = me.highscore;
        r.own = true;
        r.ownLook = true;
        r.medal = MedalIndex(-1);
        r.medalScale = 1.0f;
        if (me.rank_pos > 0) plan.myPosition = r.positionText;
        plan.rows.push_back(std::move(r));
        plan.ownAppended = true;
    }
    return plan;
}

}  // namespace bix
