/*
 * Checks the granted reward before it is used: an absent member keeps its zero or empty default,
 * while zanuis, escudo or items of the wrong type refuse the whole grant instead of giving part of
 * it.
 */
#include "core/backend/CodeGrant.h"

#include <algorithm>

namespace bix {

int CodeGrant::TotalZanuis() const {
    int z = std::max(0, zanuis);
    for (const Item& i : items) z += std::max(0, i.pagado);
    return z;
}

std::optional<CodeGrant> CodeGrant::FromJson(const nlohmann::json& p) {
    if (!p.is_object()) return std::nullopt;
    CodeGrant g;
    auto it = p.find("zanuis");
    if (it != p.end()) {
        if (!it->is_number_integer()) return std::nullopt;
        // Bounded as long long before narrowing to int: 250000000 becomes 100000000, and a
        // negative amount becomes 0.
        g.zanuis = std::max<long long>(0, std::min<long long>(it->get<long long>(), 100000000));
    }
    it = p.find("escudo");
    if (it != p.end()) {
        if (!it->is_number()) return std::nullopt;
        g.escudo = std::clamp(it->get<double>(), 0.0, 1e8);
    }
    it = p.find("items");
    if (it != p.end()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& e : *it) {
            if (!e.is_object() || !e.contains("tipo") || !e.contains("id") ||
                !e["tipo"].is_number_integer() || !e["id"].is_number_integer())
                return std::nullopt;
            Item item{e["tipo"].get<int>(), e["id"].get<int>(), e.value("pagado", 0)};
            // One bad item refuses the grant, items already read included; tipo must lie in 0 to
            // 8.
            if (item.tipo < 0 || item.tipo > 8 || item.idx < 0 || item.pagado < 0) return std::nullopt;
            g.items.push_back(item);
        }
    }
    return g;
}

}  // namespace bix
