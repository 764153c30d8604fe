/*
 * Deals a board of cards that must be told apart by up to three conditions, each asking for or
 * forbidding an attribute in a certain type and colour. Balance sets the size and timing of a
 * board, then MakeLevel draws the conditions, makes every shown card break at least one of them
 * and corrects as many cards as the board needs. Taps are judged in CheckHit against the same
 * conditions. A board ends through Next, on its timeout or shortly after its last right card, and
 * Next balances and schedules the following one.
 */
#include "minigames/whoisbix/WhoIsBix.h"

#include <algorithm>

#include "game/gameplay/GameServices.h"
#include "minigames/whoisbix/WhoCondition.h"
#include "minigames/whoisbix/WhoIsThis.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {
// Draw indexes this by attribute, so the order must follow the attribute numbering.
const char* const kCaption[kWhoAttributes] = {"Juego/hat18", "Juego/glasses18", "Juego/stache18",
                                              "Juego/bodycolor18"};

void Trigger(Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}
}  // namespace

void WhoIsBix::Start() {
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    // One row: 2 hits a level; every board rewrites its seconds per hit and per error.
    AddNivel(2, 0, 1);
    _s = Ref<WhoIsBix>(this);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    Balance(WhoIsBixRules::FirstBoard());
    Invoke("MakeLevel", 0.1f);
}

// Stores the settings of the next board without dealing it; MakeLevel does that later from these
// fields.
void WhoIsBix::Balance(const WhoBoard& b) {
    // There are three condition slots and each board needs at least one condition.
    no_conditions = std::clamp(b.conditions, 1, 3);
    no_bixs = left_bixs = b.corrects;
    timing = b.timer;
    level_next = WhoIsBixRules::LevelNext(b.corrects);
    // A grid below 1 leaves the current layout as it is.
    if (b.grid >= 1 && grid_anim) {
        // The layout takes effect at once: the deal that follows reads which slots it shows.
        grid_anim->SetTrigger(std::to_string(b.grid));
        grid_anim->Tick(0);
    }
    if (!L_Niveles.empty()) {
        L_Niveles[0].tiempoAcierto = b.hit;
        L_Niveles[0].tiempoError = b.error;
    }
    // The bar gets the same duration MakeLevel uses for the timeout, so what the player sees and
    // what ends the board agree.
    if (timer_bar) {
        timer_bar->duration = b.timer;
        timer_bar->Restart();
    }
    to_rotate = b.rotate;
    // Needs no_conditions to be set already. The truths of the previous board go into the draw, so
    // they must be kept until here.
    condition_true = WhoIsBixRules::DrawTruth(no_conditions, Random::Range(0, 100), condition_true);
}

// Gives 0 for an unknown attribute, so callers see an empty list.
int WhoIsBix::Types(int attribute) const {
    switch (attribute) {
        case kWhoHat:
            return static_cast<int>(hats.size());
        case kWhoGlasses:
            return static_cast<int>(glasses.size());
        case kWhoStache:
            return static_cast<int>(staches.size());
        case kWhoBody:
            return static_cast<int>(bodies.size());
        default:
            return 0;
    }
}

// Bodies have their own palette; hats, glasses and staches share the other one.
int WhoIsBix::Colors(int attribute) const {
    return static_cast<int>(attribute == kWhoBody ? body_colors.size() : colors.size());
}

// An empty text stands for "nothing to draw": it answers type -1, a bare accessory, as well as an
// index past the list.
std::string WhoIsBix::Drawing(int attribute, int type) const {
    const std::vector<std::string>* list = attribute == kWhoHat       ? &hats
                                           : attribute == kWhoGlasses ? &glasses
                                           : attribute == kWhoStache  ? &staches
                                           : attribute == kWhoBody    ? &bodies
                                                                      : nullptr;
    if (!list || type < 0 || type >= static_cast<int>(list->size())) return "";
    return (*list)[static_cast<size_t>(type)];
}

// The layout decides which slots are active, so hidden cards are left out here.
std::vector<WhoIsThis*> WhoIsBix::OnBoard() const {
    std::vector<WhoIsThis*> out;
    for (auto& c : bixs)
        if (c && c->gameObject().activeSelf()) out.push_back(c.get());
    return out;
}

