#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class Grid;
class MindarooGames;

// The games page's settings for showing its buttons as a grid (0) or as a list (1). It holds them
// only: the page has one layout, the grid, and nothing switches it.
class GridListSwitch : public Component {
public:
    Ref<Grid> grid;
    Vector3 center_grid0, size_grid0;
    Vector3 center_grid1, size_grid1;
    bool list = true;
    Ref<MindarooGames> gamesCTRL;
    std::string svg_grid, svg_list;
    bool do_not_sound_on_startup = true;
};

}  // namespace bix
