#pragma once
// The seven intelligences: their codes, the orders lists and replies hold them in, and what the
// statistics views derive from a percentile (band, analytics decade, the best one).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

class Intelligences {
public:
    using Order = std::array<std::string_view, 7>;
    // Each list, icon set or reply is indexed in exactly one of these; never look a value up in another.
    static constexpr Order kPercentileOrder{"Lin", "LM", "VS", "Mu", "Cin", "Nat", "Emo"};
    static constexpr Order kIconOrder{"Lin", "LM", "VS", "Nat", "Mu", "Cin", "Emo"};
    static constexpr Order kDetailIconOrder{"Emo", "Cin", "Lin", "LM", "Mu", "Nat", "VS"};
    static constexpr Order kComparisonBarOrder{"VS", "LM", "Lin", "Cin", "Nat", "Mu", "Emo"};
    static constexpr Order kAverageReplyOrder{"Nat", "Emo", "VS", "LM", "Cin", "Mu", "Lin"};

    // The code's index in an order; nullopt for a string that is not one of the seven.
    static std::optional<int> IndexIn(const Order& order, std::string_view code);
    static bool IsCode(std::string_view code) { return IndexIn(kPercentileOrder, code).has_value(); }
    // The icon of a code in IconOrder: any other string maps to 0, as the catalogue's icons expect.
    static int IconIndex(std::string_view code) { return IndexIn(kIconOrder, code).value_or(0); }
    static std::string NameTerm(std::string_view code) { return "Global/" + std::string(code); }
    // A value given in one order, moved to another (a reply to the views' order).
    static std::vector<int> Reorder(const std::vector<int>& values, const Order& from, const Order& to);

    // Bands of 20 points: 1 for 0..20, 2 for 21..40, ... 5 for 81..100; values above 100 are band 5.
    // nullopt without a value (negative).
    static std::optional<int> Band(int percentile);
    // The decade reported to analytics ("60_to_70" for 67).
    static std::string DecadeText(int percentile);

    // The best intelligence: the highest percentile, the earlier in PercentileOrder on a tie; nullopt
    // when none is above 0 (the badge then removes itself).
    struct Best {
        int index = 0;  // in PercentileOrder
        int value = 0;
    };
    static std::optional<Best> BestOf(const std::vector<int>& percentiles);
    // Whether any of the seven has data (above 0), which decides the "no data" overlay.
    static bool AnyData(const std::vector<int>& percentiles);
};

}  // namespace bix
