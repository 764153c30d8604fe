#pragma once
#include <string>

namespace bix {

class Component;
class GameObject;
class Transform;

// The menu scene's two account prompts, direct children of "UI Root", where the profile looks for them
// each time the menu loads (docs/menu.md): the re-link pop-up, shown when the game-backend account of a
// registered player still lacks its e-mail login, and the notice that the game started again after the
// account was linked. Both are built hidden and cover the menu while they show.
namespace AccountPrompts {
inline constexpr const char* kRelink = "BackBandPop";
inline constexpr const char* kRestartNotice = "PopReinicioApp";

// The re-link pop-up: a close button (Close_self.ToggleSelf: not offered again in this run), a quit
// button (Close_self.SalirAplicacion) and the re-link button, which opens the "not in this version"
// notice until a sign-out binds itself to it with BindRelink.
GameObject& RelinkPop(Transform& uiRoot);
// The re-link button calls `method` of `target` instead (the sign-out's "RegistroPF").
void BindRelink(GameObject& relinkPop, Component& target, const std::string& method = "RegistroPF");

// The restart notice: what happened and an OK that hides it.
GameObject& RestartNotice(Transform& uiRoot);
}  // namespace AccountPrompts

}  // namespace bix
