#include "localservice/ShopRequests.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "localservice/Players.h"
#include "localservice/PromoCodes.h"

namespace bix::localservice {

void ShopRequests::Register(FormRouter& router) {
    router.Add("/Pagos/comprar", [this](const FormFields& f) { return Comprar(f); });
    router.Add("/Codes/CodeCheck", [this](const FormFields& f) { return CodeCheck(f); });
}

// A purchase: the price leaves the stored balance (never below zero, as on the client) and the shield
// seconds are added. A "coste" of -1 marks a free reward: nothing is charged.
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
    bool free = *coste == "-1";
    double now = ctx_.Now();
    auto s = db.InTransaction([&]() -> SqlStatus {
        if (!free)
            if (auto e =
                    db.Execute("UPDATE players SET zanuis = MAX(0, zanuis - ?) WHERE id = ?", {*zanuis, *id});
                !e)
                return e;
        return db.Execute("UPDATE players SET shield_until = MAX(shield_until, ?) + ? WHERE id = ?",
                          {now, *escudo, *id});
    });
    if (!s || !Players::UpdateDevice(db, *id, form)) return {};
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
