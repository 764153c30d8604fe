// Multicast events: order, self-removal during a raise, scoped and owner-bound subscriptions.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Event.h"

namespace bix::test {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<int> got;
    auto a = e.Subscribe([&](int v) { got.push_back(v); });
    auto b = e.Subscribe([&](int v) { got.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(got, (std::vector<int>{2, 20}));
}

TEST_F(EventTest, HandlerRemovingItselfDuringRaise) {
    Event<> e;
    int first = 0, second = 0;
    // Declared before it is assigned, because the handler captures it by reference in order to
    // cancel itself.
    Subscription s1;
    s1 = e.Subscribe([&] {
        ++first;
        s1.Cancel();
    });
    auto s2 = e.Subscribe([&] { ++second; });
    e.Raise();
    e.Raise();
    // The first raise runs both handlers, since removing the first must not skip the one after it.
    // The second raise runs only the other, which gives 1 and 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(e.size(), 1u);
}

TEST_F(EventTest, HandlerRemovingALaterOneStopsItThisRaise) {
    Event<> e;
    int later = 0;
    Subscription s2;
    // s2 is still empty here; the capture is by reference, so the handler sees the subscription
    // assigned on the next line.
    auto s1 = e.Subscribe([&] { s2.Cancel(); });
    s2 = e.Subscribe([&] { ++later; });
    e.Raise();
    EXPECT_EQ(later, 0);
}

TEST_F(EventTest, HandlerAddedDuringRaiseWaitsForNextRaise) {
    Event<> e;
    int added = 0;
    Subscription inner;
    auto outer = e.Subscribe([&] {
        // The active check stops the second raise from subscribing again, so added ends at 1.
        if (!inner.active()) inner = e.Subscribe([&] { ++added; });
    });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 1);
}

TEST_F(EventTest, ScopeEndEndsSubscription) {
    Event<> e;
    int n = 0;
    {
        auto s = e.Subscribe([&] { ++n; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(n, 1);
}

TEST_F(EventTest, OwnerDeathEndsSubscriptionEvenIfHandleLivesOn) {
    Event<bool, std::string> e;
    GameObject& go = world().Create("owner");
    int n = 0;
    auto s = e.Subscribe(&go, [&](bool, std::string) { ++n; });
    // This form returns no handle that is kept; the owner alone decides how long it lasts. Both
    // handlers run on the first raise, which makes n equal 2.
    e.SubscribeFor(go, [&](bool, std::string) { ++n; });
    e.Raise(true, "a");
    Destroy(go);
    // Destroy is deferred, so the owner's subscriptions are sure to be gone only after this frame.
    Frames(1);
    e.Raise(true, "late reply");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e.size(), 0u);
}

TEST_F(EventTest, SubscriptionOutlivingEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    // The event is already destroyed, so Cancel must notice that instead of reaching into it.
    EXPECT_NO_THROW(s.Cancel());
}

}  // namespace
}  // namespace bix::test
