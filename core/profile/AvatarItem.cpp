#include "core/profile/AvatarItem.h"

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

std::vector<AvatarItem> AvatarStock::Load(const std::string& list) {
    std::string path = "data/stock/" + list + ".json";
    auto text = AtomicFile::Read(Paths::Resource(path));
    if (!text) {
        LogError("no se pudo leer la lista de vestuario " + path);
        return {};
    }
    return Parse(*text, path);
}

std::vector<AvatarItem> AvatarStock::Parse(const std::string& json, const std::string& origin) {
    std::vector<AvatarItem> out;
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": la lista de vestuario no es una lista");
        return out;
    }
    for (const auto& j : doc) {
        try {
            AvatarItem it;
            it.price = j.value("price", it.price);
            it.isNew = j.value("isNew", it.isNew);
            it.isAvailable = j.value("isAvailable", it.isAvailable);
            it.order = j.value("order", it.order);
            it.idx = static_cast<int>(out.size());
            out.push_back(std::move(it));
        } catch (const std::exception& e) {
            // The position is the item's identity, so a bad entry keeps its place as a hidden item.
            LogError(origin + ": artículo inválido: " + e.what());
            AvatarItem hidden;
            hidden.idx = static_cast<int>(out.size());
            out.push_back(hidden);
        }
    }
    return out;
}

}  // namespace bix
