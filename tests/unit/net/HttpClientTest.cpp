/*
 * Exercises the HTTP client over real sockets against a local server: replies, refused requests,
 * timeouts, cancelling and the lifetime of owners. Callbacks run only inside the client's Poll, so
 * the plain tests pump it through PollUntil, and Fetch does so for a single request. The engine
 * tests run frames instead and let a component's coroutine await the reply. The client is one
 * shared instance, so each test must leave it with nothing in flight; the server's counters show
 * what happened at the far end of a connection.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "LoopbackServer.h"
#include "platform/core/GameObject.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

using namespace std::chrono_literals;

// Polls like the frame loop does until cond holds; the deadline only keeps a broken build from hanging.
bool PollUntil(const std::function<bool()>& cond, std::chrono::seconds limit = std::chrono::seconds(15)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        HttpClient::Instance().Poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// EXPECT is used because the fatal ASSERT macros work only in functions that return void.
HttpReply Fetch(HttpRequest req) {
    auto p = Http::Send(std::move(req));
    EXPECT_TRUE(PollUntil([&] { return p.IsDone(); }));
    return p.value();
}

// Finds a port where nobody listens: binding with port 0 makes the system pick a free one,
// getsockname reads which, and closing the socket leaves it without a listener, so a connection
// there is refused.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // len goes in as the size of the buffer and comes back as the size of the address, so it must
    // be set before the call.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs before the server member is destroyed, so the client has let go of its connections by
    // the time the server stops, and the next test starts with an empty client.
    void TearDown() override {
        HttpClient::Instance().CancelAll();
        EXPECT_EQ(HttpClient::Instance().inFlight(), 0u);
    }
    LoopbackServer server;
};

// Status 0 means no HTTP reply was obtained at all: a refused connection, a scheme other than
// http, or a URL with a raw space. A 404 is a real reply, so it keeps its status and text though
// ok() is false; a redirect is followed to its final page.
TEST_F(HttpClientTest, RepliesAndErrors) {
    struct Case {
        std::string url;
        long status;
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {server.Url("/hello"), 200, "hola", true},
        {server.Url("/empty"), 200, "", true},
        {server.Url("/missing"), 404, "nope", false},  // HTTP error keeps the body
        {server.Url("/redirect"), 200, "hola", true},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", 0, "", false},
        {"file:///etc/passwd", 0, "", false},
        {"ftp://127.0.0.1/x", 0, "", false},
        {"http://127.0.0.1/a b", 0, "", false},
    };
    for (const auto& c : cases) {
        HttpReply r = Fetch(HttpRequest::Get(c.url));
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.text, c.text) << c.url;
        EXPECT_EQ(r.ok(), c.ok) << c.url << ": " << r.error;
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty()) << c.url;
        }
        EXPECT_FALSE(r.timedOut) << c.url;
    }
}

TEST_F(HttpClientTest, FormFieldsKeepOrderAndAreEscaped) {
    HttpFields fields = {{"idUser", "42"}, {"b", "a&b=c d"}, {"a", "ñ+%"}, {"empty", ""}};
    HttpReply r = Fetch(HttpRequest::PostForm(server.Url("/echo"), fields));
    ASSERT_TRUE(r.ok()) << r.error;
    // The server echoes the content type, two absent headers as blank lines, then the body. A
    // space becomes %20 rather than a plus, a literal plus becomes %2B, and ñ becomes the two
    // bytes of its UTF-8 form.
    EXPECT_EQ(r.text,
              "application/x-www-form-urlencoded\n\n\nidUser=42&b=a%26b%3Dc%20d&a=%C3%B1%2B%25&empty=");
}

TEST_F(HttpClientTest, JsonPostCarriesItsHeaders) {
    HttpReply r = Fetch(HttpRequest::PostJson(server.Url("/echo"), R"({"TitleId":"T"})",
                                              {{"X-Authorization", "ticket-1"}, {"X-EntityToken", "tok-2"}}));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text, "application/json\nticket-1\ntok-2\n{\"TitleId\":\"T\"}");
}

// A line break inside a value would end that header and start a second one on the wire, so the
// request fails with status 0. A name containing a space is not a valid header name and fails too.
TEST_F(HttpClientTest, HeaderThatWouldSmuggleALineIsRefused) {
    HttpReply r =
        Fetch(HttpRequest::PostJson(server.Url("/echo"), "{}", {{"X-Authorization", "t\r\nX-Evil: 1"}}));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, 0);
    HttpReply n = Fetch(HttpRequest::PostJson(server.Url("/echo"), "{}", {{"Bad Name", "v"}}));
    EXPECT_FALSE(n.ok());
}

TEST_F(HttpClientTest, TimeoutIsAnError) {
    HttpRequest req = HttpRequest::Get(server.Url("/slow"));
    // The /slow handler holds its reply for about 3 seconds, so the 0.2 second limit runs out well
    // before it.
    req.timeoutSeconds = 0.2;
    HttpReply r = Fetch(req);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.text.empty());
}

TEST_F(HttpClientTest, RepliesWaitForPollOnTheCallingThread) {
    bool called = false;
    std::thread::id where;
    HttpClient::Instance().Send(HttpRequest::Get(server.Url("/hello")), nullptr, [&](const HttpReply&) {
        called = true;
        where = std::this_thread::get_id();
    });
    // Leaves time for the reply to reach this machine while nobody polls; a callback from a
    // background thread would show up here.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(called) << "a reply must never arrive outside Poll";
    ASSERT_TRUE(PollUntil([&] { return called; }));
    EXPECT_EQ(where, std::this_thread::get_id());
}

// The server answers "open" only once five requests are waiting together. A client that sent them
// one by one would leave the first waiting until the server gives up and answers "closed".
TEST_F(HttpClientTest, ManyRequestsRunAtOnce) {
    server.gate = 5;
    std::vector<Pending<HttpReply>> replies;
    for (int i = 0; i < server.gate; ++i) replies.push_back(Http::Get(server.Url("/gate")));
    ASSERT_TRUE(PollUntil([&] {
        for (auto& p : replies)
            if (!p.IsDone()) return false;
        return true;
    }));
    for (auto& p : replies) EXPECT_EQ(p.value().text, "open");
}

TEST_F(HttpClientTest, DeadOwnerAbortsTheTransferAndGetsNoReply) {
    auto owner = std::make_unique<Object>();
    bool called = false;
    HttpClient::Instance().Send(HttpRequest::Get(server.Url("/stream")), owner->lifeline(),
                                [&](const HttpReply&) { called = true; });
    HttpClient::Instance().Poll();
    EXPECT_EQ(HttpClient::Instance().inFlight(), 1u);
    // Waits until the server is really streaming, so that the owner dies in the middle of a
    // transfer and not before it has connected.
    ASSERT_TRUE(PollUntil([&] { return server.streaming() == 1; }));
    owner.reset();
    HttpClient::Instance().Poll();
    EXPECT_EQ(HttpClient::Instance().inFlight(), 0u);
    // The server notices the hang-up when a write fails. Its stream runs for about 4 seconds, so
    // an abort has to come before that to be counted.
    EXPECT_TRUE(PollUntil([&] { return server.hungUp() == 1; }))
        << "the transfer went on after its owner died";
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CancelledRequestIsNeverAnswered) {
    bool called = false;
    auto id = HttpClient::Instance().Send(HttpRequest::Get(server.Url("/hello")), nullptr,
                                          [&](const HttpReply&) { called = true; });
    HttpClient::Instance().Cancel(id);
    // A second request to the same path serves as a clock: once it is answered, the cancelled one
    // would have had time to be answered as well.
    auto other = Http::Get(server.Url("/hello"));
    ASSERT_TRUE(PollUntil([&] { return other.IsDone(); }));
    std::this_thread::sleep_for(50ms);
    HttpClient::Instance().Poll();
    EXPECT_FALSE(called);
}

class Fetcher : public Component {
public:
    bool done = false;
    HttpReply reply;
    // The url is taken by value because the coroutine keeps running after the caller's temporary
    // string is gone; a reference would dangle after the first suspension.
    Routine Load(std::string url) {
        reply = co_await Http::Get(std::move(url), this);
        done = true;
    }
};

class HttpInEngineTest : public EngineTest {
protected:
    // Advances the engine and never calls Poll itself, so these tests also show that running
    // frames is enough to deliver replies.
    bool FramesUntil(const std::function<bool()>& cond) {
        auto end = std::chrono::steady_clock::now() + 15s;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    LoopbackServer server;
};

TEST_F(HttpInEngineTest, StepAwaitsTheReply) {
    Fetcher& f = world().Create("f").Add<Fetcher>();
    f.StartCoroutine(f.Load(server.Url("/hello")));
    ASSERT_TRUE(FramesUntil([&] { return f.done; }));
    EXPECT_EQ(f.reply.text, "hola");
    EXPECT_TRUE(f.reply.ok());
}

TEST_F(HttpInEngineTest, DestroyedOwnerEndsTheRequest) {
    GameObject& go = world().Create("f");
    Fetcher& f = go.Add<Fetcher>();
    f.StartCoroutine(f.Load(server.Url("/stream")));
    ASSERT_TRUE(FramesUntil([&] { return server.streaming() == 1; }));
    EXPECT_EQ(HttpClient::Instance().inFlight(), 1u);
    Destroy(go);
    Frames(2);
    EXPECT_EQ(HttpClient::Instance().inFlight(), 0u);
    EXPECT_TRUE(FramesUntil([&] { return server.hungUp() == 1; }));
}

// The slow reply is still pending when the engine goes, so shutdown has to empty the shared client
// by itself, and without running the callback.
TEST_F(HttpInEngineTest, EngineShutdownDropsWhatIsInFlight) {
    bool called = false;
    HttpClient::Instance().Send(HttpRequest::Get(server.Url("/slow")), nullptr,
                                [&](const HttpReply&) { called = true; });
    engine_.reset();
    EXPECT_EQ(HttpClient::Instance().inFlight(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace bix::test
