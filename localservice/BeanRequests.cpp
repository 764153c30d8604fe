/*
 * Answers the bean requests with short text. Each runs in one database transaction that looks for
 * a stored answer before the dice are used: the tier request keeps its draw in bean_draws, the
 * prize request reads the planted bean, draws, grants and keeps the result in bean_prizes. Both
 * share one dice object, seeded at construction. A player that cannot be resolved or a failed
 * transaction gives an empty reply.
 */
#include "localservice/BeanRequests.h"

#include <random>

#include "localservice/ItemGrants.h"
#include "localservice/Players.h"

namespace bix::localservice {
namespace {

uint64_t SeedOf(const LocalServiceOptions& o) {
    // A non-zero configured seed makes the sequence of draws repeatable; zero means a fresh seed
    // at each start.
    if (o.prizeSeed) return o.prizeSeed;
    std::random_device rd;
    // The cast comes before the shift because moving a 32-bit value by 32 places is undefined.
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

BeanRequests::BeanRequests(ServiceContext& ctx) : ctx_(ctx), dice_(SeedOf(ctx.options())) {}

void BeanRequests::Register(FormRouter& router) {
    router.Add("/Presents/tirada", [this](const FormFields& f) { return Tirada(f); });
    router.Add("/Presents/premio", [this](const FormFields& f) { return Premio(f); });
}

std::string BeanRequests::Tirada(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "user");
    if (!id) return {};
    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto planted = db.QueryFirst<int64_t>("SELECT 1 FROM beans WHERE player = ?", {*id},
                                              [](const Row& r) { return r.Int64(0); });
        // Two layers are tested here: a false outer result is a database error, while an empty
        // inner value only means no row.
        if (!planted) return planted.status();
        if (planted->has_value()) {
            reply = "plantada";
            return SqlStatus::Ok();
        }
        auto drawn = db.QueryFirst<int64_t>("SELECT valor FROM bean_draws WHERE player = ?", {*id},
                                            [](const Row& r) { return r.Int64(0); });
        if (!drawn) return drawn.status();
        // A stored tier wins and the dice are rolled only when there is none, so a stored 3
        // answers "3" however often it is asked.
        int64_t tier = drawn->has_value() ? **drawn : BeanRules::TierFromRoll(dice_.Below(100));
        if (!drawn->has_value())
            if (auto e = db.Execute("INSERT INTO bean_draws(player, valor, at) VALUES(?,?,?)",
                                    {*id, tier, ctx_.Now()});
                !e)
                return e;
        reply = std::to_string(tier);
        return SqlStatus::Ok();
    });
    // The reply is set before the transaction ends, so it is dropped here if the draw could not be
    // kept.
    return s ? reply : std::string{};
}

std::string BeanRequests::Premio(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "user");
    if (!id) return {};
    const double now = ctx_.Now();
    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        struct Bean {
            int64_t valor;
            double ripe;
        };
        auto bean =
            db.QueryFirst<Bean>("SELECT valor, ripe_at FROM beans WHERE player = ?", {*id}, [](const Row& r) {
                return Bean{r.Int64(0), r.Double(1)};
            });
        if (!bean) return bean.status();
        if (!bean->has_value()) {
            reply = "nada";
            return SqlStatus::Ok();
        }
        auto kept = db.QueryFirst<std::string>("SELECT reply FROM bean_prizes WHERE player = ?", {*id},
                                               [](const Row& r) { return r.Text(0); });
        if (!kept) return kept.status();
        if (kept->has_value()) {
            // The stored text has no prefix, which lets the same prize follow "nuevo," the first
            // time and "repetido," later.
            reply = "repetido," + **kept;
            return SqlStatus::Ok();
        }
        // The client counts down from the service's own figure; a second of slack covers its rounding.
        if ((*bean)->ripe > now + 1) {
            // With now at 1000, a bean ripe at 1001 opens and one ripe at 1001.5 is still green.
            reply = "verde";
            return SqlStatus::Ok();
        }
        // The inventory is read once, so the draw can test many candidates through has without a
        // query for each.
        auto owned = db.Query<std::pair<int64_t, int64_t>>(
            "SELECT tipo, objeto FROM inventory WHERE player = ?", {*id},
            [](const Row& r) { return std::make_pair(r.Int64(0), r.Int64(1)); });
        if (!owned) return owned.status();
        auto has = [&](int tipo, int idx) {
            for (const auto& [t, o] : *owned)
                if (t == tipo && o == idx) return true;
            return false;
        };
        const BeanPrize prize =
            DrawBeanPrize(static_cast<int>((*bean)->valor), WardrobeCatalogue::Stock().lists(), has, dice_);
        if (prize.kind == BeanPrize::Kind::None) return SqlStatus::Fail(-1, "no prize for that bean");
        if (prize.kind == BeanPrize::Kind::Item) {
            // The draw picks only unowned entries of the catalogue: anything else is no grant.
            if (ItemGrants::Grant(db, *id, prize.tipo, prize.idx, "habichuela", now) !=
                ItemGrants::Result::Granted)
                return SqlStatus::Fail(-1, "the bean's item was not granted");
        } else if (auto e =
                       db.Execute("UPDATE players SET zanuis = zanuis + ? WHERE id = ?", {prize.zanuis, *id});
                   !e) {
            return e;
        }
        // This row belongs to the same transaction as the grant: if it cannot be written the grant
        // must not stand either, or the next request would pay a second prize.
        if (auto e = db.Execute("INSERT INTO bean_prizes(player, valor, reply, at) VALUES(?,?,?,?)",
                                {*id, (*bean)->valor, prize.Text(), now});
            !e)
            return e;
        reply = "nuevo," + prize.Text();
        return SqlStatus::Ok();
    });
    return s ? reply : std::string{};
}

}  // namespace bix::localservice
