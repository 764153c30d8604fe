// The developer tools' pure parts: the list clean-up (each entry once, whatever came before it), the
// frame report's text and the experience cheat's amount.
#include <gtest/gtest.h>

#include "accounts/devtools/DevAccountScripts.h"
#include "core/devtools/DevProbes.h"

namespace bix {
namespace {

TEST(DevTools, ListCleanUp) {
    struct Case {
        const char* translation;
        const char* printed;
    };
    const Case cases[] = {
        {"", ","},  // one empty entry
        {"b,a,c", "a,b,c,"},
        {"pera,uva,pera,uva", "pera,uva,"},
        // A duplicate after a left-out accented entry is still left out.
        {"limón,uva,kiwi,uva,kiwi", "kiwi,uva,"},
        {"año,niño,sol", "sol,"},
        {"x,,x,", ",x,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptimizeTextList::Optimize(c.translation), c.printed) << c.translation;
}

TEST(DevTools, FrameReportText) {
    EXPECT_EQ(tmp_report::Format(0.020f), "20.0 ms (50 fps)");
    EXPECT_EQ(tmp_report::Format(0.0166667f), "16.7 ms (60 fps)");
    EXPECT_EQ(tmp_report::Format(0), "0.0 ms (0 fps)");
}

TEST(DevTools, ExperienceCheat) {
    EXPECT_EQ(QuickAddExp::CheatAmount(1), 3);
    EXPECT_EQ(QuickAddExp::CheatAmount(10), 21);
}

}  // namespace
}  // namespace bix
