/*
 * Checks the JSON wrapper, which reports bad input through empty optionals and not through
 * exceptions. Text is parsed first, members are then read by type, and a member that is missing or
 * of another type reads as nullopt. Dumping is held to the same promise for strings with broken
 * UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"

namespace bix {
namespace {

TEST(Json, ParsesOrSaysNo) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {R"({"exito":true,"mensaje":"ok"})", true},
        {"[1,2,3]", true},
        {"", false},
        {"{", false},
        {"{\"a\":1}trailing", false},
        {std::string(60, '[') + std::string(60, ']'), true},
        {std::string(100, '[') + std::string(100, ']'), false},  // deeper than the limit
        {std::string(200000, '['), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::Parse(c.text).has_value(), c.ok) << c.text.substr(0, 40);
}

TEST(Json, TypedMembers) {
    auto j = *Json::Parse(
        R"({"s":"x","i":7,"f":7.0,"h":7.5,"b":true,"n":null,"big":18446744073709551615,"o":{}})");
    EXPECT_EQ(Json::String(j, "s"), "x");
    EXPECT_EQ(Json::String(j, "i"), std::nullopt);
    EXPECT_EQ(Json::Int(j, "i"), 7);
    EXPECT_EQ(Json::Int(j, "f"), 7) << "a whole real is a whole number";
    EXPECT_EQ(Json::Int(j, "h"), std::nullopt);
    // The value is 2^64 - 1, which no signed 64-bit integer holds, so it is refused and not
    // wrapped to -1.
    EXPECT_EQ(Json::Int(j, "big"), std::nullopt);
    EXPECT_EQ(Json::Int(j, "s"), std::nullopt);
    EXPECT_EQ(Json::Number(j, "h"), 7.5);
    EXPECT_EQ(Json::Bool(j, "b"), true);
    EXPECT_EQ(Json::Bool(j, "n"), std::nullopt);
    EXPECT_EQ(Json::String(j, "missing"), std::nullopt);
    EXPECT_EQ(Json::Int(nlohmann::json::array({1}), "0"), std::nullopt) << "not an object";
}

TEST(Json, DumpNeverThrowsOnBadUtf8) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    nlohmann::json j = {{"name", std::string("a\xFF") + "b"}};
    // The invalid byte comes out as U+FFFD, three bytes in UTF-8. The library's default dump would
    // throw here.
    EXPECT_EQ(Json::Dump(j),
              "{\"name\":\"a\xEF\xBF\xBD"
              "b\"}");
}

}  // namespace
}  // namespace bix
