/*
 * Answers form posts about a player's own row in the players table, with replies built mostly as
 * comma-separated text. Register ties each path to a handler, and the handlers share the database,
 * options and clock held by the service context. A typical handler reads the player id and its
 * fields, checks their ranges, runs its statements and replies with the resulting value. Bad input
 * and failed queries are answered with an empty string. QueryFirst results have two layers: the
 * outer one is empty when the query failed, the inner one when no row matched.
 */
#include "localservice/UserDataRequests.h"

#include <algorithm>
#include <cmath>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"
#include "localservice/SecretHash.h"

namespace bix::localservice {

// The handlers capture this, so this object must outlive any dispatch through the router.
void UserDataRequests::Register(FormRouter& router) {
    router.Add("/AppStatus/vm2", [this](const FormFields& f) { return AppStatus(f); });
    router.Add("/UserData/create", [this](const FormFields& f) { return Create(f); });
    router.Add("/UserData/firstdata", [this](const FormFields& f) { return FirstData(f); });
    router.Add("/UserData/exp", [this](const FormFields& f) { return Exp(f); });
    router.Add("/UserData/actualizarMonedero", [this](const FormFields& f) { return ActualizarMonedero(f); });
    router.Add("/UserData/actualizarEscudo", [this](const FormFields& f) { return ActualizarEscudo(f); });
    router.Add("/Bubbles/datos", [this](const FormFields& f) { return BubblesDatos(f); });
}

std::string UserDataRequests::AppStatus(const FormFields&) {
    return CommaWriter().Text(ctx_.options().maintenance).Text(ctx_.options().requiredVersion).str();
}

// The table stores the moment a shield ends, not its length, so the seconds left are worked out at
// each reply. An ended shield gives 0, never a negative number, and the rest is rounded to
// milliseconds: with 1.23457 seconds left the result is 1.235.
double UserDataRequests::ShieldLeft(double until) const {
    double left = std::max(0.0, until - ctx_.Now());
    return std::round(left * 1000) / 1000;
}

// Both creation forms: the anonymous one (placeholders everywhere) and the e-mail one, which has no
// gender, profession or studies. Missing profile fields take the placeholders.
std::string UserDataRequests::Create(const FormFields& form) {
    auto nombre = form.Get("nombre");
    auto mail = form.Get("mail");
    auto pass = form.Get("pass");
    if (!nombre || !mail || !pass) return {};
    // The limit covers every posted field, including ones not stored below, and one value over 200
    // bytes refuses the whole creation rather than being cut.
    for (const auto& [name, value] : form.fields())
        if (value.size() > kMaxText) return {};
    Database& db = ctx_.db();

    // The same creation sent again (its reply was lost to a crash or the network): the same account.
    auto creation = form.Get("creacion");
    if (creation && !creation->empty()) {
        auto known = db.QueryFirst<int64_t>("SELECT id FROM players WHERE creation_key = ?", {*creation},
                                            [](const Row& r) { return r.Int64(0); });
        // A failed lookup must stop here. Taking it for "not found" would let a resent creation go
        // on to insert a second account.
        if (!known) return {};
        if (known->has_value()) return CommaWriter().Int(**known).str();
    }

    // An empty mail and the placeholder both mean an anonymous account. It skips the uniqueness
    // check and stores NULL, so any number of such accounts can exist side by side.
    bool hasMail = !mail->empty() && *mail != Players::kPlaceholder;
    std::optional<std::string> mailKey;
    if (hasMail) {
        mailKey = Players::MailKey(*mail);
        auto taken = db.QueryFirst<int64_t>("SELECT id FROM players WHERE mail_key = ?", {*mailKey},
                                            [](const Row& r) { return r.Int64(0); });
        if (!taken) return {};
        // This refusal has its own text, unlike the empty reply of the other failures, so the
        // caller can tell a used mail from an error.
        if (taken->has_value()) return kMailTaken;
    }
    // Stays unset for an empty or placeholder password, which stores NULL instead of the hash of a
    // placeholder. An empty hash counts as a failure and stops the creation before anything is
    // inserted.
    std::optional<std::string> passHash;
    if (!pass->empty() && *pass != Players::kPlaceholder) {
        passHash = SecretHash::Make(*pass, ctx_.options().passwordIterations);
        if (passHash->empty()) return {};
    }
    // The values follow the column list by position, so a column added to one must be added at the
    // same place in the other. A creation without a key stores NULL, which the lookup by
    // creation_key can never match.
    auto s = db.Execute(
        "INSERT INTO players(nombre, edad, pais, sexo, profesion, estudios, mail, mail_key, pass_hash, tipo, "
        "app, "
        "face_id, creation_key, created_at) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {*nombre, form.Get("edad").value_or("1/1/1753"), form.Get("pais").value_or("-1"),
         form.Get("sexo").value_or(Players::kPlaceholder), form.Get("profesion").value_or("-1"),
         form.Get("estudios").value_or("-1"), SqlValue(mailKey), SqlValue(mailKey), SqlValue(passHash),
         form.Get("tipo").value_or("adulto"), form.Int("app").value_or(2), form.Get("faceId").value_or("-1"),
         creation && !creation->empty() ? SqlValue(*creation) : SqlValue(), ctx_.Now()});
    if (!s) return {};
    // Read straight after the insert, since a later insert on the same connection would change it;
    // UpdateDevice needs it to find the new row.
    int64_t id = db.lastInsertRowId();
    if (!Players::UpdateDevice(db, id, form)) return {};
    return CommaWriter().Int(id).str();
}

