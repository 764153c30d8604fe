#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix::localservice {

// The dated gifts of the home page's gift box (resources/data/gifts.json), read by the game to show the
// box and by the service, which alone decides and gives a gift: once per player, inside its dates.
struct Gift {
    std::string name;                       // the gift's key, sent by the client to claim it
    std::string notif_path;                 // the pop-up the game shows once the gift is given
    std::string market_type, market_type2;  // wardrobe category words ("Isla", "Cabeza", ...); "" none
    int market_idx = 0, market_idx2 = 0;
    int zanuis = 0;             // currency given
    int escudos = 0;            // shield seconds given
    double start = 0, end = 0;  // UTC epoch seconds, both included
};

struct GiftCatalogue {
    std::vector<Gift> gifts;

    // The gift named so, or null.
    const Gift* Find(std::string_view name) const;
    // The first gift whose dates hold `now`, or null.
    const Gift* Current(double now) const;

    // A gift without a name, or with dates that do not read or end before they start, is left out
    // (logged), so a typo never hands out a gift at the wrong time.
    static GiftCatalogue Parse(std::string_view json, std::string* errors = nullptr);
    static const GiftCatalogue& Stock();  // the resource file, read once
    // The wardrobe category code of a gift's category word (the stock list it addresses), or none.
    static std::optional<int> CategoryCode(std::string_view word);
};

}  // namespace bix::localservice
