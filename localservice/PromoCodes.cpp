/*
 * Keeps the product codes in the database and pays each one out at most once per owner. Seed
 * copies the built-in table into promo_codes, and the other methods read that table, so a row
 * there decides what a code pays. Use only records the use, while Redeem records it and hands out
 * zanuis, items and shield inside one transaction. Both rely on the (code, owner) primary key of
 * code_uses: a repeated insert is ignored and changes no row, which is how a second use is
 * noticed.
 */
#include "localservice/PromoCodes.h"

#include <algorithm>

#include "localservice/FormFields.h"
#include "localservice/ItemGrants.h"

namespace bix::localservice {

const std::vector<PromoCodes::Code>& PromoCodes::All() {
    // The company text is more than a label: PartnerCode finds its row by it. A row may leave any
    // reward at zero, and Redeem then skips that part.
    static const std::vector<Code> codes = {
        {"12-5", 12, "Sorvan", 5, 500, 0, ""},
        {"12-velto-5", 12, "velto", 5, 250, 0, "6:2;"},
        {"1-1", 1, "Sorvan", 1, 0, 3600, ""},
        {"1-2", 1, "Sorvan", 2, 300, 0, "3:4;8:1;"},
        {"1-3", 1, "Sorvan", 3, 1000, 7200, "6:1;"},
        {"2-1", 2, "Sorvan", 1, 0, 0, "0:5;1:5;2:5;"},
        // The wardrobe's code-only entries: two costumes, a hat and a face.
        {"3-12", 3, "Sorvan", 12, 0, 0, "6:12;"},
        {"3-18", 3, "Sorvan", 18, 0, 0, "6:18;"},
        {"3-19", 3, "Sorvan", 19, 0, 0, "3:19;"},
        {"3-22", 3, "Sorvan", 22, 0, 0, "5:22;"},
    };
    return codes;
}

SqlStatus PromoCodes::Seed(Database& db) {
    // OR IGNORE makes seeding repeatable, but a code already in the table keeps its old row, so
    // changing a reward above does not reach a database seeded earlier.
    for (const auto& c : All())
        if (auto s = db.Execute(
                "INSERT OR IGNORE INTO promo_codes(code, lote, company, personaje, zanuis, escudo, items) "
                "VALUES(?,?,?,?,?,?,?)",
                {c.code, c.lote, c.company, c.personaje, c.zanuis, c.escudo, c.items});
            !s)
            return s;
    return SqlStatus::Ok();
}

bool PromoCodes::Exists(Database& db, const std::string& code) {
    auto r = db.QueryFirst<int64_t>("SELECT 1 FROM promo_codes WHERE code = ?", {code},
                                    [](const Row& row) { return row.Int64(0); });
    // A failed query also answers false, so callers cannot tell it from an unknown code.
    return r && r->has_value();
}

bool PromoCodes::Use(Database& db, const std::string& code, const std::string& owner, double now) {
    if (!Exists(db, code)) return false;
    auto s = db.Execute("INSERT OR IGNORE INTO code_uses(code, owner, at) VALUES(?,?,?)", {code, owner, now});
    // An ignored insert succeeds with zero changes, so success alone does not prove a first use.
    return s && db.changes() == 1;
}

}  // namespace bix::localservice

namespace bix::localservice {

int PromoCodes::Granted::TotalZanuis() const {
    int z = std::max(0, zanuis);
    // For example, code 1-2 carries 300 zanuis; if one of its items was owned and paid 1000, the
    // total is 1300.
    for (const Item& i : items) z += i.pagado;
    return z;
}

int PromoCodes::OwnedValue(int price) {
    static constexpr int kPrices[] = {500, 1000, 2000, 3500, 8000, 12000};
    if (price <= 1) return kPrices[0];
    if (price >= 6) return kPrices[5];
    return kPrices[price - 1];
}

std::vector<PromoCodes::Granted::Item> PromoCodes::ParseItems(std::string_view text) {
    std::vector<Granted::Item> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        std::string_view part =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // Stepping past the semicolon ends the loop after a trailing one: "3:4;8:1;" gives {3,4}
        // and {8,1} and no empty third part.
        pos = end == std::string_view::npos ? text.size() : end + 1;
        size_t colon = part.find(':');
        if (colon == std::string_view::npos) continue;
        auto tipo = ParseDecimal(part.substr(0, colon));
        auto idx = ParseDecimal(part.substr(colon + 1));
        if (!tipo || !idx || *tipo < 0 || *tipo >= 9 || *idx < 0 || *idx > 100000) continue;
        out.push_back({static_cast<int>(*tipo), static_cast<int>(*idx), 0});
    }
    return out;
}

