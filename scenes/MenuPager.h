#pragma once

namespace bix {

class GameObject;
class Scene;
class Transform;

// The menu scene's own content: the strip of five pages with the games page, the bottom dock, the
// game card inside the pop-up layer's GameCardPanel and the loading screen that launches a game.
// Build it after the shared services (top bar and pop-up layer) are in the UI root.
namespace MenuPager {

GameObject& Build(Scene& scene, Transform& uiRoot);

// Drawing layer of the pages and the dock: under the top bar and the pop-up layer.
constexpr int kLayer = -1;

}  // namespace MenuPager
}  // namespace bix
