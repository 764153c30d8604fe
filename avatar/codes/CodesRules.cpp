/*
 * Pure rules on text and grants, with no state kept between calls. A typed code goes through Clean
 * before IsPartner compares it, and a granted reward goes through Cards, whose list is then cut
 * into pages by PageSize. ShieldLabel words the time on a shield card.
 */
#include "avatar/codes/CodesRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bix {

std::string CodesRules::Clean(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') out.push_back(c);
    return out;
}

bool CodesRules::IsPartner(std::string_view code, std::string_view partner) {
    // An empty partner matches nothing, not even an empty code.
    if (partner.empty() || code.size() != partner.size()) return false;
    for (size_t i = 0; i < code.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(code[i])) !=
            std::toupper(static_cast<unsigned char>(partner[i])))
            return false;
    return true;
}

// Cards are first collected as they arrive, then picked kind by kind, which keeps arrival order
// within a kind. A grant of 50 zanuis, an item of tipo 3 and one of tipo 6 shows as costume, item,
// zanuis.
std::vector<CodesRules::Card> CodesRules::Cards(const CodeGrant& g) {
    std::vector<Card> arrived;
    if (g.zanuis > 0) {
        Card z;
        z.kind = Card::Kind::Zanuis;
        z.zanuis = g.zanuis;
        arrived.push_back(z);
    }
    for (const CodeGrant::Item& i : g.items) {
        Card c;
        c.kind = i.tipo == 6 ? Card::Kind::Costume : i.tipo == 8 ? Card::Kind::Island : Card::Kind::Item;
        c.avatarType = i.tipo;
        c.idx = i.idx;
        c.flip = i.pagado > 0;
        c.zanuis = i.pagado;
        arrived.push_back(c);
    }
    if (g.escudo > 0) {
        Card s;
        s.kind = Card::Kind::Shield;
        s.seconds = g.escudo;
        arrived.push_back(s);
    }
    std::vector<Card> out;
    for (Card::Kind k :
         {Card::Kind::Costume, Card::Kind::Island, Card::Kind::Item, Card::Kind::Zanuis, Card::Kind::Shield})
        for (const Card& c : arrived)
            if (c.kind == k) out.push_back(c);
    return out;
}

std::string CodesRules::ShieldLabel(double seconds) {
    // Rounded to the nearest minute before the split: 5400 seconds is 90 minutes, so "1 h 30 min",
    // and 3599 seconds already reads "1 h".
    const long long minutes = static_cast<long long>(std::llround(std::max(0.0, seconds) / 60));
    const long long h = minutes / 60, m = minutes % 60;
    if (h == 0) return std::to_string(m) + " min";
    return std::to_string(h) + " h" + (m ? " " + std::to_string(m) + " min" : "");
}

int CodesRules::PageSize(int total, int first, int slots) {
    // Seven cards from index 6 with three slots leave one to show.
    return std::clamp(total - first, 0, std::max(0, slots));
}

}  // namespace bix
