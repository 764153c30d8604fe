#pragma once

namespace bix {

class GameObject;
class MenuController;
class Transform;

// The menu's Christmas greeting (MenuController::pop_xmas): shown once a run, when the menu starts in
// the Christmas period, and put away by its button (MenuController::CloseObject).
namespace XmasGreeting {
GameObject& Build(Transform& uiRoot, MenuController& menu);
}

}  // namespace bix
