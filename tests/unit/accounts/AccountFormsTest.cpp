// The account requests' forms and the reading of their replies: a short, empty or garbled reply is a
// failure and adopts nothing.
#include <gtest/gtest.h>

#include "accounts/AccountForms.h"

namespace bix {
namespace {

// Builds the account request forms from fixed inputs and reads sample replies back through their
// parsers. A form is an ordered list of name and value pairs, so the tests look at it through two
// helpers, one for the order of the names and one for a single value. Device supplies the same
// device fields to every form that needs them. The reply tests pair each text with the outcome it
// must give, and a failed create or login must leave the id at -1.
DeviceFields Device() {
    return {"Desktop", "Linux 6", "PC", "box", "serial-1"};
}
// Keeps order and repeats, which a map would lose; the login form holds "serial" twice.
std::vector<std::string> Names(const HttpFields& f) {
    std::vector<std::string> out;
    for (const auto& [k, v] : f) out.push_back(k);
    return out;
}
// Returns the first match when a name is repeated. The marker for an absent field keeps it
// distinct from a field sent empty.
std::string Value(const HttpFields& f, const std::string& name) {
    for (const auto& [k, v] : f)
        if (k == name) return v;
    return "<missing>";
}

// Outer and inner whitespace goes and capitals become small. If one path skipped this, an account
// created with one spelling might not be found when logging in or resetting with another.
TEST(AccountForms, AnAddressHasOneFormOnEveryPath) {
    const std::string typed = " Ana.Maria @Example.COM\t\n";
    const std::string one = "ana.maria@example.com";
    EXPECT_EQ(AccountForms::NormaliseMail(typed), one);
    EXPECT_EQ(Value(AccountForms::MailCreate("Ana", typed, "d", Device()), "mail"), one);
    EXPECT_EQ(Value(AccountForms::Upgrade(7, "Ana", typed, "d"), "mail"), one);
    EXPECT_EQ(Value(AccountForms::Login(typed, "d", Device()), "mail"), one);
    EXPECT_EQ(Value(AccountForms::NeedPass(typed, "Spanish"), "mail"), one);
    EXPECT_EQ(Value(AccountForms::Mail(7, typed, "Polski"), "mailProfe"), one);
}

TEST(AccountForms, FieldsInOrder) {
    struct Case {
        const char* what;
        HttpFields form;
        std::vector<std::string> names;
    };
    // The orders differ from form to form: the upgrade has "profesion" before "estudios", the
    // profile the other way round with the name after them. Comparing whole vectors catches a
    // moved, missing or repeated field. The profile case passes empty profile fields and must
    // still send every name.
    const std::vector<Case> cases = {
        {"anonymous",
         AccountForms::AnonymousCreate("Bixie", Device(), "k"),
         {"nombre", "edad", "pais", "sexo", "profesion", "estudios", "mail", "pass", "tipo", "app",
          "tipoDispositivo", "os", "modelo", "nombreDispositivo", "serial", "faceId", "creacion"}},
        {"mail creation",
         AccountForms::MailCreate("Bixie", "a@b.c", "d", Device()),
         {"nombre", "edad", "pais", "mail", "pass", "tipo", "app", "tipoDispositivo", "os", "modelo",
          "nombreDispositivo", "serial", "faceId"}},
        {"upgrade",
         AccountForms::Upgrade(3, "Bixie", "a@b.c", "d"),
         {"id", "nombre", "edad", "pais", "sexo", "profesion", "estudios", "mail", "pass"}},
        {"profile",
         AccountForms::Profile(3, {}, "Bixie", "a@b.c", "d"),
         {"id", "edad", "pais", "sexo", "estudios", "profesion", "nombre", "mail", "pass"}},
        {"login",
         AccountForms::Login("a@b.c", "d", Device()),
         {"mail", "pass", "app", "serial", "tipoDispositivo", "os", "modelo", "nombreDispositivo", "serial"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.form), c.names) << c.what;
}

TEST(AccountForms, FixedValuesAndCleaning) {
    auto anon = AccountForms::AnonymousCreate("Bix", Device(), "key-9");
    EXPECT_EQ(Value(anon, "edad"), "1/1/1753");
    EXPECT_EQ(Value(anon, "tipo"), "adulto");
    EXPECT_EQ(Value(anon, "app"), "2");
    EXPECT_EQ(Value(anon, "faceId"), "-1");
    EXPECT_EQ(Value(anon, "creacion"), "key-9");
    EXPECT_EQ(Value(AccountForms::MailCreate("Bix", "a@b.c", "d", Device()), "pais"), "no");
    // A line break typed into a name never reaches the service.
    EXPECT_EQ(Value(AccountForms::MailCreate("Bi\nx\t", "a@b.c", "d", Device()), "nombre"), "Bix");
    EXPECT_EQ(Value(AccountForms::Upgrade(1, "Bi\r\nx", "a@b.c", "d"), "nombre"), "Bix");
    // The rename carries placeholders that the service reads as "keep what is stored".
    auto rename = AccountForms::Rename(5, "Nube");
    EXPECT_EQ(Value(rename, "mail"), "vacio");
    EXPECT_EQ(Value(rename, "pass"), "vacio");
    EXPECT_EQ(Value(rename, "edad"), "1/1/1753");
    // The first two numbers come out swapped and padded to two digits, so 7, 3, 1990 is sent as
    // 03/07/1990. The fixed date above is sent without padding.
    EXPECT_EQ(
        Value(AccountForms::Profile(5, {7, 3, 1990, "12", "Mujer", "3", "40"}, "N", "a@b.c", "t"), "edad"),
        "03/07/1990");
    // Spanish is "ES"; Polish and Italian players get "EN".
    EXPECT_EQ(Value(AccountForms::NeedPass("a@b.c", "Spanish"), "idioma"), "ES");
    for (const char* lang : {"English", "Polski", "Italiano"})
        EXPECT_EQ(Value(AccountForms::Mail(1, "a@b.c", lang), "idioma"), "EN") << lang;
    // A fixed digest pins both the algorithm and the lower-case hexadecimal form.
    EXPECT_EQ(AccountForms::PasswordDigest("password"), "5f933566e6a228758725650790720349");
    // A four-character password gains "CC" and becomes six long, while one of eight goes through
    // unchanged.
    EXPECT_EQ(AccountForms::BackendPassword("abcd"), "abcdCC");
    EXPECT_EQ(AccountForms::BackendPassword("abcdefgh"), "abcdefgh");
}

TEST(AccountForms, CreateReplies) {
    using O = AccountForms::Outcome;
    struct Case {
        const char* reply;
        O outcome;
        int id;
    };
    // The first field must be a whole positive number, and whatever follows the first comma is
    // ignored. "4x2" must fail instead of being read as 4, and 0 and -3 fail because an id is
    // above zero. The taken address is recognised by its sentence, which would otherwise be just
    // another reply without a number.
    for (const auto& c : std::vector<Case>{{"42", O::Ok, 42},
                                           {"42,extra,fields", O::Ok, 42},
                                           {"el mail ya existe", O::MailTaken, -1},
                                           {"", O::Failed, -1},
                                           {",", O::Failed, -1},
                                           {"abc,1", O::Failed, -1},
                                           {"4x2", O::Failed, -1},
                                           {"0", O::Failed, -1},
                                           {"-3", O::Failed, -1},
                                           {"<html>error</html>", O::Failed, -1}}) {
        auto r = AccountForms::ParseCreate(c.reply);
        EXPECT_EQ(r.outcome, c.outcome) << c.reply;
        EXPECT_EQ(r.id, c.id) << c.reply;
    }
}

TEST(AccountForms, LoginReplies) {
    using O = AccountForms::Outcome;
    // Far too large for 32 bits, and compared as text below, so it must come back digit for digit.
    const std::string stamp = "5249000000000000000";
    struct Case {
        std::string reply;
        O outcome;
        int id;
        std::string alias;
    };
    // Four fields are required and a fifth is optional. A bad id, an empty alias or an unreadable
    // stamp fails the whole login, and nothing of the other fields is adopted. The unknown user
    // needs the full sentence: the shorter "No existe" is a plain failure.
    for (const auto& c : std::vector<Case>{{"12,Eva,eva@x.com," + stamp + ",300", O::Ok, 12, "Eva"},
                                           {"12,Eva,eva@x.com," + stamp, O::Ok, 12, "Eva"},
                                           {"No existe el usuario", O::NoUser, -1, ""},
                                           {"", O::Failed, -1, ""},
                                           {"12,Eva,eva@x.com", O::Failed, -1, ""},
                                           {"12", O::Failed, -1, ""},
                                           {"x,Eva,eva@x.com," + stamp, O::Failed, -1, ""},
                                           {"12,,eva@x.com," + stamp, O::Failed, -1, ""},
                                           {"12,Eva,eva@x.com,soon", O::Failed, -1, ""},
                                           {"No existe", O::Failed, -1, ""}}) {
        auto r = AccountForms::ParseLogin(c.reply);
        EXPECT_EQ(r.outcome, c.outcome) << c.reply;
        EXPECT_EQ(r.id, c.id) << c.reply;
        EXPECT_EQ(r.alias, c.alias) << c.reply;
        // Only a successful login promises a stamp, so the failed cases do not check it.
        if (r.outcome == O::Ok) {
            EXPECT_EQ(r.shield, stamp);
        }
    }
}

TEST(AccountForms, UpgradeResetAndPickerReplies) {
    using O = AccountForms::Outcome;
    EXPECT_EQ(AccountForms::ParseUpgrade("correcto"), O::Ok);
    EXPECT_EQ(AccountForms::ParseUpgrade("el mail ya existe"), O::MailTaken);
    // The match is exact, so a shortened word or a trailing comma does not count as success.
    for (const char* r : {"", "correct", "correcto,", "error"})
        EXPECT_EQ(AccountForms::ParseUpgrade(r), O::Failed) << r;

    EXPECT_EQ(AccountForms::ParseNeedPass("ok"), O::Ok);
    EXPECT_EQ(AccountForms::ParseNeedPass("no"), O::NoUser);
    // An empty reply is a failure, not "no such user", so a lost answer does not tell the player
    // that the account is missing.
    EXPECT_EQ(AccountForms::ParseNeedPass(""), O::Failed);

    // Whatever follows the last comma is dropped: "a,b,c," gives three entries, but "a,b,c" only
    // two. A lone comma gives one empty entry, and a text without any content gives no list at
    // all.
    EXPECT_EQ(*AccountForms::ParseCriba("a,b,c,"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(*AccountForms::ParseCriba("a,b,c"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*AccountForms::ParseCriba(","), std::vector<std::string>{""});
    EXPECT_FALSE(AccountForms::ParseCriba(""));
}

}  // namespace
}  // namespace bix