std::optional<std::string> PromoCodes::PartnerCode(Database& db) {
    auto r = db.QueryFirst<std::string>(
        "SELECT code FROM promo_codes WHERE lower(company) = 'velto' ORDER BY rowid", {},
        [](const Row& row) { return row.Text(0); });
    // The outer result tells whether the query ran and the inner optional whether a row matched;
    // both must hold before the double dereference.
    if (!r || !r->has_value()) return std::nullopt;
    return **r;
}

std::optional<PromoCodes::Granted> PromoCodes::Redeem(Database& db, const std::string& code,
                                                      const std::string& owner, int64_t player, double now) {
    struct Def {
        int64_t zanuis;
        double escudo;
        std::string items;
    };
    std::optional<Granted> out;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto def = db.QueryFirst<Def>("SELECT zanuis, escudo, items FROM promo_codes WHERE code = ?", {code},
                                      [](const Row& r) {
                                          return Def{r.Int64(0), r.Double(1), r.Text(2)};
                                      });
        if (!def) return def.status();
        // Without this check an unknown player could spend the code for nothing, since an UPDATE
        // that matches no row still succeeds.
        auto known = db.QueryFirst<int64_t>("SELECT 1 FROM players WHERE id = ?", {player},
                                            [](const Row& r) { return r.Int64(0); });
        if (!known) return known.status();
        if (!def->has_value() || !known->has_value()) return SqlStatus::Ok();
        // The use is recorded under owner, while the rewards below go to player.
        if (auto e = db.Execute("INSERT OR IGNORE INTO code_uses(code, owner, at) VALUES(?,?,?)",
                                {code, owner, now});
            !e)
            return e;
        if (db.changes() != 1) return SqlStatus::Ok();  // used already
        Granted g;
        g.zanuis = static_cast<int>(std::max<int64_t>(0, (*def)->zanuis));
        g.escudo = std::max(0.0, (*def)->escudo);
        const auto& stocks = WardrobeCatalogue::Stock().lists();
        for (Granted::Item item : ParseItems((*def)->items)) {
            switch (ItemGrants::Grant(db, player, item.tipo, item.idx, "codigo", now)) {
                case ItemGrants::Result::Granted:
                    break;
                case ItemGrants::Result::AlreadyOwned: {
                    const auto& list = stocks[static_cast<size_t>(item.tipo)];
                    // Grant must have recognised the item before this lookup, as the indexes are
                    // not checked again here.
                    item.pagado = OwnedValue(list[static_cast<size_t>(item.idx)].price);
                    break;
                }
                case ItemGrants::Result::Unknown:
                    continue;  // not in this catalogue: nothing granted, nothing shown
                case ItemGrants::Result::Failed:
                    // Failing the transaction also takes back the recorded use, so the code can be
                    // redeemed again.
                    return SqlStatus::Fail(-1, "a code's item was not granted");
            }
            g.items.push_back(item);
        }
        if (int z = g.TotalZanuis(); z > 0)
            if (auto e = db.Execute("UPDATE players SET zanuis = zanuis + ? WHERE id = ?", {z, player}); !e)
                return e;
        if (g.escudo > 0)
            if (auto e = db.Execute("UPDATE players SET shield_until = MAX(shield_until, ?) + ? WHERE id = ?",
                                    {now, g.escudo, player});
                !e)
                return e;
        out = std::move(g);
        return SqlStatus::Ok();
    });
    // Tested apart from out, which may already be filled when the transaction itself fails.
    if (!s) return std::nullopt;
    return out;
}

}  // namespace bix::localservice
