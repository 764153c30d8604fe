/*
 * Gives a player a dated gift, once. Regalo finds the gift by name, checks its dates against the
 * service clock, and then does the claim check, the items, the currency and the claim record in
 * one transaction, so that they stand or fall together. A gift that is unknown, out of its dates
 * or already claimed answers kRefused, while a bad form or a database failure gives the empty
 * reply.
 */
#include "localservice/GiftRequests.h"

#include "localservice/CommaWriter.h"
#include "localservice/ItemGrants.h"
#include "localservice/Players.h"

namespace bix::localservice {

void GiftRequests::Register(FormRouter& router) {
    router.Add("/Presents/regalo", [this](const FormFields& f) { return Regalo(f); });
}

std::string GiftRequests::Regalo(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto name = form.Get("regalo");
    if (!id || !name) return {};
    const double now = ctx_.Now();
    const Gift* gift = Gifts().Find(*name);
    if (!gift || now < gift->start || now > gift->end) return kRefused;
    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto claimed = db.QueryFirst<int64_t>("SELECT 1 FROM gift_claims WHERE player = ? AND gift = ?",
                                              {*id, gift->name}, [](const Row& r) { return r.Int64(0); });
        if (!claimed) return claimed.status();
        if (claimed->has_value()) {
            reply = kRefused;
            return SqlStatus::Ok();
        }
        CommaWriter w;
        int given[2] = {0, 0};
        const std::pair<const std::string*, int> items[2] = {{&gift->market_type, gift->market_idx},
                                                             {&gift->market_type2, gift->market_idx2}};
        // A slot without a known category is skipped and its flag stays 0.
        for (int i = 0; i < 2; ++i) {
            auto code = GiftCatalogue::CategoryCode(*items[i].first);
            if (!code) continue;
            switch (ItemGrants::Grant(db, *id, *code, items[i].second, "regalo " + gift->name, now)) {
                case ItemGrants::Result::Granted:
                    given[i] = 1;
                    break;
                // An item already owned or not known doesn't stop the gift: the currency and
                // shield are still given and the claim is recorded, with 0 in the reply for that
                // item.
                case ItemGrants::Result::AlreadyOwned:
                case ItemGrants::Result::Unknown:
                    break;
                case ItemGrants::Result::Failed:
                    return SqlStatus::Fail(-1, "no se pudo dar el objeto");
            }
        }
        if (auto e =
                db.Execute("UPDATE players SET zanuis = zanuis + ?, shield_until = MAX(shield_until, ?) + ? "
                           "WHERE id = ?",
                           {int64_t{gift->zanuis}, now, int64_t{gift->escudos}, *id});
            !e)
            return e;
        // Read after the update, so the reply carries the balance with the gift included.
        auto balance = db.QueryFirst<int64_t>("SELECT zanuis FROM players WHERE id = ?", {*id},
                                              [](const Row& r) { return r.Int64(0); });
        if (!balance || !balance->has_value())
            return balance ? SqlStatus::Fail(-1, "no player") : balance.status();
        if (auto e =
                db.Execute("INSERT INTO gift_claims(player, gift, at) VALUES(?,?,?)", {*id, gift->name, now});
            !e)
            return e;
        reply = w.Int(**balance).Int(given[0]).Int(given[1]).Int(gift->escudos).str();
        return SqlStatus::Ok();
    });
    return s ? reply : std::string{};
}

}  // namespace bix::localservice