// Two tables are filled together: condition lists the attribute asked in each slot, and cond holds
// the details by attribute. With condition {2, 0, -1}, slot 0 asks about attribute 2, slot 1 about
// attribute 0 and slot 2 is unused. Clearing both first keeps the last board's conditions from
// leaking into this one.
void WhoIsBix::RandomizeConditions() {
    cond.fill(WhoCond{});
    condition = {-1, -1, -1};
    // Conditions use the first three types and colours of each list (six for the body).
    auto draw = [&](int slot, int attribute) {
        condition[static_cast<size_t>(slot)] = attribute;
        WhoCond& c = cond[static_cast<size_t>(attribute)];
        c.type = Random::Range(0, 3);
        c.color = Random::Range(0, attribute == kWhoBody ? 6 : 3);
        // A truth of 1 asks for this type and colour, 0 forbids it.
        c.truth = condition_true[static_cast<size_t>(slot)] > 0 ? 1 : 0;
    };
    draw(0, Random::Range(0, 4));
    // The later picks are told the earlier ones. cond has one entry per attribute, so a repeated
    // attribute would overwrite the earlier condition.
    if (no_conditions >= 2)
        draw(1, WhoIsBixRules::SecondAttribute(condition[0], Random::Range(0, 4), no_conditions,
                                               condition_true[0], condition_true[1]));
    if (no_conditions >= 3)
        draw(2, WhoIsBixRules::ThirdAttribute(condition[0], condition[1], Random::Range(0, 4)));
}

// Brings the sprites in line with the card's stored attributes. A part without a type or a drawing
// is hidden, and a colour outside the palette leaves the sprite's tint unchanged.
void WhoIsBix::Show(WhoIsThis& card) {
    auto paint = [&](Sprite* s, int attribute) {
        if (!s) return;
        const int type = card.Type(attribute), color = card.ColorOf(attribute);
        const bool shown = type >= 0 && !Drawing(attribute, type).empty();
        s->gameObject().SetActive(shown);
        if (!shown) return;
        s->set_path(Drawing(attribute, type));
        const auto& list = attribute == kWhoBody ? body_colors : colors;
        if (color >= 0 && color < static_cast<int>(list.size())) s->color = list[static_cast<size_t>(color)];
    };
    paint(card.body.get(), kWhoBody);
    paint(card.stache.get(), kWhoStache);
    paint(card.glasses.get(), kWhoGlasses);
    paint(card.hat.get(), kWhoHat);
}

// Gives the card a fully random look that the later steps correct attribute by attribute. The body
// is always drawn, while an accessory may be missing, stored as type -1.
void WhoIsBix::RandomizeBix(WhoIsThis& card) {
    card.Set(kWhoBody, Random::Range(0, Types(kWhoBody)), Random::Range(0, Colors(kWhoBody)));
    if (card.background && !card_colors.empty())
        card.background->color =
            card_colors[static_cast<size_t>(Random::Range(0, static_cast<int>(card_colors.size())))];
    for (int a : {kWhoStache, kWhoGlasses, kWhoHat}) {
        const int color = Random::Range(0, Colors(a));
        const int type = WhoIsBixRules::NoAccessory(Random::Range(0, 100)) ? -1 : Random::Range(0, Types(a));
        card.Set(a, type, color);
    }
    Show(card);
}

// Only stores the values; SetCorrect and SetOpposite redraw the card afterwards.
void WhoIsBix::Exact(int cc, WhoIsThis& card) {
    if (cc < 0 || cc >= kWhoAttributes) return;
    const WhoCond& c = cond[static_cast<size_t>(cc)];
    card.Set(cc, c.type, c.color);
}

// Picks a type and a colour that differ from the condition's. Each draw covers one value fewer
// than the list holds, as the condition's own value is not a choice; the max keeps the range from
// being empty when the list has a single entry.
void WhoIsBix::Other(int cc, WhoIsThis& card) {
    if (cc < 0 || cc >= kWhoAttributes) return;
    const WhoCond& c = cond[static_cast<size_t>(cc)];
    const int nt = Types(cc), nc = Colors(cc);
    int type = WhoIsBixRules::OtherThan(nt, c.type, Random::Range(0, std::max(nt - 1, 1)));
    const int color = WhoIsBixRules::OtherThan(nc, c.color, Random::Range(0, std::max(nc - 1, 1)));
    // An accessory may also be dropped altogether, which differs from the condition too. The body
    // is exempt because a card needs one.
    if (cc != kWhoBody && !WhoIsBixRules::KeepsAccessory(Random::Range(0, 100))) type = -1;
    card.Set(cc, type, color);
}

