#pragma once
#include <string>

namespace bix {

class Component;
class GameObject;
class Scene;
class Transform;

// The first-run objects of the tutorial scene, over the menu pager: the language chooser, the
// introduction slides and landing, the cage and the name panel, the mascot on its island, the mini
// intro, the welcome mission, the guide hands and the end-of-tutorial pop, with their controller.
namespace OnboardingScreens {

// `topBar` is the scene's top bar, whose items the mini intro reveals one by one.
GameObject& Build(Scene& scene, Transform& uiRoot, GameObject& topBar);

// The two-step sign-up form, hidden, under `ui`; its back button calls `closeMethod` on `closer`.
GameObject& SignupForm(Transform& ui, Component& closer, const std::string& closeMethod);

}  // namespace OnboardingScreens
}  // namespace bix
