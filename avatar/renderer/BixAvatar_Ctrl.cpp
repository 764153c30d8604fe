/*
 * Loads the body, patch and mouth colour lists from a JSON file and serves them by index. Load
 * reads the text and Parse turns it into lists. FromData keeps one parsed copy, which the
 * constructor copies into each component and the static getters fall back on while no holder is
 * set. Unreadable input gives empty lists, which At answers with white.
 */
#include "avatar/renderer/BixAvatar_Ctrl.h"

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"

namespace bix {
namespace {
// The function-local static reads the file on the first call only; a failed read is kept too, as
// empty lists.
const BixAvatar_Ctrl::Palettes& FromData() {
    static const BixAvatar_Ctrl::Palettes p = BixAvatar_Ctrl::Load(BixAvatar_Ctrl::kPath);
    return p;
}
}  // namespace

BixAvatar_Ctrl::BixAvatar_Ctrl() {
    const Palettes& p = FromData();
    body_colours = p.body;
    patch_colours = p.patch;
    mouth_colours = p.mouth;
}

void BixAvatar_Ctrl::Awake() {
    if (!ClaimSingleton(_ctrl)) return;
    DontDestroyOnLoad(gameObject());
}

BixAvatar_Ctrl::Palettes BixAvatar_Ctrl::Load(const std::string& resourcePath) {
    auto text = AtomicFile::Read(Paths::Resource(resourcePath));
    if (!text) {
        LogError("no se pudo leer " + resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

BixAvatar_Ctrl::Palettes BixAvatar_Ctrl::Parse(const std::string& json, const std::string& origin) {
    Palettes p;
    // With exceptions off, bad text yields a discarded value, which the is_object test below
    // rejects.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        LogError(origin + ": paletas ilegibles");
        return p;
    }
    auto list = [&](const char* key, std::vector<Color>& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) return;
        // An entry that is not a string becomes white instead of being skipped, so the entries
        // after it keep their index.
        for (const auto& c : *it)
            out.push_back(c.is_string() ? Color::FromHex(c.get<std::string>()) : Color::white());
    };
    list("body_colours", p.body);
    list("patch_colours", p.patch);
    list("mouth_colours", p.mouth);
    return p;
}

const std::vector<Color>& BixAvatar_Ctrl::Body() {
    return _ctrl ? _ctrl->body_colours : FromData().body;
}
const std::vector<Color>& BixAvatar_Ctrl::Patch() {
    return _ctrl ? _ctrl->patch_colours : FromData().patch;
}
const std::vector<Color>& BixAvatar_Ctrl::Mouth() {
    return _ctrl ? _ctrl->mouth_colours : FromData().mouth;
}

Color BixAvatar_Ctrl::At(const std::vector<Color>& list, int i) {
    if (list.empty()) return Color::white();
    if (i < 0 || i >= static_cast<int>(list.size())) return list.front();
    return list[static_cast<size_t>(i)];
}

}  // namespace bix
