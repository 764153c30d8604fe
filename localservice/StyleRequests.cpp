#include "localservice/StyleRequests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"
#include "localservice/WardrobeStock.h"
#include "platform/sql/Transaction.h"

namespace bix::localservice {
namespace {

bool IsCategory(std::optional<int64_t> t) {
    return t && *t >= 0 && *t < StyleRequests::kCategories;
}

}  // namespace

void StyleRequests::Register(FormRouter& router) {
    router.Add("/Bixstyle/iventario", [this](const FormFields& f) { return Inventario(f); });
    router.Add("/Bixstyle/compravatar", [this](const FormFields& f) { return CompraAvatar(f); });
    router.Add("/Bixstyle/updateavatar", [this](const FormFields& f) { return UpdateAvatar(f); });
    router.Add("/Presents/cosecha", [this](const FormFields& f) { return Cosecha(f); });
}

// The owned positions, each followed by ","; "vacio" when none.
std::string StyleRequests::Inventario(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto tipo = form.Int("tipo");
    if (!id || !IsCategory(tipo)) return {};
    auto owned =
        db.Query<int64_t>("SELECT objeto FROM inventory WHERE player = ? AND tipo = ? ORDER BY objeto",
                          {*id, *tipo}, [](const Row& r) { return r.Int64(0); });
    if (!owned) return {};
    if (owned->empty()) return Players::kPlaceholder;
    CommaWriter w;
    for (int64_t o : *owned) w.Int(o);
    w.Empty();
    return w.str();
}

// A purchase at the wardrobe's own price. The client's "zanuis" must be the price the catalogue sets
// for that entry (a client with a stale price is refused rather than charged something it did not
// show), the stored balance must cover it, and the entry must be on sale: a code-only, unoffered,
// unknown or already owned entry is refused. A zero price buys only what the catalogue gives free;
// prizes are given by the service itself (ItemGrants), never by a client asking at price 0. The reply
// is the new balance.
std::string StyleRequests::CompraAvatar(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto tipo = form.Int("tipo");
    auto objeto = form.Int("objeto");
    auto zanuis = form.Int("zanuis");
    if (!id || !IsCategory(tipo) || !objeto || *objeto < 0 || *objeto > 100000 || !zanuis || *zanuis < 0 ||
        *zanuis > INT32_MAX)
        return {};
    const WardrobeCatalogue::Offer offer =
        WardrobeCatalogue::Stock().Find(static_cast<int>(*tipo), static_cast<int>(*objeto));
    const bool onSale =
        offer.sale == WardrobeCatalogue::Sale::Priced || offer.sale == WardrobeCatalogue::Sale::Free;
    if (!onSale || offer.zanuis != *zanuis) return kRefused;
    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto owned =
            db.QueryFirst<int64_t>("SELECT 1 FROM inventory WHERE player = ? AND tipo = ? AND objeto = ?",
                                   {*id, *tipo, *objeto}, [](const Row& r) { return r.Int64(0); });
        if (!owned) return owned.status();
        auto balance = db.QueryFirst<int64_t>("SELECT zanuis FROM players WHERE id = ?", {*id},
                                              [](const Row& r) { return r.Int64(0); });
        if (!balance || !balance->has_value())
            return balance ? SqlStatus::Fail(-1, "no player") : balance.status();
        if (owned->has_value() || **balance < offer.zanuis) {
            reply = kRefused;
            return SqlStatus::Ok();
        }
        int64_t left = **balance - offer.zanuis;
        if (auto e = db.Execute("INSERT INTO inventory(player, tipo, objeto, precio, at) VALUES(?,?,?,?,?)",
                                {*id, *tipo, *objeto, int64_t{offer.zanuis}, ctx_.Now()});
            !e)
            return e;
        if (auto e = db.Execute("UPDATE players SET zanuis = ? WHERE id = ?", {left, *id}); !e) return e;
        reply = std::to_string(left);
        return SqlStatus::Ok();
    });
    return s ? reply : std::string{};
}

