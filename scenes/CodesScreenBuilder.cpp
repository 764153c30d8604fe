// The promo codes screen: the entry panel (the field, the redeem button, the error line and the
// checking spinner) and the reveal (the gift box, the confetti and three reward card slots).
#include "avatar/codes/CodesScreen.h"
#include "core/ui/LookRig.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "scenes/BeanPopKit.h"

namespace bix {
namespace {
using namespace beanpop;

// Entry and Reveal are two full panels laid over the same area inside one frame. Neither is
// switched off here; the controller holds both nodes and can swap them.
void BuildCodes(GameObject& root) {
    root.name = "Codes";
    auto& c = root.Add<CodesScreen>();
    Transform& t = root.transform();
    CreamPopUp(t, 1300, "Codes/title", 600, kOrder);

    // Entry.
    GameObject& entry = Node("Entry", t, {0, 0});
    c.entry = entry;
    // The cross is a child of Entry, so it disappears with it. During the reveal the way out is
    // the Done button at the end, which calls Leave instead of Close.
    CloseCross(entry.transform(), {420, 620}, kOrder + 4, kOrder + 6, 0, c, "Close");
    Art(Node("Icon", entry.transform(), {0, 300}), A("code_icon"), {240, 240}, kOrder + 1, 0);
    FitIn(Term(Node("Ask", entry.transform(), {0, 130}), "Codes/enter", 44, kInkC, kOrder + 1, 0, true), 800,
          60);
    GameObject& field = Node("Field", entry.transform(), {0, 0});
    Sprite& box = Art(field, "Onboarding/input.svg", {760, 120}, kOrder + 1, 0);
    box.preserveAspect = false;
    box.sliceBorder = 60;
    // The tap area covers the whole box and lies above both the box at +1 and the text at +2, so a
    // touch on the letters still counts as a touch on the field.
    Tap(field, {760, 120}, kOrder + 4, 0);
    Label& typed = Text(Node("Text", field.transform(), {0, 4}), "", 44, kInkC, kOrder + 2, 0, true);
    // The box is 760 wide, so this keeps the text 30 clear of its rounded ends on each side.
    typed.maxWidth = 700;
    auto& input = field.Add<InputField>();
    input.label = typed;
    input.characterLimit = 40;
    input.placeholder = "12-5";
    c.input_code = input;
    GameObject& err = Node("Error", entry.transform(), {0, -110});
    // Plain text: the screen writes which refusal it is each time it shows.
    c.error_txt = FitIn(Text(err, "", 34, Color::FromHex("#D6336C"), kOrder + 1, 0, true), 820, 90);
    c.codeError = err;
    OrderedButton(entry.transform(), "Redeem", {0, -260}, "Codes/redeem", "#4CC35A", c, "ApplyCode", 420,
                  kOrder + 2);
    GameObject& load = Node("Checking", entry.transform(), {0, -420});
    LoadingWheel(load, 110, kOrder + 3, 0);
    FitIn(Term(Node("Text", load.transform(), {0, -90}), "Codes/checking", 34, kInkC, kOrder + 3, 0, true),
          760, 50);
    c.checking = load;

    // Reveal.
    GameObject& reveal = Node("Reveal", t, {0, 0});
    c.reveal = reveal;
    // Confetti is drawn at +1, behind the gift at +2 and the cards at +3, so it bursts from behind
    // them.
    GameObject& confetti = Node("Confetti", reveal.transform(), {0, 250});
    Art(confetti, A("confetti"), {900, 630}, kOrder + 1, 0);
    EaseScale(confetti, 0.6f, 1, 0.6f);
    c.confeti = confetti;
    GameObject& gift = Node("Gift", reveal.transform(), {0, 60});
    Art(gift, A("gift_closed"), {400, 450}, kOrder + 2, 0);
    // Started here and left running back and forth between full size and 1.06, so the closed gift
    // already pulses when the reveal is shown.
    auto& beckon = gift.Add<TweenScale>();
    beckon.from = Vector3::one();
    beckon.to = Vector3(1.06f, 1.06f, 1);
    beckon.duration = 0.6f;
    beckon.style = TweenStyle::PingPong;
    beckon.PlayForward();
    // The touch box is 10 larger than the 400 by 450 art on each side, which also takes in the
    // gift at its largest pulse across the width: 400 * 1.06 is 424, about 2 over per side.
    Clickable(gift, {420, 470}, kOrder + 6, 0, c, "OpenPresent");
    c.gift_closed = gift;
    GameObject& opened = Node("GiftOpen", reveal.transform(), {0, 420});
    Art(opened, A("gift_open"), {260, 290}, kOrder + 2, 0);
    c.gift_open = opened;
    GameObject& hint = Node("Hint", reveal.transform(), {0, -290});
    FitIn(Term(hint, "Codes/open", 46, kInkC, kOrder + 2, 0, true), 800, 70);
    c.hint = hint;
    GameObject& cards = Node("Cards", reveal.transform(), {0, -60});
    // One card is built for each slot the controller has. They are stacked at the same point and
    // hidden, so spreading them out is left to the code that fills them.
    for (size_t i = 0; i < c.slots.size(); ++i) {
        // Has to be a reference: with a copy, the nodes stored below would never reach the
        // controller's slots.
        CodeCardSlot& s = c.slots[i];
        GameObject& card = Node("Card" + std::to_string(i), cards.transform(), {0, 0});
        Sprite& face = Art(card, A("card"), {270, 342}, kOrder + 3, 0);
        face.color = Color::FromHex("#FFFFFF");
        s.root = card;
        s.appear = EaseScale(card, 0.01f, 1, 0.35f);
        // First of three faces, Item, Zanuis and Shield, that fill the same card. They are left
        // active inside the hidden card, so whoever shows it must pick one.
        GameObject& item = Node("Item", card.transform(), {0, 0});
        LookRigOptions o;
        o.height = 190;
        o.base_order = kOrder + 4;
        // Create may return null, in which case s.rig stays unset and the card is built without
        // it.
        if (LookRig* rig = LookRig::Create(Node("Rig", item.transform(), {0, -10}).transform(), o))
            s.rig = *rig;
        Sprite& isle = Art(Node("Island", item.transform(), {0, 20}), A("card"), {230, 130}, kOrder + 4, 0);
        s.island = isle;
        // The island shares the rig's place and drawing order, so it starts hidden and the rig is
        // the default picture of an item.
        isle.gameObject().SetActive(false);
        s.itemName = FitIn(
            Text(Node("Name", item.transform(), {0, -135}), "", 32, kInkC, kOrder + 5, 0, true), 260, 44);
        s.itemFace = item;
        GameObject& z = Node("Zanuis", card.transform(), {0, 0});
        Art(Node("Coin", z.transform(), {0, 50}), "ui/coin.svg", {150, 150}, kOrder + 4, 0);
        s.zanuis = Text(Node("Amount", z.transform(), {0, -110}), "", 46, Color::FromHex("#FF8A1F"),
                        kOrder + 5, 0, true);
        s.zanuisFace = z;
        GameObject& sh = Node("Shield", card.transform(), {0, 0});
        Art(Node("Icon", sh.transform(), {0, 50}), "ui/shield.svg", {150, 150}, kOrder + 4, 0);
        s.shield = Text(Node("Hours", sh.transform(), {0, -110}), "", 46, Color::FromHex("#8E5BD9"),
                        kOrder + 5, 0, true);
        s.shieldFace = sh;
        card.SetActive(false);
    }
    // The button gets a wrapper node of its own, so it can be held back and shown apart from the
    // cards.
    GameObject& done = Node("Done", reveal.transform(), {0, -430});
    OrderedButton(done.transform(), "Go", {0, 0}, "Codes/done", "#4CC35A", c, "Leave", 420, kOrder + 6);
    c.done = done;
}

BIX_REGISTER_PREFAB(CodesScreen::kPrefab, BuildCodes);

}  // namespace
}  // namespace bix
