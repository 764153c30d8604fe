#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace bix {

// The shield deals of resources/data/shop.json: the shop shows them, the service charges only them.
struct ShieldDeal {
    int hours = 0;
    int price = 0;  // zanuis

    // The deals in the file's order; an unreadable file or entry gives none.
    static std::vector<ShieldDeal> Parse(std::string_view json);
    static std::vector<ShieldDeal> Load();
    // The deal of that length (seconds) and price, if the table has it.
    static std::optional<ShieldDeal> Find(const std::vector<ShieldDeal>& deals, double seconds, int price);
};

}  // namespace bix
