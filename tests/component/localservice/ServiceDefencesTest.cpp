// The stand-in on a port any local program (or web page) can reach: whom it answers, what it stores,
// what it logs, and that one slow client or login does not stall the game's own requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "LocalServiceFixture.h"
#include "localservice/SecretHash.h"

namespace bix::localservice::testing {
namespace {

// Sent as it stands in the pass field, both when the account is made and at login, so the two must
// match character for character.
constexpr const char* kDigest = "900150983cd24fb0d6963f7d28e17f72";

// Adds accounts with a mail and password to the fixture, since the anonymous ones have no login to
// test, and raw sockets for requests that an HTTP client would not leave half sent.
class ServiceDefences : public LocalServiceTest {
protected:
    std::string CreateWithMail(const std::string& mail) {
        return Post("/UserData/create", {{"nombre", "Eva"},
                                         {"edad", "1/1/1753"},
                                         {"pais", "-1"},
                                         {"mail", mail},
                                         {"pass", kDigest},
                                         {"tipo", "adulto"},
                                         {"app", "2"},
                                         {"faceId", "-1"}});
    }
    // On success the first field of the reply is the player's id, which the tests use to tell
    // which account the mail and password open.
    std::string Login(const std::string& mail, const std::string& pass) {
        return Post("/UserData/login", {{"mail", mail}, {"pass", pass}, {"app", "2"}, {"serial", "s"}});
    }
    // The pass field does two jobs: it carries a new password and also the proof for a change. The
    // proof is the current digest or the token from getForm.
    Form Profile(const std::string& id, const std::string& mail, const std::string& pass) {
        return {{"id", id},        {"edad", "03/07/1990"}, {"pais", "12"},
                {"sexo", "Mujer"}, {"estudios", "3"},      {"profesion", "40"},
                {"nombre", "Eva"}, {"mail", mail},         {"pass", pass}};
    }
    // A raw connection that sends the start of a request and then nothing.
    int SlowClient() {
        // The caller owns the returned descriptor and has to close it.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(service_.port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        // The text stops inside a header, without the blank line that ends the headers, so the
        // server has to go on waiting for the rest.
        std::string head =
            "POST /UserData/firstdata HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(service_.port()) +
            "\r\nX-Slow: ";
        EXPECT_GT(::send(fd, head.data(), head.size(), 0), 0);
        return fd;
    }
};

TEST_F(ServiceDefences, OnlyTheGameMayTalkToIt) {
    // Any Origin header is refused, even "null", and Host must name this machine together with the
    // service's own port. With no headers given, the client fills in a matching Host itself.
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"the game", {}, 200},
        {"a web page's request", {{"Origin", "https://example.com"}}, 403},
        {"a null origin", {{"Origin", "null"}}, 403},
        {"another host name (rebinding)", {{"Host", "evil.example:" + std::to_string(service_.port())}}, 403},
        {"another port", {{"Host", "127.0.0.1:1"}}, 403},
        {"localhost", {{"Host", "localhost:" + std::to_string(service_.port())}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = client_->Get("/AppStatus/vm2", c.headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        auto backend = client_->Post("/Client/LoginWithCustomID", c.headers,
                                     R"({"CustomId":"x","TitleId":"t"})", "application/json");
        ASSERT_TRUE(backend);
        // Both kinds of endpoint must refuse the same callers. For an admitted caller the
        // backend's status is left unchecked, as it depends on the login and not on who asks.
        if (c.status == 403) {
            EXPECT_EQ(backend->status, 403);
        }
    }
}

TEST_F(ServiceDefences, NulAndBrokenUtf8AreRefusedNeverStored) {
    std::string id = CreateAnonymous();
    // The NUL case needs its length of 6, or the string would end at "Bix" and be a good name. The
    // others are a byte that UTF-8 never uses, an overlong form of the slash, and a lone surrogate
    // (U+D800).
    for (const std::string& bad : {std::string("Bix\0ie", 6), std::string("Bix\xff"), std::string("\xc0\xaf"),
                                   std::string("\xed\xa0\x80")}) {
        Form rename = {{"id", id},        {"edad", "1/1/1753"}, {"pais", "-1"},
                       {"sexo", "vacio"}, {"estudios", "-1"},   {"profesion", "-1"},
                       {"nombre", bad},   {"mail", "vacio"},    {"pass", "vacio"}};
        EXPECT_EQ(Post("/UserData/updateloging", rename), "");
        EXPECT_EQ(Post("/UserData/create", {{"nombre", bad}, {"mail", "vacio"}, {"pass", "vacio"}}), "");
    }
    // Field 11 of the form is the name; it still holds the default from CreateAnonymous after four
    // refused renames.
    EXPECT_EQ(Split(Post("/UserData/getForm", {{"idUser", id}}))[11], "Bixie");
    EXPECT_EQ(
        Post("/UserData/create", {{"nombre", "Łucja ñandú"}, {"mail", "vacio"}, {"pass", "vacio"}}).empty(),
        false)
        << "well-formed text of any language is welcome";
    int status = 0;
    // dump() writes the NUL as an escape, so the body is valid JSON and the value itself is what
    // gets refused. Backend calls report this with status 400, not with an empty body.
    Call("/Client/LoginWithCustomID",
         {{"CustomId", std::string("a\0b", 3)}, {"TitleId", "t"}, {"CreateAccount", true}}, {}, &status);
    EXPECT_EQ(status, 400);
}

TEST_F(ServiceDefences, ChangingTheAddressOrPasswordOfAnAccountNeedsProof) {
    std::string id = CreateWithMail("eva@example.com");
    const std::string other = "0cc175b9c0f1b6a831c399e269772661";
    // No proof: neither the address nor the password moves.
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "thief@example.com", other)), "");
    // The address stays the same here, so this covers a change of password alone.
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "eva@example.com", other)), "");
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "thief@example.com", "vacio")), "");
    // The old pair still opens the account, which shows that none of the three refused updates was
    // stored in part.
    EXPECT_EQ(Split(Login("eva@example.com", kDigest))[0], id);
    // The current digest, or the form token, proves it.
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "eva.luna@example.com", kDigest)), "correcto");
    EXPECT_EQ(Split(Login("eva.luna@example.com", kDigest))[0], id);
    // Field 10 of the form is the token. It stands in for the password in the update that moves
    // the address back.
    const std::string token = Split(Post("/UserData/getForm", {{"idUser", id}}))[10];
    EXPECT_EQ(Post("/UserData/updateloging", Profile(id, "eva@example.com", token)), "correcto");
    EXPECT_EQ(Split(Login("eva@example.com", kDigest))[0], id) << "the token keeps the password";
}

