// Every step of a returning player's start finishes, or ends in the error state the boot turns into
// the pop-up with retry: never a loading bar waiting for a reply that failed.
#include "LocalServiceFixture.h"

namespace bix::test {
namespace {

class BootStepsTest : public FaultProxyTest {};

TEST_F(BootStepsTest, AFailedExperienceReadIsAServerErrorNotAStuckStart) {
    struct Case {
        const char* name;
        FaultProxy::Fault fault;
    } cases[] = {{"500", FaultProxy::Fault::Status500},
                 {"garbage", FaultProxy::Fault::Garbage},
                 {"hanging", FaultProxy::Fault::Hang}};
    const int id = CreatePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.Clear();
        proxy.Set("/UserData/exp", c.fault, 1);
        Bix& b = MakeProfile();
        b.gameObject().Add<PlayFabController>();
        b.set_remote(std::make_unique<ProfileSync>(b));
        b.MarkExpUnread();  // as the splash does
        ASSERT_TRUE(save().GuardarData(id, "vacio", "0"));
        ASSERT_TRUE(RunUntil([&] { return b.status == "servererror"; })) << "the start ends in the pop-up";
        EXPECT_FALSE(b.exp_leida);
        EXPECT_EQ(b.exp, -1) << "nothing was taken for the total";
        ASSERT_TRUE(Settle());
        // The retry (a fresh start) goes through once the service answers.
        b.MarkExpUnread();
        b.LoadData();
        ASSERT_TRUE(RunUntil([&] { return b.status == "init" && b.exp_leida; }));
        EXPECT_EQ(b.exp, 0);
        HttpClient::Instance().CancelAll();
        StopEngine();
        StartEngine();
    }
}

}  // namespace
}  // namespace bix::test
