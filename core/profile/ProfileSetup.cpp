/*
 * Gathers the profile's start-up data: tuning from a JSON file, then the games and the wardrobe
 * stock from their own loaders. A missing or malformed tuning file is logged and the defaults
 * stand, so loading carries on.
 */
#include "core/profile/ProfileSetup.h"

#include <nlohmann/json.hpp>

#include "core/catalogue/GamesCatalogue.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

ProfileSetup ProfileSetup::Load() {
    ProfileSetup s;
    if (auto text = AtomicFile::Read(Paths::Resource(kPath))) {
        // With exceptions off, bad JSON yields a discarded value, which is not an object and ends
        // in the error branch.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object()) {
            // The type is checked first because get would throw on a mismatch.
            if (j.contains("reset") && j["reset"].is_boolean()) s.reset = j["reset"].get<bool>();
            if (j.contains("recharge_time") && j["recharge_time"].is_number())
                s.recharge_time = j["recharge_time"].get<float>();
        } else {
            LogError(std::string(kPath) + ": no es un objeto");
        }
    } else {
        LogError(std::string("no se pudo leer ") + kPath);
    }
    // A zero or negative time from the file falls back to the default.
    if (s.recharge_time <= 0) s.recharge_time = 1800;
    s.tha_games = GamesCatalogue::Load();
    s.stock_color_cuerpo = AvatarStock::Load("color_cuerpo");
    s.stock_pelo = AvatarStock::Load("pelo");
    s.stock_ropa = AvatarStock::Load("ropa");
    s.stock_cabeza = AvatarStock::Load("cabeza");
    s.stock_disfraz = AvatarStock::Load("disfraz");
    s.stock_accesorio = AvatarStock::Load("accesorio");
    s.stock_isla = AvatarStock::Load("isla");
    return s;
}

}  // namespace bix
