// Accounts over HTTP: e-mail creation and login, the profile form and its update, the upgrade of an
// anonymous account, password reset requests, mail notices and the picker lists.
#include "LocalServiceFixture.h"
#include "platform/sql/Database.h"

namespace bix::localservice::testing {
namespace {

// Drives the account requests over HTTP and checks each reply either as a whole text or, after
// Split, field by field at fixed positions. The helpers build the long forms, and a test then
// carries the id returned by creation, or the token returned by the profile form, into its next
// request. Accounts persist in the service between the requests of a test, so the order of the
// steps matters: a login after an update is what proves what was stored. Some tests change one
// entry of a form by index, so the order of the pairs in those forms must stay as it is.
class AccountsFlow : public LocalServiceTest {
protected:
    static constexpr const char* kDigest = "5f933566e6a228758725650790720349";  // of "password"
    // Hands back the raw reply, which is the new id or a refusal such as "el mail ya existe", so
    // callers can test either outcome.
    std::string CreateWithMail(const std::string& mail, const std::string& digest = kDigest) {
        return Post("/UserData/create", {{"nombre", "Eva"},
                                         {"edad", "1/1/1753"},
                                         {"pais", "no"},
                                         {"mail", mail},
                                         {"pass", digest},
                                         {"tipo", "adulto"},
                                         {"app", "2"},
                                         {"tipoDispositivo", "Desktop"},
                                         {"os", "Linux"},
                                         {"modelo", "PC"},
                                         {"nombreDispositivo", "box"},
                                         {"serial", "s"},
                                         {"faceId", "-1"}});
    }
    // A successful reply is a comma-separated record starting with id and name; a failed one is a
    // single sentence. Callers therefore Split it or compare it whole.
    std::string Login(const std::string& mail, const std::string& digest) {
        return Post("/UserData/login", {{"mail", mail},
                                        {"pass", digest},
                                        {"app", "2"},
                                        {"serial", "s"},
                                        {"tipoDispositivo", "Desktop"},
                                        {"os", "Linux"},
                                        {"modelo", "PC"},
                                        {"nombreDispositivo", "box"},
                                        {"serial", "s"}});
    }
    // The date is zero-padded on purpose: it is read back as 3/7/1990, which shows that the
    // service parses and reformats it.
    Form Profile(const std::string& id, const std::string& nombre, const std::string& mail,
                 const std::string& pass) {
        return {{"id", id},         {"edad", "03/07/1990"}, {"pais", "12"},
                {"sexo", "Mujer"},  {"estudios", "3"},      {"profesion", "40"},
                {"nombre", nombre}, {"mail", mail},         {"pass", pass}};
    }
};

TEST_F(AccountsFlow, CreateLoginGetFormUpdateWithTheTokenKeepsThePassword) {
    std::string id = CreateWithMail("eva@example.com");
    // A refusal text here makes stoll throw, which fails the test as well.
    ASSERT_GT(std::stoll(id), 0);

    auto login = Split(Login("eva@example.com", kDigest));
    ASSERT_GE(login.size(), 4u);
    EXPECT_EQ(login[0], id);
    EXPECT_EQ(login[1], "Eva");
    // Anything above 2^62, about 4.6e18, has bit 62 set, as .NET's binary form of a UTC time does.
    // A bare count of 100 ns ticks since year 1, about 6.4e17, would fail.
    EXPECT_GT(std::stoll(login[3]), int64_t{1} << 62);  // a UTC tick stamp
    EXPECT_EQ(Split(Login(" eva@example.com ", kDigest))[0], id);
    // A wrong digest and an unknown address get the same text, so the reply does not tell which of
    // the two was wrong.
    EXPECT_EQ(Login("eva@example.com", "00000000000000000000000000000000"), "No existe el usuario");
    EXPECT_EQ(Login("nadie@example.com", kDigest), "No existe el usuario");

    auto f = Split(Post("/UserData/getForm", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 12u);
    // Creation sent no "sexo", so the placeholder comes back.
    EXPECT_EQ(f[4], "vacio");
    EXPECT_EQ(f[5], "1/1/1753 12:00:00 AM");
    EXPECT_EQ(f[9], "eva@example.com");
    EXPECT_EQ(f[11], "Eva");
    // The token stands in for the password: sent back in "pass", it means that the password is
    // unchanged.
    const std::string token = f[10];
    EXPECT_NE(token, kDigest);  // never the stored digest
    EXPECT_EQ(token.size(), 32u);

    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "Eva Luna", f[9], token)), "correcto");
    auto again = Split(Post("/UserData/getForm", {{"idUser", id}}));
    EXPECT_EQ(again[4], "Mujer");
    EXPECT_EQ(again[5], "3/7/1990 12:00:00 AM");
    // The reply orders these as pais, profesion, estudios, while the form sends estudios before
    // profesion; hence 12, 40, 3.
    EXPECT_EQ((std::vector<std::string>{again[6], again[7], again[8]}),
              (std::vector<std::string>{"12", "40", "3"}));
    EXPECT_EQ(again[11], "Eva Luna");
    EXPECT_NE(again[10], token);                                         // a fresh token each time
    EXPECT_EQ(Split(Login("eva@example.com", kDigest))[1], "Eva Luna");  // the old password still works

