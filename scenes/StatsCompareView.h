#pragma once

namespace bix {

class GameObject;

// The comparisons of the statistics page: the filter pop-up over the page, and in each of the
// intelligences, games and capacities tabs its compare button (the left half of the strip under the
// tab's list), its loading overlay and its comparison panel.
struct StatsCompareView {
    static void Build(GameObject& page, GameObject& intelView, GameObject& gamesView, GameObject& capsView,
                      int layer);
};

}  // namespace bix
