/*
 * Covers both directions of the plain text formats: form bodies read into ordered fields, field
 * texts read as numbers, and values written out as one comma-separated line. Reading is strict,
 * and input that does not fit gives an empty optional instead of a partial result. Writing instead
 * alters the text so that it cannot break the line.
 */
#include <gtest/gtest.h>

#include "localservice/CommaWriter.h"
#include "localservice/FormFields.h"

namespace bix::localservice {
namespace {

TEST(FormFields, ParsesUrlEncodedBodiesInOrder) {
    struct Case {
        const char* body;
        std::vector<FormFields::Field> fields;
    };
    // Repeated names and their order are kept. A name without = gets an empty value, the gap in &&
    // yields no field, and only the first = splits, so a==b has the value =b.
    const Case cases[] = {
        {"", {}},
        {"a=1", {{"a", "1"}}},
        {"mail=a%40b.es&pass=x+y", {{"mail", "a@b.es"}, {"pass", "x y"}}},
        {"serial=1&app=2&serial=1", {{"serial", "1"}, {"app", "2"}, {"serial", "1"}}},
        {"flag&empty=&&x=%2C", {{"flag", ""}, {"empty", ""}, {"x", ","}}},
        {"nombre=%C3%91u%0Aa", {{"nombre", "\xC3\x91u\na"}}},
        {"a==b", {{"a", "=b"}}},
    };
    for (const auto& c : cases) {
        auto f = FormFields::ParseUrlEncoded(c.body);
        ASSERT_TRUE(f) << c.body;
        EXPECT_EQ(f->fields(), c.fields) << c.body;
    }
    auto f = FormFields::ParseUrlEncoded("serial=1&app=2&serial=3");
    EXPECT_EQ(f->Get("serial"), "1");  // the first of a repeated name
    EXPECT_FALSE(f->Get("missing"));
}

TEST(FormFields, RefusesBrokenEscapesAndHugeBodies) {
    // Escapes are checked in names as well as in values.
    for (const char* body : {"a=%", "a=%4", "a=%zz", "%G0=1", "a=1&b=%1"})
        EXPECT_FALSE(FormFields::ParseUrlEncoded(body)) << body;
    // One byte over the limit, with nothing else wrong in it.
    EXPECT_FALSE(FormFields::ParseUrlEncoded(std::string(FormFields::kMaxBody + 1, 'a')));
}

TEST(FormFields, NumbersAreStrictAndLocaleFree) {
    struct Case {
        const char* text;
        std::optional<int64_t> integer;
        std::optional<double> real;
    };
    // Each text goes through both parsers: twenty nines overflow int64 but still read as a real.
    const Case cases[] = {
        {"42", 42, 42.0},
        {"-7", -7, -7.0},
        {"+3", 3, 3.0},
        {"3600.5", std::nullopt, 3600.5},
        {"1E+07", std::nullopt, 1e7},
        {"", std::nullopt, std::nullopt},
        {" 4", std::nullopt, std::nullopt},
        {"4 ", std::nullopt, std::nullopt},
        {"3,5", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDecimal(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseReal(c.text), c.real) << c.text;
    }
}

TEST(CommaWriter, WritesFieldsAndCleansText) {
    CommaWriter w;
    // Commas and line breaks are dropped from text, because either would split the record, and
    // negative zero is written as 0.
    w.Int(-3).Real(141.5).Real(0.1 + 0.2).Real(-0.0).Text("Ana, la\r\nmejor").Text("").Int(7).Empty();
    EXPECT_EQ(w.str(), "-3,141.5,0.30000000000000004,0,Ana lamejor,,7,");
    EXPECT_EQ(w.fields(), 8u);
    EXPECT_EQ(CommaWriter().Real(3600).str(), "3600");
    // One empty field and no field at all look the same in the text.
    EXPECT_EQ(CommaWriter().Empty().str(), "");
}

}  // namespace
}  // namespace bix::localservice
