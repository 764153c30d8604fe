#pragma once
#include <string>
#include <vector>

#include "core/catalogue/BixGame.h"
#include "core/profile/AvatarItem.h"

namespace bix {

// What the boot scene sets on the profile: the catalogue, the wardrobe stock and the tuning.
struct ProfileSetup {
    static constexpr const char* kPath = "data/profile.json";

    bool reset = false;
    float recharge_time = 1800;
    std::vector<BixGame> tha_games;
    // The patch lists are built from the body colours at start-up; the other seven come from data.
    std::vector<AvatarItem> stock_color_cuerpo, stock_pelo, stock_ropa, stock_cabeza, stock_disfraz,
        stock_accesorio, stock_isla;

    static ProfileSetup Load();
};

}  // namespace bix