// id, zanuis, the nine look slots, the social-login mark, shield seconds left.
std::string UserDataRequests::FirstData(const FormFields& form) {
    auto id = form.Int("idUser");
    if (!id) return {};
    struct Row13 {
        int64_t zanuis;
        std::array<int64_t, 9> look;
        std::string face;
        double shield;
    };
    auto row = ctx_.db().QueryFirst<Row13>(
        "SELECT zanuis, av0, av1, av2, av3, av4, av5, av6, av7, av8, face_id, shield_until FROM players "
        "WHERE id = ?",
        {*id}, [](const Row& r) {
            // The column numbers follow the SELECT: zanuis is 0, av0 to av8 are 1 to 9, face_id is
            // 10 and shield_until is 11. Adding a column in the middle shifts those after it.
            Row13 x{r.Int64(0), {}, r.Text(10), r.Double(11)};
            for (int i = 0; i < 9; ++i) x.look[static_cast<size_t>(i)] = r.Int64(1 + i);
            return x;
        });
    if (!row || !row->has_value()) return {};
    const Row13& p = **row;
    CommaWriter w;
    w.Int(*id).Int(p.zanuis);
    for (int64_t slot : p.look) w.Int(slot);
    // Only the presence of a face id is told, not the id itself. Both "-1", the value Create
    // stores by default, and an empty text count as none.
    w.Text(p.face != "-1" && !p.face.empty() ? "face" : "noface");
    w.Real(ShieldLeft(p.shield));
    return w.str();
}

// "set" stores the points and then falls through to the same read as "get", so both reply with
// what the table holds. Any other tipo is refused before the read.
std::string UserDataRequests::Exp(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto tipo = form.Get("tipo");
    if (!id || !tipo) return {};
    if (*tipo == "set") {
        auto pts = form.Int("pts");
        // The bounds keep the stored value within a non-negative 32-bit integer.
        if (!pts || *pts < 0 || *pts > INT32_MAX) return {};
        if (!db.Execute("UPDATE players SET exp = ? WHERE id = ?", {*pts, *id})) return {};
    } else if (*tipo != "get") {
        return {};
    }
    auto exp = db.QueryFirst<int64_t>("SELECT exp FROM players WHERE id = ?", {*id},
                                      [](const Row& r) { return r.Int64(0); });
    if (!exp || !exp->has_value()) return {};
    return CommaWriter().Int(**exp).str();
}