TEST_F(ServiceDefences, AnUnknownAddressCostsALoginTheSameWork) {
    CreateWithMail("eva@example.com");
    struct Case {
        const char* mail;
        // The cases are a right password, a wrong one and an address with no account.
        const char* pass;
    } cases[] = {{"eva@example.com", kDigest}, {"eva@example.com", "00"}, {"nadie@example.com", kDigest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mail);
        // The counter runs for the whole process and the service lives in it, so only the
        // difference across one login means anything. Reading it after CreateWithMail keeps the
        // account's creation out of the sum.
        const uint64_t before = SecretHash::derivations();
        Login(c.mail, c.pass);
        EXPECT_EQ(SecretHash::derivations() - before, 1u) << "one derivation, registered or not";
    }
}

TEST_F(ServiceDefences, APasswordDerivationDoesNotHoldTheLockOtherRequestsNeed) {
    std::string id = CreateWithMail("eva@example.com");
    // While a login derives its hash, another request is served at once: with the lock held during the
    // derivation this nested request would wait for it, here for ever (the client gives up first).
    std::atomic<bool> answered{false};
    // The hook needs a client of its own, because client_ is still waiting for the login's reply.
    // It runs within that login, so its 3 second limit ends well before the 20 seconds of client_.
    // If the hook never ran, answered would stay false and the test would fail too.
    SecretHash::SetDerivationHookForTests([&] {
        httplib::Client other("127.0.0.1", service_.port());
        other.set_read_timeout(3, 0);
        auto res = other.Post("/UserData/firstdata", "idUser=" + id, "application/x-www-form-urlencoded");
        answered = res && res->status == 200 && !res->body.empty();
    });
    Login("eva@example.com", kDigest);
    // The hook refers to locals of this test, so it must be gone before they are, and before
    // another test derives a hash.
    SecretHash::SetDerivationHookForTests(nullptr);
    EXPECT_TRUE(answered);
}

