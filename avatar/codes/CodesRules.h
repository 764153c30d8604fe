#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/backend/CodeGrant.h"

namespace bix {

// The promo codes' rules apart from their screen: cleaning what was typed, telling the partner code,
// and turning what the service granted into the reveal's cards.
struct CodesRules {
    static constexpr std::string_view kPartnerSetting = "partner-code";
    static constexpr std::string_view kPartnerDefault = "tornavi";

    // The typed text without tabs, line feeds, carriage returns and spaces.
    static std::string Clean(std::string_view typed);
    // Whether a cleaned code is the partner's (any letter case).
    static bool IsPartner(std::string_view code, std::string_view partner);

    // One card of the reveal.
    struct Card {
        enum class Kind { Costume = 0, Island = 1, Item = 2, Zanuis = 3, Shield = 5 } kind = Kind::Zanuis;
        int avatarType = -1;  // AvatarCategory code of an item
        int idx = -1;
        int zanuis = 0;     // a zanuis card's amount, or what an owned item paid
        bool flip = false;  // owned already: turns into its zanuis
        double seconds = 0;
    };
    // The cards in showing order: costumes, islands, other items, zanuis, shield; arrival order within
    // a kind. Owned items keep their card and flip to what they paid.
    static std::vector<Card> Cards(const CodeGrant& g);
    // A shield card's label: whole hours ("1 h"), or minutes under an hour ("30 min").
    static std::string ShieldLabel(double seconds);
    // A page of `slots` cards from `first`: how many show.
    static int PageSize(int total, int first, int slots);
};

}  // namespace bix
