/*
 * Builds the Christmas card off screen and hands it to the menu, which brings it into view and
 * closes it through the card's button.
 */
#include "scenes/XmasGreeting.h"

#include "core/ui/MenuFeedback.h"
#include "home/menu/MenuController.h"
#include "platform/anim/TweenPosition.h"
#include "scenes/MenuKit.h"

namespace bix {
using namespace menukit;

GameObject& XmasGreeting::Build(Transform& uiRoot, MenuController& menu) {
    constexpr int kOrder = 360;  // under the pop-up layer, like the account prompts
    GameObject& card = CoverCard(uiRoot, "pop_xmas", "Menu/Xmas/ribbon_xmas.svg", "Xmas/title", kOrder);
    card.transform().localPosition = Vector3(2000, 2000, 0);  // away until the menu shows it
    // The mascot in its Santa hat beside the tree; it hops a little.
    GameObject& mascot = Node("Bix", card.transform(), {-170, 200});
    Art(mascot, "UI/Splash/bix_splash.svg", {300, 350}, kOrder + 3, 0);
    Art(Node("Hat", mascot.transform(), {0, 0}), "UI/Splash/xmas_hat.svg", {300, 350}, kOrder + 4, 0);
    auto& hop = mascot.Add<TweenPosition>();
    // The tween writes the whole position, so both ends repeat the node's x of -170; only y moves,
    // between 190 and 215.
    hop.from = Vector3(-170, 190, 0);
    hop.to = Vector3(-170, 215, 0);
    hop.duration = 0.9f;
    hop.style = TweenStyle::PingPong;
    hop.curve = AnimationCurve::EaseInOut();
    hop.PlayForward();
    Art(Node("Tree", card.transform(), {180, 210}), "Menu/Xmas/tree.svg", {300, 400}, kOrder + 2, 0);
    Label& msg = Term(Node("Message", card.transform(), {0, -160}), "Xmas/message", 42,
                      Color::FromHex("#2B2350"), kOrder + 2, 0, true);
    FitIn(msg, 760, 200);
    Button& ok = PanelButton(card.transform(), "Accept", {0, -400}, "Xmas/btn", "#E03131", menu,
                             "CloseObject", 440, kOrder + 2);
    // back() is the CloseObject call that PanelButton has just added. The argument must be set
    // before AddOnClick, which appends another handler and would make back() mean the sound.
    ok.onClick.back().argument = 1;
    ok.AddOnClick([] { MenuFeedback::Effect(0); });
    MenuFeedback::SoundOnShow(card, "audio/seasonal/xmas_greeting.ogg");
    // Without this reference the menu would have no card to show.
    menu.pop_xmas = Ref<GameObject>(card);
    return card;
}

}  // namespace bix
