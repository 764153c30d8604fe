#pragma once

namespace bix {

class GameObject;
class Transform;

namespace AchievementsScreen {
// The banner a reached tier drops in, above everything in the scene.
GameObject& Banner(Transform& uiRoot);
}  // namespace AchievementsScreen

}  // namespace bix
