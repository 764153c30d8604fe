#include "localservice/AccountRequests.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"
#include "localservice/SecretHash.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/text/DateText.h"

namespace bix::localservice {
namespace {

bool IsPlaceholder(const std::string& s) {
    return Players::IsPlaceholder(s);
}

// The picker lists the client can ask for by name, with the number of keys of each.
struct PickerList {
    const char* media;
    int count;
};
constexpr std::array<PickerList, 3> kPickers = {{{"pais", 60}, {"profesion", 53}, {"estudios", 8}}};

}  // namespace

void AccountRequests::Register(FormRouter& router) {
    router.Add("/UserData/login", [this](const FormFields& f) { return Login(f); });
    router.Add("/UserData/updateloging", [this](const FormFields& f) { return UpdateLoging(f); });
    router.Add("/UserData/getForm", [this](const FormFields& f) { return GetForm(f); });
    router.Add("/Soporte/needpass", [this](const FormFields& f) { return NeedPass(f); });
    router.Add("/Com/mail", [this](const FormFields& f) { return Mail(f); });
    router.Add("/Com/aceptarmail", [this](const FormFields& f) { return AceptarMail(f); });
    router.Add("/Globales/criba", [this](const FormFields& f) { return Criba(f); });
}

int64_t AccountRequests::UtcStamp(double epochSeconds) {
    return DateText::TicksFromEpoch(epochSeconds) | (int64_t{1} << 62);
}

std::string AccountRequests::BirthDateText(std::string_view edad) {
    int m = 0, d = 0, y = 0;
    std::string text(edad);
    if (std::sscanf(text.c_str(), "%d/%d/%d", &m, &d, &y) != 3 || m < 1 || m > 12 || d < 1 || d > 31 ||
        y < 1 || y > 9999)
        m = 1, d = 1, y = 1753;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d 12:00:00 AM", m, d, y);
    return buf;
}

SqlStatus AccountRequests::Record(const std::string& kind, std::optional<int64_t> player,
                                  const std::string& mail, const std::string& detail) {
    // The record of mails keeps the newest kMaxOutbox rows: a flood of reset requests cannot fill the disk.
    auto s = ctx_.db().Execute("INSERT INTO outbox(kind, player, mail, detail, at) VALUES(?,?,?,?,?)",
                               {kind, SqlValue(player), mail, detail, ctx_.Now()});
    if (!s) return s;
    return ctx_.db().Execute("DELETE FROM outbox WHERE id <= (SELECT MAX(id) FROM outbox) - ?", {kMaxOutbox});
}

// id, alias, e-mail, shield stamp, then the wallet; "No existe el usuario" for an unknown address or a
// wrong password alike.
std::string AccountRequests::Login(const FormFields& form) {
    Database& db = ctx_.db();
    auto mail = form.Get("mail");
    auto pass = form.Get("pass");
    if (!mail || !pass) return {};
    struct Account {
        int64_t id;
        std::string nombre, mail, hash;
        double shield;
        int64_t zanuis;
    };
    auto acc = db.QueryFirst<Account>(
        "SELECT id, nombre, mail, COALESCE(pass_hash, ''), shield_until, zanuis FROM players WHERE mail_key "
        "= ?",
        {Players::MailKey(*mail)}, [](const Row& r) {
            return Account{r.Int64(0), r.Text(1), r.Text(2), r.Text(3), r.Double(4), r.Int64(5)};
        });
    if (!acc) return {};
    const std::string& stored = acc->has_value() && !(*acc)->hash.empty()
                                    ? (*acc)->hash
                                    : SecretHash::Decoy(ctx_.options().passwordIterations);
    const bool match = SecretHash::Verify(*pass, stored);  // always one derivation, known address or not
    if (!acc->has_value() || IsPlaceholder(*pass) || !match) return kNoUser;
    const Account& a = **acc;
    Players::UpdateDevice(db, a.id, form);
    return CommaWriter()
        .Int(a.id)
        .Text(a.nombre)
        .Text(a.mail)
        .Int(UtcStamp(std::max(a.shield, ctx_.Now())))
        .Int(a.zanuis)
        .str();
}

// Both update forms: the upgrade to e-mail and password, and the profile. A placeholder ("vacio")
// e-mail or password keeps the stored one, and so does the profile form's token from getForm.
std::string AccountRequests::UpdateLoging(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    if (!id) return {};
    static const char* kFields[] = {"nombre",    "edad",     "pais", "sexo",
                                    "profesion", "estudios", "mail", "pass"};
    for (const char* f : kFields)
        if (!form.Has(f) || form.Get(f)->size() > 200) return {};
    std::string mail = Players::MailKey(*form.Get("mail")), pass = *form.Get("pass");

    // Proof, as far as this form allows: the password field carries the form token of getForm or the
    // current digest. An account with a password changes its address only with it, and its password
    // not through this form at all (the form has no field for the old one). An account without one
    // (the anonymous upgrade) needs none. Both derivations run before the transaction, unlocked.
    struct Secret {
        std::string hash, token, mailKey;
    };
    auto cur = db.QueryFirst<Secret>(
        "SELECT COALESCE(pass_hash, ''), COALESCE(form_token, ''), COALESCE(mail_key, '') FROM players WHERE "
        "id = ?",
        {*id}, [](const Row& r) {
            return Secret{r.Text(0), r.Text(1), r.Text(2)};
        });
    if (!cur || !cur->has_value()) return {};
    const Secret& now = **cur;
    const bool hasPassword = !now.hash.empty();
    const bool tokenBack = !IsPlaceholder(pass) && !now.token.empty() &&
                           Digest::ConstantTimeEquals(Digest::Sha256Hex(pass), now.token);
    const bool digestBack =
        !IsPlaceholder(pass) && hasPassword && !tokenBack && SecretHash::Verify(pass, now.hash);
    const bool proof = tokenBack || digestBack;
    const bool mailChange = !IsPlaceholder(mail) && Players::MailKey(mail) != now.mailKey;
    const bool passChange = !IsPlaceholder(pass) && !proof;
    if (hasPassword && ((mailChange && !proof) || passChange)) return {};
    std::string newHash;
    if (passChange) {
        newHash = SecretHash::Make(pass, ctx_.options().passwordIterations);
        if (newHash.empty()) return {};
    }

    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        if (!IsPlaceholder(mail)) {
            auto other = db.QueryFirst<int64_t>("SELECT id FROM players WHERE mail_key = ? AND id <> ?",
                                                {Players::MailKey(mail), *id},
                                                [](const Row& r) { return r.Int64(0); });
            if (!other) return other.status();
            if (other->has_value()) {
                reply = kMailTaken;
                return SqlStatus::Ok();
            }
            if (auto e =
                    db.Execute("UPDATE players SET mail = ?, mail_key = ? WHERE id = ?", {mail, mail, *id});
                !e)
                return e;
        }
        if (passChange)
            if (auto e = db.Execute("UPDATE players SET pass_hash = ?, form_token = NULL WHERE id = ?",
                                    {newHash, *id});
                !e)
                return e;
        // A placeholder keeps the stored value: the rename sends placeholders for everything but the name.
        for (const char* column : {"nombre", "edad", "pais", "sexo", "profesion", "estudios"}) {
            const std::string value = *form.Get(column);
            if (IsPlaceholder(value)) continue;
            if (auto e = db.Execute(std::string("UPDATE players SET ") + column + " = ? WHERE id = ?",
                                    {value, *id});
                !e)
                return e;
        }
        reply = "correcto";
        return SqlStatus::Ok();
    });
    return s ? reply : std::string{};
}

