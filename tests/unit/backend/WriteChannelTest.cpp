/*
 * Checks how a WriteChannel orders and merges requests that overlap. Each submitted callable
 * receives a call count and a done callback, and the channel starts the next waiting request only
 * when done is called. Wire keeps those callbacks, so a test can look at the channel while a
 * request is still in flight and then end it by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/backend/WriteChannel.h"

using namespace bix;

namespace {
// Requests that the test ends by hand.
struct Wire {
    struct Sent {
        int value, calls;
        std::function<void()> done;
    };
    std::vector<Sent> sent;
    WriteChannel::Send Write(int value) {
        // The lambda holds a pointer to this Wire, so the Wire must still exist when the channel
        // runs it.
        return [this, value](int calls, std::function<void()> done) { sent.push_back({value, calls, done}); };
    }
};
}  // namespace

TEST(WriteChannel, AbsoluteValuesSendOnlyTheLatestAfterTheOneInFlight) {
    WriteChannel channel(WriteChannel::Kind::Absolute);
    Wire wire;
    // 10 goes out at once; 20 waits and is then replaced by 30, so one request is queued although
    // generation has counted three.
    for (int v : {10, 20, 30}) channel.Submit(wire.Write(v));
    ASSERT_EQ(wire.sent.size(), 1u);
    EXPECT_EQ(channel.queued(), 1u);
    EXPECT_EQ(channel.generation(), 3u);

    wire.sent[0].done();
    ASSERT_EQ(wire.sent.size(), 2u);
    EXPECT_EQ(wire.sent[1].value, 30);
    EXPECT_EQ(wire.sent[1].calls, 2);  // it answers for 20 too

    wire.sent[0].done();  // a stray second end changes nothing
    EXPECT_EQ(wire.sent.size(), 2u);
    EXPECT_TRUE(channel.busy());

    wire.sent[1].done();
    EXPECT_FALSE(channel.busy());
    channel.Submit(wire.Write(40));
    ASSERT_EQ(wire.sent.size(), 3u);
    EXPECT_EQ(wire.sent[2].calls, 1);
}

TEST(WriteChannel, DeltasAreAllSentInOrder) {
    WriteChannel channel(WriteChannel::Kind::Delta);
    Wire wire;
    for (int v : {5, 7, 9}) channel.Submit(wire.Write(v));
    // Ending request i is what puts request i + 1 into sent, so a delta may neither overtake
    // another nor be merged with it.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(wire.sent.size(), i + 1);
        EXPECT_EQ(wire.sent[i].calls, 1);
        wire.sent[i].done();
    }
    EXPECT_EQ((std::vector<int>{wire.sent[0].value, wire.sent[1].value, wire.sent[2].value}),
              (std::vector<int>{5, 7, 9}));
    EXPECT_FALSE(channel.busy());
}

TEST(WriteChannel, ReadsWaitForEveryWriteAlreadyMade) {
    WriteChannel channel;
    Wire wire;
    std::vector<std::string> order;
    channel.WhenIdle([&] { order.push_back("read at once"); });
    channel.Submit(wire.Write(1));
    channel.Submit(wire.Write(2));
    channel.WhenIdle([&] { order.push_back("read after writes"); });
    EXPECT_EQ(order, (std::vector<std::string>{"read at once"}));
    wire.sent[0].done();
    EXPECT_EQ(order.size(), 1u);  // the queued write goes first
    wire.sent[1].done();
    EXPECT_EQ(order.back(), "read after writes");
}

// Here done runs inside the request, before Submit returns, so the channel has to accept an end
// while it is still starting that request.
TEST(WriteChannel, ARequestThatEndsAtOnceFreesTheChannel) {
    WriteChannel channel;
    std::vector<int> values;
    for (int v : {1, 2, 3})
        channel.Submit([&values, v](int, std::function<void()> done) {
            values.push_back(v);
            done();
        });
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(channel.busy());
}
