#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localservice/WardrobeStock.h"
#include "platform/sql/Database.h"

namespace bix::localservice {

// The product codes the services accept, with what each one pays. The rewards are settled here, from
// this table, when a code is redeemed: the client only shows what the service granted.
class PromoCodes {
public:
    struct Code {
        const char* code;
        int lote;
        const char* company;
        int personaje;
        int zanuis;
        double escudo;
        const char* items;  // "tipo:idx;..." in AvatarCategory codes
    };
    static const std::vector<Code>& All();
    static SqlStatus Seed(Database& db);
    static bool Exists(Database& db, const std::string& code);
    // Marks the code used by `owner`; false when it was used already (or is unknown).
    static bool Use(Database& db, const std::string& code, const std::string& owner, double now);

    // What one redemption granted: the code's zanuis, each item (with the zanuis it paid instead when
    // the player owned it already) and the shield seconds.
    struct Granted {
        struct Item {
            int tipo = 0;
            int idx = 0;
            int pagado = 0;  // 0: the item is the player's now; above 0: owned, paid in zanuis
        };
        int zanuis = 0;  // the code's own zanuis, the items' payments not counted
        std::vector<Item> items;
        double escudo = 0;
        int TotalZanuis() const;
    };
    // Marks the code used by `owner` and grants its rewards to data-service player `player`, all in
    // one transaction: nullopt (nothing used, nothing granted) for an unknown code, an unknown player or
    // a code that owner used already.
    static std::optional<Granted> Redeem(Database& db, const std::string& code, const std::string& owner,
                                         int64_t player, double now);
    // The code of the partner's reward: the first whose company is "velto", any letter case.
    static std::optional<std::string> PartnerCode(Database& db);
    // What an owned item pays when a code grants it again, by its own price tier: tiers 1..6 pay
    // 500, 1000, 2000, 3500, 8000, 12000; a free or code-only item 500, a tier past the table 12000.
    static int OwnedValue(int price);
    // "tipo:idx;..." read into items; an unreadable part is skipped.
    static std::vector<Granted::Item> ParseItems(std::string_view text);
};

}  // namespace bix::localservice
