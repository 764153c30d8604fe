#pragma once

namespace bix {

class GameObject;

// The mood tab of the statistics page: three blocks (sad or happy, angry or relaxed, tired or
// energetic) under `view`, with the loading brain and the error panel.
struct StatsMoodView {
    static void Build(GameObject& view, int layer);
};

}  // namespace bix