// Twelve fields: id, kind, app, social id, gender, birth date, country, profession, studies, e-mail,
// password token, name. The password field is a fresh random token, never the stored digest: sent
// back unchanged by the profile form it keeps the password as it is.
std::string AccountRequests::GetForm(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    if (!id) return {};
    struct P {
        std::string tipo;
        int64_t app;
        std::string face, sexo, edad, pais, profesion, estudios, mail, nombre;
        bool hasPass;
    };
    auto p = db.QueryFirst<P>(
        "SELECT tipo, app, face_id, sexo, edad, pais, profesion, estudios, COALESCE(mail, 'vacio'), nombre, "
        "pass_hash IS NOT NULL FROM players WHERE id = ?",
        {*id}, [](const Row& r) {
            return P{r.Text(0), r.Int64(1), r.Text(2), r.Text(3), r.Text(4),       r.Text(5),
                     r.Text(6), r.Text(7),  r.Text(8), r.Text(9), r.Int64(10) != 0};
        });
    if (!p || !p->has_value()) return {};
    const P& x = **p;
    std::string token = Players::kPlaceholder;
    if (x.hasPass) {
        token = SecureRandom::HexToken(16);
        if (token.empty() ||
            !db.Execute("UPDATE players SET form_token = ? WHERE id = ?", {Digest::Sha256Hex(token), *id}))
            return {};
    }
    std::string sexo =
        x.sexo == "Mujer" || x.sexo == "Hombre" || x.sexo == "Otro" ? x.sexo : Players::kPlaceholder;
    return CommaWriter()
        .Int(*id)
        .Text(x.tipo)
        .Int(x.app)
        .Text(x.face)
        .Text(sexo)
        .Text(BirthDateText(x.edad))
        .Text(x.pais)
        .Text(x.profesion)
        .Text(x.estudios)
        .Text(x.mail)
        .Text(token)
        .Text(x.nombre)
        .str();
}

// A reset request for a known address is recorded (no mail leaves the machine). Known or not, the
// answer is "ok": the reply never tells who has an account.
std::string AccountRequests::NeedPass(const FormFields& form) {
    auto mail = form.Get("mail");
    if (!mail || mail->size() > 200) return {};
    std::string address = Players::MailKey(*mail);
    auto id =
        ctx_.db().QueryFirst<int64_t>("SELECT id FROM players WHERE mail_key = ?",
                                      {Players::MailKey(address)}, [](const Row& r) { return r.Int64(0); });
    if (!id) return {};
    if (!id->has_value()) return "ok";
    if (!Record("needpass", **id, address, form.Get("idioma").value_or(""))) return {};
    return "ok";
}

std::string AccountRequests::Mail(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idProfe");
    auto mail = form.Get("mailProfe");
    if (!id || !mail || mail->size() > 200) return {};
    std::string detail = form.Get("tipo").value_or("") + "/" + form.Get("idioma").value_or("");
    return Record("mail", *id, Players::MailKey(*mail), detail.substr(0, 64)) ? "correcto" : "";
}

std::string AccountRequests::AceptarMail(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto valor = form.Int("valor");
    if (!id || !valor || (*valor != 0 && *valor != 1)) return {};
    return db.Execute("UPDATE players SET mail_consent = ? WHERE id = ?", {*valor, *id}) ? "correcto" : "";
}

// The keys of one picker list, each followed by ",". "media" names the list; it is matched against the
// known names only and never run.
std::string AccountRequests::Criba(const FormFields& form) {
    auto media = form.Get("media");
    if (!media) return {};
    for (const auto& list : kPickers) {
        if (*media != list.media) continue;
        CommaWriter w;
        for (int i = 0; i < list.count; ++i) w.Int(i);
        w.Empty();
        return w.str();
    }
    return {};
}

}  // namespace bix::localservice
