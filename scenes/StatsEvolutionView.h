#pragma once

namespace bix {

class Capacities;
class GameObject;
class IntelList;
class StatsGameList;

// The evolution views of the statistics page's intelligences, capacities and games tabs: each tab gets
// its "Evolution" button (the right half of the strip under its list) and the view it opens, over the
// tab's list.
struct StatsEvolutionView {
    static void Intelligences(GameObject& view, IntelList& list, int layer);
    static void Capacities(GameObject& view, bix::Capacities& caps, int layer);
    static void Games(GameObject& view, StatsGameList& list, int layer);
};

}  // namespace bix
