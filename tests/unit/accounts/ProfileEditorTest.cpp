// The profile editor's checks and what each reply means: the stored profile read by position, the
// birth date only in its one shape, a short or foreign reply a failed load, and only "correcto" a
// saved profile.
#include <gtest/gtest.h>

#include "accounts/AccountChecks.h"
#include "accounts/AccountForms.h"

namespace bix {
namespace {

TEST(ProfileEditor, NameChecks) {
    struct Case {
        const char* name;
        const char* error;  // "" when accepted
    };
    const Case cases[] = {
        {"Evita", ""},
        {"Ana María", ""},
        {"", "Welcome/error001"},
        {"  \t", "Welcome/error001"},
        {"vacio", "Welcome/error002"},  // the service's word for no name
        {"VACIO", "Welcome/error002"},
        {"elvaciooo", "Welcome/error002"},
        {"Eva!", "Welcome/error002"},
        {"a.b", "Welcome/error002"},
        {"¿quién?", "Welcome/error002"},
        {"MiErDa", "Welcome/error002"},
        {"cabrón", "Welcome/error002"},
        {"shithead", "Welcome/error002"},
        // Words of the naming step that the editor's shorter list lets through.
        {"Matar", ""},
        {"coño", ""},
        {"penisula", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountChecks::EditorName(c.name), c.error) << c.name;
    // The naming step keeps its own longer list.
    EXPECT_EQ(AccountChecks::Name("Matar"), "Welcome/error002");
}

TEST(ProfileEditor, StoredBirthDate) {
    struct Case {
        const char* text;
        int day, month, year;  // -1 when no date is read
    };
    const Case cases[] = {
        {"3/7/1990 12:00:00 AM", 7, 3, 1990},
        {"12/31/2001 11:59:59 PM", 31, 12, 2001},
        {"02/09/1985 01:00:00 PM", 9, 2, 1985},
        {"1/1/1753 12:00:00 AM", -1, -1, -1},  // the service's "no date"
        {"3/7/1990", -1, -1, -1},
        {"1990-03-07 00:00:00", -1, -1, -1},
        {"3/7/90 12:00:00 AM", -1, -1, -1},
        {"13/7/1990 12:00:00 AM", -1, -1, -1},
        {"3/32/1990 12:00:00 AM", -1, -1, -1},
        {"4/31/1990 12:00:00 AM", -1, -1, -1},  // no such day
        {"2/29/1991 12:00:00 AM", -1, -1, -1},
        {"2/29/1992 12:00:00 AM", 29, 2, 1992},
        {"3/7/1990 13:00:00 PM", -1, -1, -1},
        {"3/7/1990 12:00:00", -1, -1, -1},
        {"3/7/1990 12:00:00 AMX", -1, -1, -1},
        {"", -1, -1, -1},
    };
    for (const Case& c : cases) {
        auto d = AccountForms::ParseStoredDate(c.text);
        if (c.day < 0) {
            EXPECT_FALSE(d.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->day, c.day) << c.text;
        EXPECT_EQ(d->month, c.month) << c.text;
        EXPECT_EQ(d->year, c.year) << c.text;
    }
}

TEST(ProfileEditor, LoadReplies) {
    const auto full = AccountForms::ParseForm(
        "42,adulto,2,-1,Mujer,3/7/1990 12:00:00 AM,0,21,6,eva@example.com,ab12cd,Evita");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->id, 42);
    EXPECT_EQ(full->sexo, "Mujer");
    EXPECT_EQ(full->day, 7);
    EXPECT_EQ(full->month, 3);
    EXPECT_EQ(full->year, 1990);
    EXPECT_EQ(full->pais, "0");
    EXPECT_EQ(full->profesion, "21");
    EXPECT_EQ(full->estudios, "6");
    EXPECT_EQ(full->mail, "eva@example.com");
    EXPECT_EQ(full->token, "ab12cd");
    EXPECT_EQ(full->nombre, "Evita");

    // Nothing chosen yet: every placeholder reads as no answer.
    const auto empty =
        AccountForms::ParseForm("42,adulto,2,-1,vacio,1/1/1753 12:00:00 AM,no,-1,,eva@x.es,t,Eva");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->sexo, "vacio");
    EXPECT_EQ(empty->day, -1);
    EXPECT_EQ(empty->pais, "-1");
    EXPECT_EQ(empty->profesion, "-1");
    EXPECT_EQ(empty->estudios, "-1");

    // A gender other than the three words is no gender.
    EXPECT_EQ(AccountForms::ParseForm("42,a,2,-1,hombre,x,0,0,0,m,t,n")->sexo, "vacio");

    for (const char* bad :
         {"", "42", "42,adulto,2,-1,Mujer,3/7/1990 12:00:00 AM,0,21,6,eva@example.com,ab12cd",
          "x,adulto,2,-1,Mujer,d,0,21,6,m,t,n", "0,adulto,2,-1,Mujer,d,0,21,6,m,t,n", "<html>error</html>"})
        EXPECT_FALSE(AccountForms::ParseForm(bad).has_value()) << bad;
}

TEST(ProfileEditor, SaveReplies) {
    using S = AccountForms::Saved;
    struct Case {
        const char* reply;
        S meaning;
    };
    const Case cases[] = {
        {"correcto", S::Yes},
        {"", S::Failed},
        {"el mail ya existe", S::MailTaken},
        {"correcto\n", S::Refused},
        {"Correcto", S::Refused},
        {"error", S::Refused},
        {"<html>502</html>", S::Refused},
        {"1", S::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountForms::ParseProfileSave(c.reply), c.meaning) << c.reply;
}

TEST(ProfileEditor, SaveSendsTheLoadedMailAndTokenBack) {
    AccountForms::ProfileData p{7, 3, 1990, "0", "Mujer", "6", "21"};
    const HttpFields f = AccountForms::Profile(42, p, "Evita\t\n", "eva@example.com", "ab12cd");
    auto value = [&](const char* k) {
        for (const auto& [name, v] : f)
            if (name == k) return v;
        return std::string("<missing>");
    };
    EXPECT_EQ(value("edad"), "03/07/1990");
    EXPECT_EQ(value("nombre"), "Evita");
    EXPECT_EQ(value("mail"), "eva@example.com");
    EXPECT_EQ(value("pass"), "ab12cd");
    EXPECT_EQ(value("sexo"), "Mujer");
}

}  // namespace
}  // namespace bix
