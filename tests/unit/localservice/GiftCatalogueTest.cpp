// The gifts file: what reads, what is left out, and which gift holds a moment.
#include <gtest/gtest.h>

#include "localservice/GiftCatalogue.h"

namespace bix::localservice {
namespace {

TEST(GiftCatalogueTest, ReadsGiftsAndLeavesOutThoseThatDoNotRead) {
    // Two of the seven entries stay. The others have an empty name, an end before the start, a
    // date in another form, a 29 February in a year without one, and a string where an object
    // belongs. One bad entry does not cost the rest.
    const char* json = R"([
      {"name": "A", "notif_path": "Notifs/Regalo", "market_type": "Isla", "market_idx": 2, "zanuis": 50,
       "escudos": -10, "start": "2026-12-20", "end": "2027-01-06T23:59:59Z"},
      {"name": "", "start": "2026-12-20", "end": "2027-01-06"},
      {"name": "Backwards", "start": "2027-01-06", "end": "2026-12-20"},
      {"name": "NoDate", "start": "20/12/2026", "end": "2027-01-06"},
      {"name": "LeapTypo", "start": "2027-02-29", "end": "2027-03-01"},
      "not a gift",
      {"name": "B", "market_type2": "Cabeza", "market_idx2": 9, "start": "2027-02-01", "end": "2027-02-01"}
    ])";
    std::string errors;
    GiftCatalogue c = GiftCatalogue::Parse(json, &errors);
    ASSERT_EQ(c.gifts.size(), 2u);
    const Gift& a = c.gifts[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.market_type, "Isla");
    EXPECT_EQ(a.market_idx, 2);
    EXPECT_EQ(a.zanuis, 50);
    EXPECT_EQ(a.escudos, 0) << "a negative grant takes nothing away";
    EXPECT_EQ(a.start, 1797724800);  // 2026-12-20T00:00:00Z
    // An end with a time is taken to the second, here 2027-01-06T23:59:59Z.
    EXPECT_EQ(a.end, 1799279999);
    EXPECT_EQ(c.gifts[1].market_type2, "Cabeza");
    // The errors name the entries that were passed over, so the file can be corrected.
    EXPECT_NE(errors.find("Backwards"), std::string::npos);
    EXPECT_NE(errors.find("LeapTypo"), std::string::npos);
    EXPECT_TRUE(GiftCatalogue::Parse("{}").gifts.empty());

    struct Moment {
        double at;
        const char* gift;  // nullptr: none
    };
    // Both ends belong to the window: A still holds at 1799279999 and is gone one second later. A
    // date alone means midnight, so B, which starts and ends on one date, lasts a single second.
    const Moment moments[] = {
        {1797724799, nullptr}, {1797724800, "A"}, {1799279999, "A"},
        {1799280000, nullptr}, {1801440000, "B"},  // 2027-02-01T00:00:00Z: a one-second window
        {1801440001, nullptr}};
    for (const Moment& m : moments) {
        const Gift* g = c.Current(m.at);
        EXPECT_EQ(g ? g->name : std::string("none"), m.gift ? m.gift : "none") << m.at;
    }
    // The pointer leads into the catalogue's own list, so it is good only while that list stays
    // unchanged.
    EXPECT_EQ(c.Find("B"), &c.gifts[1]);
    EXPECT_EQ(c.Find("C"), nullptr);
}

TEST(GiftCatalogueTest, CategoryWordsAndTheirCodes) {
    // Words must match exactly, capitals included, so isla has no code; an empty or unknown word
    // gives an empty optional, which keeps it apart from code 0.
    const std::pair<const char*, std::optional<int>> words[] = {
        {"Color_cuerpo", 0}, {"Color_mancha1", 1}, {"Color_mancha2", 2}, {"Pelo", 3}, {"Ropa", 4},
        {"Cabeza", 5},       {"Disfraz", 6},       {"Item", 7},          {"Isla", 8}, {"", {}},
        {"isla", {}},        {"Hat", {}}};
    for (const auto& [word, code] : words) EXPECT_EQ(GiftCatalogue::CategoryCode(word), code) << word;
}

}  // namespace
}  // namespace bix::localservice
