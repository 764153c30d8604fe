#pragma once
#include <string>

namespace bix {

class GameObject;
class Scene;
class Transform;

// Builders of the shared screen pieces that several scenes carry.
namespace ScreenServices {

constexpr const char* kLevelUpPrefab = "Notifs/LvlUp_exp";
constexpr const char* kInk = "#2B2350";  // the outline and text colour of every drawing

GameObject& UIRootOf(Scene& scene);       // "UI Root", made on first use
GameObject& TopBar(Transform& uiRoot);    // the top bar, slid in
GameObject& PopLayer(Transform& uiRoot);  // the pop-up manager with its twelve panels
GameObject& Tooltip(Transform& uiRoot);   // the information tooltip
GameObject& Burst(Scene& scene);          // the reward burst, in the world
// A screen whose content this version does not have yet says so, instead of standing empty.
GameObject& NotBuiltNotice(Transform& uiRoot, const std::string& term);

}  // namespace ScreenServices
}  // namespace bix
