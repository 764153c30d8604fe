/*
 * Builds two cards under a UI root and lets a later caller redirect the re-link button. RelinkPop
 * first wires that button to a SoonButton on the card, so it has an action from the start;
 * BindRelink swaps the action afterwards. The other buttons call components on their own card by
 * method name. Both builders fill the card through Body and pass their buttons through Tapped for
 * the tap effect.
 */
#include "scenes/AccountPrompts.h"

#include "core/startup/Close_self.h"
#include "core/ui/ActivDeactiv.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/SoonNotice.h"
#include "scenes/MenuKit.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");
// Under the pop-up layer (390 and up), so a notice opened from a prompt shows over it.
constexpr int kOrder = 360;

Button& Tapped(Button& b) {
    b.AddOnClick([] { MenuFeedback::Effect(0); });
    return b;
}

void Body(GameObject& card, const char* icon, const char* term) {
    Art(Node("Icon", card.transform(), {0, 250}), icon, {300, 300}, kOrder + 2, 0);
    Label& body = Term(Node("Message", card.transform(), {0, -30}), term, 40, kInkSoft, kOrder + 2, 0, false);
    FitIn(body, 760, 230);
}
}  // namespace

GameObject& AccountPrompts::RelinkPop(Transform& uiRoot) {
    GameObject& card = CoverCard(uiRoot, kRelink, "UI/Pop/ribbon.svg", "Account/relink_title", kOrder);
    auto& self = card.Add<Close_self>();
    Body(card, "Menu/Account/relink.svg", "Account/relink_body");
    auto& soon = card.Add<SoonButton>();
    soon.titleTerm = "Account/signout";
    Tapped(PanelButton(card.transform(), "Relink", {0, -250}, "Account/relink_btn", "#4CC35A", soon, "Open",
                       480, kOrder + 2));
    Tapped(PanelButton(card.transform(), "Quit", {0, -410}, "PopUps/btn_Salir", "#FF5C8A", self,
                       "SalirAplicacion", 360, kOrder + 2));
    GameObject& close = Node("Close", card.transform(), {390, 480});
    Art(close, "UI/Pop/btn_close.svg", {130, 130}, kOrder + 5, 0);
    // The tap area is at order 366, above its art at 365 and still under the pop-up layer.
    Tapped(Clickable(close, {130, 130}, kOrder + 6, 0, self, "ToggleSelf"));
    MenuFeedback::SoundOnShow(card, "audio/fx01_pop.wav");
    return card;
}

void AccountPrompts::BindRelink(GameObject& relinkPop, Component& target, const std::string& method) {
    // Looks the button up by the node name given in RelinkPop, so both strings must change
    // together. Without such a node or a Button on it the call does nothing.
    Transform* t = relinkPop.transform().Find("Relink");
    Button* button = t ? t->gameObject().GetComponent<Button>() : nullptr;
    if (!button) return;
    // Without this the SoonButton's Open would still run next to the new method.
    button->onClick.clear();  // the tap sound is a plain function and stays
    button->AddOnClick(target, method);
}

GameObject& AccountPrompts::RestartNotice(Transform& uiRoot) {
    GameObject& card =
        CoverCard(uiRoot, kRestartNotice, "UI/Pop/ribbon.svg", "Account/restart_title", kOrder);
    Body(card, "Menu/Account/restart.svg", "Account/restart_body");
    auto& hide = card.Add<ActivDeactiv>();
    // The target is the card itself, so the button acts on the whole notice.
    hide.Gameobject = Ref<GameObject>(card);
    Tapped(PanelButton(card.transform(), "Accept", {0, -330}, "PopUps/btn_Aceptar", "#4CC35A", hide, "CLICK",
                       400, kOrder + 2));
    MenuFeedback::SoundOnShow(card, "audio/fx02_success.wav");
    return card;
}

}  // namespace bix
