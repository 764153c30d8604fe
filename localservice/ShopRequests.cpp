#include "localservice/ShopRequests.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "localservice/Players.h"
#include "localservice/PromoCodes.h"
#include "localservice/ShieldDeals.h"

namespace bix::localservice {

void ShopRequests::Register(FormRouter& router) {
    router.Add("/Pagos/comprar", [this](const FormFields& f) { return Comprar(f); });
    router.Add("/Codes/CodeCheck", [this](const FormFields& f) { return CodeCheck(f); });
}

// A purchase: the price leaves the stored balance and the shield seconds are added. It must be a deal
// of the shop's own table at its own price, and the balance must cover it: anything else is refused
// and changes nothing. A "coste" of -1 (a free reward the client claimed for itself) is refused too:
// rewards are granted by the requests that decide them (the bean's prize, a redeemed code).
std::string ShopRequests::Comprar(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto tipo = form.Get("tipo");
    auto escudo = form.Real("escudo");
    auto zanuis = form.Int("zanuis");
    auto coste = form.Get("coste");
    if (!id || !tipo || !escudo || *escudo < 0 || *escudo > 1e8 || !zanuis || *zanuis < 0 ||
        *zanuis > INT32_MAX || !coste)
        return {};
    static const std::vector<ShieldDeal> deals = ShieldDeal::Load();
    if (*coste == "-1" || *tipo != "escudo" || !ShieldDeal::Find(deals, *escudo, static_cast<int>(*zanuis)))
        return {};
    double now = ctx_.Now();
    bool refused = false;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto balance = db.QueryFirst<int64_t>("SELECT zanuis FROM players WHERE id = ?", {*id},
                                              [](const Row& r) { return r.Int64(0); });
        if (!balance) return balance.status();
        if (balance->value_or(0) < *zanuis) {
            refused = true;  // not enough zanuis: nothing is written
            return SqlStatus::Ok();
        }
        if (auto e = db.Execute("UPDATE players SET zanuis = zanuis - ? WHERE id = ?", {*zanuis, *id}); !e)
            return e;
        return db.Execute("UPDATE players SET shield_until = MAX(shield_until, ?) + ? WHERE id = ?",
                          {now, *escudo, *id});
    });
    if (!s || refused || !Players::UpdateDevice(db, *id, form)) return {};
    return "correcto";
}

// "valid" once per player for a known code; anything else for the rest.
std::string ShopRequests::CodeCheck(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto code = form.Get("code");
    if (!id || !code) return {};
    return PromoCodes::Use(db, *code, "user:" + std::to_string(*id), ctx_.Now()) ? "valid" : "no";
}

}  // namespace bix::localservice
