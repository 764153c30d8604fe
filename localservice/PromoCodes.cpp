#include "localservice/PromoCodes.h"

namespace bix::localservice {

const std::vector<PromoCodes::Code>& PromoCodes::All() {
    static const std::vector<Code> codes = {
        {"12-5", 12, "Sorvan", 5, 500, 0, ""},       {"12-velto-5", 12, "velto", 5, 250, 0, "6:2;"},
        {"1-1", 1, "Sorvan", 1, 0, 3600, ""},        {"1-2", 1, "Sorvan", 2, 300, 0, "3:4;8:1;"},
        {"1-3", 1, "Sorvan", 3, 1000, 7200, "6:1;"}, {"2-1", 2, "Sorvan", 1, 0, 0, "0:5;1:5;2:5;"},
    };
    return codes;
}

SqlStatus PromoCodes::Seed(Database& db) {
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
    return r && r->has_value();
}

bool PromoCodes::Use(Database& db, const std::string& code, const std::string& owner, double now) {
    if (!Exists(db, code)) return false;
    auto s = db.Execute("INSERT OR IGNORE INTO code_uses(code, owner, at) VALUES(?,?,?)", {code, owner, now});
    return s && db.changes() == 1;
}

}  // namespace bix::localservice