std::string StyleRequests::UpdateAvatar(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto partes = form.Get("partes");
    if (!id || !partes) return {};
    std::array<int64_t, 9> look{};
    size_t n = 0, pos = 0;
    std::string_view text(*partes);
    for (;;) {
        size_t comma = text.find(',', pos);
        auto v = ParseDecimal(
            text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (!v || n == look.size() || *v < -1 || *v > 100000) return {};
        look[n++] = *v;
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    if (n != look.size()) return {};
    auto s = db.Execute(
        "UPDATE players SET av0 = ?, av1 = ?, av2 = ?, av3 = ?, av4 = ?, av5 = ?, av6 = ?, av7 = ?, av8 = ? "
        "WHERE id = ?",
        {look[0], look[1], look[2], look[3], look[4], look[5], look[6], look[7], look[8], *id});
    return s ? "correcto" : "";
}

// consulta 0 reads "seconds left,value + 1" ("0,0": no bean), 1 plants the bean "semilla" - 1 (the tier
// drawn by "/Presents/tirada"), 2 harvests it once its prize is drawn.
std::string StyleRequests::Cosecha(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "user");
    auto consulta = form.Int("consulta");
    if (!id || !consulta) return {};
    double now = ctx_.Now();
    struct Bean {
        int64_t valor;
        double ripe;
    };
    auto bean =
        db.QueryFirst<Bean>("SELECT valor, ripe_at FROM beans WHERE player = ?", {*id}, [](const Row& r) {
            return Bean{r.Int64(0), r.Double(1)};
        });
    if (!bean) return {};

    if (*consulta == 0) {
        if (!bean->has_value()) return "0,0";
        double left = std::max(0.0, std::ceil((*bean)->ripe - now - 1e-6));
        // A first field of one character reads as "no bean" on the client, so a ripe or nearly ripe
        // bean is written with a decimal.
        std::string secs = std::to_string(static_cast<int64_t>(left)) + (left >= 10 ? "" : ".0");
        return secs + "," + std::to_string((*bean)->valor + 1);
    }
    if (*consulta == 1) {
        auto semilla = form.Int("semilla");
        if (!semilla || *semilla < 0 || *semilla > 100) return {};
        if (*semilla == 0) return db.Execute("DELETE FROM beans WHERE player = ?", {*id}) ? "correcto" : "";
        int64_t valor = *semilla - 1;
        if (bean->has_value())
            return (*bean)->valor == valor ? "correcto" : "";  // stored again: keeps its time
        // Only the tier the roulette drew here is planted: a client cannot name a gold bean itself.
        std::string reply;
        auto s = db.InTransaction([&]() -> SqlStatus {
            auto drawn = db.QueryFirst<int64_t>("SELECT valor FROM bean_draws WHERE player = ?", {*id},
                                                [](const Row& r) { return r.Int64(0); });
            if (!drawn) return drawn.status();
            if (!drawn->has_value() || **drawn != valor) return SqlStatus::Ok();
            if (auto e = db.Execute("INSERT INTO beans(player, valor, ripe_at) VALUES(?,?,?)",
                                    {*id, valor, now + static_cast<double>(valor + 1) * kBeanStep});
                !e)
                return e;
            if (auto e = db.Execute("DELETE FROM bean_draws WHERE player = ?", {*id}); !e) return e;
            reply = "correcto";
            return SqlStatus::Ok();
        });
        return s ? reply : std::string{};
    }
    if (*consulta == 2) {  // the harvest, once the bean's prize is drawn (and granted) on the service
        std::string reply;
        auto s = db.InTransaction([&]() -> SqlStatus {
            reply = "correcto";
            if (!bean->has_value()) return SqlStatus::Ok();  // harvested already: a repeat after a lost reply
            auto prize = db.QueryFirst<int64_t>("SELECT 1 FROM bean_prizes WHERE player = ?", {*id},
                                                [](const Row& r) { return r.Int64(0); });
            if (!prize) return prize.status();
            if (!prize->has_value()) {
                // A ripe bean is never thrown away before its prize; a growing one may be dropped.
                if ((*bean)->ripe <= now + 1) reply.clear();
                return reply.empty() ? SqlStatus::Ok()
                                     : db.Execute("DELETE FROM beans WHERE player = ?", {*id});
            }
            if (auto e = db.Execute("UPDATE players SET beans_collected = beans_collected + 1 WHERE id = ?",
                                    {*id});
                !e)
                return e;
            if (auto e = db.Execute("DELETE FROM bean_prizes WHERE player = ?", {*id}); !e) return e;
            return db.Execute("DELETE FROM beans WHERE player = ?", {*id});
        });
        return s ? reply : std::string{};
    }
    return {};
}

}  // namespace bix::localservice