    // A new digest would change the password without proof of the old one (the form has no field for
    // it): refused, and the password stays.
    const std::string other = "0cc175b9c0f1b6a831c399e269772661";
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "Eva Luna", "eva@example.com", other)), "");
    // Both logins are needed: the first shows that the old digest still works, the second that the
    // refused one was not stored.
    EXPECT_EQ(Split(Login("eva@example.com", kDigest))[0], id);
    EXPECT_EQ(Login("eva@example.com", other), "No existe el usuario");
}

// An upgrade attaches an address and a password to an existing anonymous id. A taken address is
// refused, whatever its letter case, and the same form with a free address then succeeds.
TEST_F(AccountsFlow, AnonymousUpgradeAndTakenMail) {
    CreateWithMail("taken@example.com");
    std::string anon = CreateAnonymous("Bixie");
    Form upgrade = {
        {"id", anon},      {"nombre", "Bixie"}, {"edad", "1/1/1753"}, {"pais", "-1"},
        {"sexo", "vacio"}, {"profesion", "-1"}, {"estudios", "-1"},   {"mail", "TAKEN@example.com"},
        {"pass", kDigest}};
    EXPECT_EQ(Post("/UserData/updateloging", upgrade), "el mail ya existe");
    EXPECT_EQ(Login("taken@example.com", kDigest) != "No existe el usuario", true);  // the owner is untouched
    // Entry 7 is "mail", the eighth pair of the form above.
    upgrade[7].second = "bixie@example.com";
    EXPECT_EQ(Post("/UserData/updateloging", upgrade), "correcto");
    // The login returns the anonymous id, so the upgrade kept the account instead of creating
    // another.
    EXPECT_EQ(Split(Login("bixie@example.com", kDigest))[0], anon);

    // The rename of the naming step sends placeholders: mail and password stay.
    Form rename = {{"id", anon},       {"edad", "1/1/1753"}, {"pais", "-1"},
                   {"sexo", "vacio"},  {"estudios", "-1"},   {"profesion", "-1"},
                   {"nombre", "Bix2"}, {"mail", "vacio"},    {"pass", "vacio"}};
    EXPECT_EQ(Post("/UserData/updateloging", rename), "correcto");
    EXPECT_EQ(Split(Login("bixie@example.com", kDigest))[1], "Bix2");
    // Removes "pass", the last pair. A missing field fails the update, whereas the placeholder
    // "vacio" is accepted.
    rename.pop_back();
    EXPECT_EQ(Post("/UserData/updateloging", rename), "");
}

// The replies cannot show whether a request was recorded, since known and unknown addresses both
// get "ok". The test therefore reads the outbox table from the database file at the end.
TEST_F(AccountsFlow, ResetRequestsAndMailNoticesAreRecordedNotSent) {
    std::string id = CreateWithMail("reset@example.com");
    EXPECT_EQ(Post("/Soporte/needpass", {{"mail", " reset@example.com"}, {"idioma", "ES"}}), "ok");
    // The language may be left out; the request is still recorded.
    EXPECT_EQ(Post("/Soporte/needpass", {{"mail", "reset@example.com"}}), "ok");
    // The same answer for an unknown address: the reply never tells who has an account.
    EXPECT_EQ(Post("/Soporte/needpass", {{"mail", "nobody@example.com"}, {"idioma", "EN"}}), "ok");
    EXPECT_EQ(Post("/Com/mail",
                   {{"idProfe", id}, {"mailProfe", "reset@example.com"}, {"tipo", "B1"}, {"idioma", "EN"}}),
              "correcto");
    EXPECT_EQ(Post("/Com/aceptarmail", {{"id", id}, {"valor", "1"}}), "correcto");
    EXPECT_EQ(Post("/Com/aceptarmail", {{"id", id}, {"valor", "7"}}), "");
    EXPECT_EQ(Post("/Com/mail", {{"idProfe", "999999"}, {"mailProfe", "x@example.com"}}), "");

    auto db = Database::Open(options_.dbPath);
    ASSERT_TRUE(db) << db.error();
    auto kinds = db->Query<std::string>("SELECT kind FROM outbox ORDER BY id", {},
                                        [](const Row& r) { return r.Text(0); });
    ASSERT_TRUE(kinds);
    // Three reset requests were answered "ok" but two rows exist: the unknown address left none.
    // The refused notice and the two aceptarmail calls added none either.
    EXPECT_EQ(*kinds, (std::vector<std::string>{"needpass", "needpass", "mail"}));
}