// Makes the card break this condition: a wanted look is replaced by another, a forbidden one is
// put on. If a red hat is forbidden, the card gets exactly that red hat.
void WhoIsBix::SetOpposite(int cc, WhoIsThis& card) {
    if (cc < 0 || cc >= kWhoAttributes) return;
    if (cond[static_cast<size_t>(cc)].truth > 0)
        Other(cc, card);
    else
        Exact(cc, card);
    Show(card);
}

// The mirror of SetOpposite: a wanted look is copied exactly, a forbidden one is replaced by
// another.
void WhoIsBix::SetCorrect(int cc, WhoIsThis& card) {
    if (cc < 0 || cc >= kWhoAttributes) return;
    if (cond[static_cast<size_t>(cc)].truth > 0)
        Exact(cc, card);
    else
        Other(cc, card);
    Show(card);
}

// Makes a wrong card by choosing which conditions it still meets. The draw has as many outcomes as
// there are mixes with at least one condition missed: 1 for one condition, 4 - 1 = 3 for two and 8
// - 1 = 7 for three.
void WhoIsBix::BadromizeBix(WhoIsThis& card) {
    const int r = no_conditions == 2 ? Random::Range(0, 3) : no_conditions >= 3 ? Random::Range(0, 7) : 0;
    const auto mix = WhoIsBixRules::BadMix(no_conditions, r);
    for (int i = 0; i < no_conditions; ++i) {
        if (mix[static_cast<size_t>(i)])
            SetCorrect(condition[static_cast<size_t>(i)], card);
        else
            SetOpposite(condition[static_cast<size_t>(i)], card);
    }
}

// An unused slot holds -1 and counts as met, so MeetsAll can test all three slots whatever the
// number of conditions. Other values outside the attributes fail.
bool WhoIsBix::check_condition(int cc, const WhoIsThis& card) const {
    if (cc == -1) return true;
    if (cc < 0 || cc >= kWhoAttributes) return false;
    return WhoIsBixRules::Meets(cond[static_cast<size_t>(cc)], card.Type(cc), card.ColorOf(cc));
}

bool WhoIsBix::MeetsAll(const WhoIsThis& card) const {
    return check_condition(condition[0], card) && check_condition(condition[1], card) &&
           check_condition(condition[2], card);
}

// Shows one condition in one header badge. The drawing is the same for wanted and forbidden looks;
// only the "not" marker tells them apart.
void WhoIsBix::Draw(WhoCondition* display, int attribute) {
    if (!display || attribute < 0 || attribute >= kWhoAttributes) return;
    const WhoCond& c = cond[static_cast<size_t>(attribute)];
    if (display->item) {
        // Each part sits at its own height of the shared canvas: centre it and enlarge it in the badge.
        static constexpr float kZoom[kWhoAttributes] = {1.55f, 1.7f, 1.8f, 0.78f};
        static constexpr float kShift[kWhoAttributes] = {-0.125f, -0.045f, 0.004f, 0.005f};
        Transform& it = display->item->transform();
        it.localScale = {kZoom[attribute], kZoom[attribute], 1};
        it.localPosition = {0, kShift[attribute], 0};
        display->item->set_path(Drawing(attribute, c.type));
        const auto& list = attribute == kWhoBody ? body_colors : colors;
        if (c.color >= 0 && c.color < static_cast<int>(list.size()))
            display->item->color = list[static_cast<size_t>(c.color)];
    }
    if (display->not_) display->not_->SetActive(c.truth == 0);
    if (display->texto) display->texto->set_text(Localization::Get(kCaption[attribute]));
}