// The client posts its balance after every gain; spending goes through the purchase requests.
std::string UserDataRequests::ActualizarMonedero(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto zanuis = form.Int("zanuis");
    if (!id || !zanuis || *zanuis < 0 || *zanuis > INT32_MAX) return {};
    // A balance sent again under the id it already came with is not applied twice: a newer balance
    // may have been posted since. The id is recorded with the balance, in one transaction.
    auto client = Players::ClientId(form);
    // A form without a client id is accepted and written without the repeat check, but an id that
    // is present and empty is refused.
    if (client && client->empty()) return {};
    bool repeat = false;
    auto s = db.InTransaction([&]() -> SqlStatus {
        if (client) {
            auto seen = Players::SeenClientWrite(db, *id, *client, ctx_.Now());
            if (!seen) return seen.status();
            // The assignment is intended: it keeps the answer for use after the transaction. A
            // repeat ends with Ok and leaves the balance untouched.
            if ((repeat = *seen)) return SqlStatus::Ok();
        }
        return db.Execute("UPDATE players SET zanuis = ? WHERE id = ?", {*zanuis, *id});
    });
    if (!s) return {};
    // A repeat is answered with the balance now stored, which may differ from the posted one. If
    // 500 was posted, then 700, and the 500 arrives again, the reply is 700.
    if (repeat) {
        auto now = db.QueryFirst<int64_t>("SELECT zanuis FROM players WHERE id = ?", {*id},
                                          [](const Row& r) { return r.Int64(0); });
        return now && now->has_value() ? CommaWriter().Int(**now).str() : std::string();
    }
    if (!Players::UpdateDevice(db, *id, form)) return {};
    return CommaWriter().Int(*zanuis).str();
}

// "escudo" is the seconds added; the shield runs from now, or on from where a running one ends.
std::string UserDataRequests::ActualizarEscudo(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto escudo = form.Real("escudo");
    if (!id || !escudo || std::fabs(*escudo) > 1e9) return {};
    auto until = db.QueryFirst<double>("SELECT shield_until FROM players WHERE id = ?", {*id},
                                       [](const Row& r) { return r.Double(0); });
    if (!until || !until->has_value()) return {};
    double now = ctx_.Now();
    // The inner max picks the start, now or the end of a running shield; the outer one keeps a
    // negative escudo from moving the end into the past. At now 1000 with an end of 1600, adding
    // 300 gives 1900 and a reply of 900, while -700 gives 900, raised to 1000, and a reply of 0.
    double next = std::max(now, std::max(now, **until) + *escudo);
    if (!db.Execute("UPDATE players SET shield_until = ? WHERE id = ?", {next, *id})) return {};
    if (!Players::UpdateDevice(db, *id, form)) return {};
    return CommaWriter().Real(ShieldLeft(next)).str();
}

// One profile value, named by the client as a column expression. Only the six the notice bubble
// asks are recognised, each read through a fixed statement; anything else is refused, never run.
std::string UserDataRequests::BubblesDatos(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto query = form.Get("query");
    if (!id || !query) return {};
    struct Column {
        const char* query;
        const char* sql;
    };
    static const Column columns[] = {
        {"mail", "SELECT COALESCE(mail, 'vacio') FROM players WHERE id = ?"},
        {"pais", "SELECT pais FROM players WHERE id = ?"},
        {"sexo", "SELECT sexo FROM players WHERE id = ?"},
        {"YEAR(edad)", "SELECT edad FROM players WHERE id = ?"},
        {"profesion", "SELECT profesion FROM players WHERE id = ?"},
        {"estudios", "SELECT estudios FROM players WHERE id = ?"},
    };
    for (const auto& c : columns) {
        // The client's text is only compared with the table, and the SQL comes from the matching
        // entry with the id as its one bound value.
        if (*query != c.query) continue;
        auto v = db.QueryFirst<std::string>(c.sql, {*id}, [](const Row& r) { return r.Text(0); });
        if (!v || !v->has_value()) return {};
        std::string value = **v;
        if (*query == "YEAR(edad)") {  // "M/d/yyyy": the year is the last part
            size_t slash = value.rfind('/');
            // Takes at most four characters after the last slash: "3/15/1990" gives "1990", and a
            // time after the year is cut off. A date without a slash gives the year of Create's
            // default date.
            value = slash == std::string::npos ? "1753" : value.substr(slash + 1, 4);
        }
        // The result is ignored here, so a failed device update does not hold back a value already
        // read.
        Players::UpdateDevice(db, *id, form);
        return CommaWriter::Clean(value);
    }
    return {};
}

}  // namespace bix::localservice