// An address is reduced to one form, lower case and without white space even in the middle, before
// it is stored, looked up or compared.
TEST_F(AccountsFlow, OneFormOfAnAddressOnEveryPath) {
    std::string id = CreateWithMail(" Ana.Maria @Example.com\t");
    ASSERT_GT(std::stoll(id), 0);
    for (const char* typed : {"ana.maria@example.com", "ANA.MARIA@EXAMPLE.COM", " ana.maria@ example.com"})
        EXPECT_EQ(Split(Login(typed, kDigest))[0], id) << typed;
    // Dots are kept, so this is a different address from ana.maria and may have its own account.
    EXPECT_EQ(CreateWithMail("anamaria@example.com") != "el mail ya existe", true);
    EXPECT_EQ(CreateWithMail("ana.maria@EXAMPLE.com "), "el mail ya existe");
    EXPECT_EQ(Split(Post("/UserData/getForm", {{"idUser", id}}))[9], "ana.maria@example.com");
}

// The "creacion" value identifies one creation: repeating the request with the same key returns
// the first id instead of adding an account, as after a lost reply.
TEST_F(AccountsFlow, ARepeatedAnonymousCreationFindsItsAccount) {
    Form form = {{"nombre", "Bixie"}, {"mail", "vacio"}, {"pass", "vacio"}, {"creacion", "k-1"}};
    std::string first = Post("/UserData/create", form);
    ASSERT_GT(std::stoll(first), 0);
    EXPECT_EQ(Post("/UserData/create", form), first);
    form[3].second = "k-2";
    EXPECT_NE(Post("/UserData/create", form), first);
    form.pop_back();  // no key: every creation is a new account
    EXPECT_NE(Post("/UserData/create", form), Post("/UserData/create", form));
}

TEST_F(AccountsFlow, ARenameKeepsTheStoredProfile) {
    std::string id = CreateWithMail("keep@example.com");
    // The account's current digest is accepted in "pass", just as a token from getForm is.
    ASSERT_EQ(Post("/UserData/updateloging", Profile(id, "Eva", "keep@example.com", kDigest)), "correcto");
    Form rename = {{"id", id},        {"edad", "1/1/1753"}, {"pais", "-1"},
                   {"sexo", "vacio"}, {"estudios", "-1"},   {"profesion", "-1"},
                   {"nombre", "Evi"}, {"mail", "vacio"},    {"pass", "vacio"}};
    EXPECT_EQ(Post("/UserData/updateloging", rename), "correcto");
    auto f = Split(Post("/UserData/getForm", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 12u);
    // Field 10 is left out because it holds the token, which changes with each getForm.
    EXPECT_EQ((std::vector<std::string>{f[4], f[5], f[6], f[7], f[8], f[9], f[11]}),
              (std::vector<std::string>{"Mujer", "3/7/1990 12:00:00 AM", "12", "40", "3", "keep@example.com",
                                        "Evi"}));
    EXPECT_EQ(Split(Login("keep@example.com", kDigest))[1], "Evi");
}

TEST_F(AccountsFlow, PickerListsByNameOnly) {
    auto countries = Split(Post("/Globales/criba", {{"media", "pais"}}));
    ASSERT_GT(countries.size(), 2u);
    EXPECT_EQ(countries.front(), "0");
    EXPECT_EQ(countries.back(), "");  // every entry is followed by ","
    // Nine pieces are eight values, each ended by a comma, plus the empty piece after the last
    // comma.
    EXPECT_EQ(Split(Post("/Globales/criba", {{"media", "estudios"}})).size(), 9u);
    // The name must match exactly, letter case included, so SQL text, or a valid name with more
    // behind it, selects nothing.
    for (const char* q : {"SELECT nombre FROM players", "pais; DROP TABLE players", "PAIS", ""})
        EXPECT_EQ(Post("/Globales/criba", {{"media", q}}), "") << q;
}

}  // namespace
}  // namespace bix::localservice::testing