// Deals the board in a fixed order: conditions first, since both wrong and right cards are built
// from them, then every card wrong, then some made right, then the header.
void WhoIsBix::MakeLevel() {
    RandomizeConditions();
    std::vector<WhoIsThis*> work;
    for (auto& ref : bixs) {
        WhoIsThis* card = ref.get();
        if (!card || !card->gameObject().activeSelf()) continue;
        card->gameObject().SetActive(false);
        card->gameObject().SetActive(true);
        if (card->anim) card->anim->Rebind();
        card->clickable = true;
        RandomizeBix(*card);
        // Starting with every card wrong keeps the number of right ones exact: only the cards
        // corrected below can meet all conditions.
        BadromizeBix(*card);
        work.push_back(card);
    }
    if (!work.empty())
        for (int i = 0; i < to_rotate; ++i) {
            // Cards are drawn with repeats and a turn may be 0 degrees, so to_rotate is an upper
            // limit on the cards tilted here, not an exact count.
            WhoIsThis* card = work[static_cast<size_t>(Random::Range(0, static_cast<int>(work.size())))];
            card->transform().localEulerAngles = {0, 0, 90.0f * static_cast<float>(Random::Range(0, 4))};
        }
    // A layout with fewer cards than the board's right cards holds as many as it has.
    no_bixs = std::min(no_bixs, static_cast<int>(work.size()));
    // Must be copied before the loop, which counts no_bixs down to 0. CheckHit works on left_bixs.
    left_bixs = no_bixs;
    for (; no_bixs > 0; --no_bixs) {
        const int k = Random::Range(0, static_cast<int>(work.size()));
        WhoIsThis& card = *work[static_cast<size_t>(k)];
        // A corrected card leaves the list, so the same one can't be chosen twice and count for
        // two.
        work.erase(work.begin() + k);
        // A type of 0 or more marks an attribute that a condition uses; the others keep their
        // random look.
        for (int a : {kWhoBody, kWhoStache, kWhoGlasses, kWhoHat})
            if (cond[static_cast<size_t>(a)].type >= 0) SetCorrect(a, card);
    }

    const bool two = no_conditions >= 2, three = no_conditions >= 3;
    if (condition_one) condition_one->gameObject().SetActive(two);
    if (plus) plus->SetActive(two);
    if (plus2) plus2->SetActive(three);
    if (condition_three) condition_three->gameObject().SetActive(three);
    if (condition_two) condition_two->gameObject().SetActive(true);
    // A single condition goes into the second badge, with the first one hidden. With two or three,
    // the badges follow the slot order.
    if (!two) {
        Draw(condition_two.get(), condition[0]);
    } else {
        Draw(condition_one.get(), condition[0]);
        Draw(condition_two.get(), condition[1]);
        if (three) Draw(condition_three.get(), condition[2]);
    }
    // The timeout of the board. If the board is finished earlier, Next cancels this pending call.
    Invoke("Next", timing);
}

// Judges the card by its present look and not by a stored flag, so any card that meets all
// conditions is right. Each call counts, so the caller must not pass the same right card twice.
void WhoIsBix::CheckHit(WhoIsThis& card) {
    if (MeetsAll(card)) {
        Acierto();
        // The last right card ends the board after 0.35 s, leaving its HIT animation a moment on
        // screen.
        if (--left_bixs == 0) Invoke("Next", 0.35f);
        ++hits;
        Trigger(card.anim.get(), "HIT");
        if (!positive_snds.empty() && AudioController::_AudioControl)
            AudioController::_AudioControl->ShootThis(
                positive_snds[static_cast<size_t>(Random::Range(0, static_cast<int>(positive_snds.size())))]);
    } else {
        Error();
        Trigger(card.anim.get(), "BAD");
        if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(wrong_snd);
    }
}

// Moves on early when every shown card meets the conditions; one that doesn't is enough to stop
// it. The pending timeout is cancelled before the new call is scheduled, otherwise it would be
// cancelled as well.
void WhoIsBix::Check4Next() {
    for (WhoIsThis* card : OnBoard())
        if (!MeetsAll(*card)) return;
    CancelInvoke();
    Invoke("Next", 0.3f);
}

void WhoIsBix::Next() {
    // Uses the level_next of the board just ended, so this has to run before Balance replaces it.
    const WhoStep s = WhoIsBixRules::Next({hits, level}, level_next);
    hits = s.hits;
    level = s.level;
    // The ladder gets a random offset from -3 to 3, so boards of the same level can differ.
    Balance(WhoIsBixRules::Ladder(level, Random::Range(-3, 4)));
    // Drops whatever is still pending, such as the old board's timeout, which would otherwise cut
    // the new board short. MakeLevel must be scheduled after this line, or it would be dropped
    // too.
    CancelInvoke();
    Invoke("MakeLevel", 0.05f);
}

// Invoke finds its targets by these names, so a method called that way needs an entry here or in
// the base class table.
const MethodTable& WhoIsBix::Methods() const {
    static const MethodTable table = MethodTable::Of<WhoIsBix>(
        {
            {"MakeLevel", &WhoIsBix::MakeLevel},
            {"Next", &WhoIsBix::Next},
            {"Check4Next", &WhoIsBix::Check4Next},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
