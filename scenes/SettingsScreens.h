#pragma once

namespace bix {

class Component;
class Transform;

// The settings pop-up and what it opens: the credits, the sign-up form and the profile editor over
// the menu, the sign-out warning of an anonymous player, the rate-the-app pop-up and the developer
// tools; the sign-out confirmation is the pop-up layer's fixed panel, filled here.
namespace SettingsScreens {
// `layer` is the pop-up manager, whose ClosePop the cancel button calls.
void SignOutPanel(Transform& panel, int order, Component& layer);
}  // namespace SettingsScreens

}  // namespace bix