TEST_F(ServiceDefences, SlowClientsDoNotStallTheGame) {
    std::vector<int> slow;
    for (int i = 0; i < 8; ++i) slow.push_back(SlowClient());  // twice the workers kept ready
    // Gives the service time to accept the eight connections and start reading, so they are
    // already stalling when the game's request arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Client game("127.0.0.1", service_.port());
    // A short limit turns a stall into a failed request instead of a long wait.
    game.set_read_timeout(2, 0);
    auto res = game.Get("/AppStatus/vm2");
    ASSERT_TRUE(res) << "the game's request was answered while eight clients stalled";
    EXPECT_EQ(res->status, 200);
    for (int fd : slow) ::close(fd);
}

TEST_F(ServiceDefences, LoggedPathsCannotForgeLines) {
    // EscapeForLog is static and is called directly, without a request. Plain printable text
    // passes through unchanged.
    EXPECT_EQ(LocalService::EscapeForLog("/UserData/exp"), "/UserData/exp");
    EXPECT_EQ(LocalService::EscapeForLog("/a\r\nbix-localservice: GET /admin 200"),
              "/a\\x0d\\x0abix-localservice: GET /admin 200");
    // The backslash is escaped as well, so a path that contains the literal text \x0d cannot be
    // taken for an escaped byte.
    EXPECT_EQ(LocalService::EscapeForLog("/\x1b[2J\\"), "/\\x1b[2J\\x5c");
    // Bytes outside ASCII are escaped one by one, so ñ gives two escapes.
    EXPECT_EQ(LocalService::EscapeForLog("/ñ"), "/\\xc3\\xb1");
}

TEST_F(ServiceDefences, OneAccountCannotFillTheDisk) {
    // Backend data past the account's budget is refused whole.
    auto login =
        Call("/Client/LoginWithCustomID", {{"CustomId", "big"}, {"TitleId", "t"}, {"CreateAccount", true}});
    // The ticket goes in the X-Authorization header of the later calls and ties the stored data to
    // this account.
    std::string ticket = login["data"]["SessionTicket"];
    // Three values make 870,000 bytes and fit; a fourth would make 1,160,000. Each has its own
    // key, so they add up instead of replacing one another.
    const std::string chunk(290000, 'x');
    int status = 0;
    for (int i = 0; i < 3; ++i) {
        Call("/Client/UpdateUserData", {{"Data", {{"k" + std::to_string(i), chunk}}}},
             {{"X-Authorization", ticket}}, &status);
        EXPECT_EQ(status, 200) << i;
    }
    Call("/Client/UpdateUserData", {{"Data", {{"k9", chunk}}}}, {{"X-Authorization", ticket}}, &status);
    EXPECT_EQ(status, 400) << "a fourth 290 kB value passes 1 MB";
    auto data = Call("/Client/GetUserData", nlohmann::json::object(), {{"X-Authorization", ticket}});
    // Reading the data back shows that the refused call left no trace, which the status alone
    // would not prove.
    EXPECT_FALSE(data["data"]["Data"].contains("k9"));
}

}  // namespace
}  // namespace bix::localservice::testing
