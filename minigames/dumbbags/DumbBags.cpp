/*
 * Runs deliveries in a loop of timed calls: LvlBegin sizes the delivery, Lvl deals numbers to
 * random bags and colours them, StandUp opens them to taps, and the last right answer in INPUT
 * starts LvlBegin again. The numbers list ties the steps together: Lvl fills and orders it, and
 * INPUT takes tapped numbers off its front. Bags reach the game through _point, which Start sets.
 */
#include "minigames/dumbbags/DumbBags.h"

#include <algorithm>

#include "game/gameplay/GameServices.h"
#include "minigames/dumbbags/BixBag.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix {

void DumbBags::Awake() {
    GameServices::MusicTo(BG_sound);
    GameControllerClass::Awake();
}

void DumbBags::Start() {
    // One row; every delivery rewrites its hits.
    AddNivel(2, 0, 0);
    bags.clear();
    if (Grid)
        for (int i = 0; i < Grid->childCount(); ++i)
            if (auto* b = Grid->GetChild(i)->gameObject().GetComponent<BixBag>())
                bags.push_back(Ref<BixBag>(*b));
    green_times = 3;
    red_times = 3;
    Invoke("LvlBegin", 1);
    Invoke("CallTimeBar", 1.5f);
    _point = Ref<DumbBags>(this);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

const std::vector<Ref<BixBag>>& DumbBags::LayoutBags() const {
    switch (layout_) {
        case BagLayout::Grid2x2:
            return Grid_2x2;
        case BagLayout::Grid2x3:
            return Grid_2x3;
        case BagLayout::Grid4x3:
            return Grid_4x3;
        case BagLayout::All:
            break;
    }
    return bags;
}

std::vector<BixBag*> DumbBags::ShownBags() const {
    std::vector<BixBag*> out;
    for (auto& b : bags)
        if (b && b->gameObject().activeSelf()) out.push_back(b.get());
    return out;
}

void DumbBags::LvlBegin() {
    if (Truck) Truck->SetTrigger("CAMION");
    GameServices::PlayClip(truck_sound, 0.7f);
    numbers.clear();
    // The layout has to be stored before the next call, since LayoutBags picks its list by layout_
    // and the size of that list goes into the amount.
    layout_ = DumbBagsRules::Layout(nivel).layout;
    bix_amount = DumbBagsRules::BixAmount(nivel, tuning.cobayas_per_lvl, static_cast<int>(bags.size()),
                                          static_cast<int>(LayoutBags().size()));
    // Two deliveries make a level.
    if (!L_Niveles.empty()) L_Niveles[0].aciertosNecesarios = 2 * bix_amount;
    Invoke("Lvl", 0.55f);
}

void DumbBags::Lvl() {
    // Bags left from the last delivery are switched off, so that a reused one goes through
    // OnEnable again and shows its new number.
    for (auto& b : bags)
        if (b) {
            b->SetCollider(false);
            b->gameObject().SetActive(false);
        }

    std::vector<int> drawn = DumbBagsRules::DrawNumbers(bix_amount, DumbBagsRules::Range(nivel, tuning));

    LayoutPlace place = DumbBagsRules::Layout(nivel);
    layout_ = place.layout;
    if (Grid) {
        Grid->localPosition = place.position;
        Grid->localScale = {place.scale, place.scale, 1};
    }
    // A working copy: a bag that gets a number is erased from it, so one entry can't be dealt
    // twice, and the loop below stops early if the bags run out.
    rand_bags.clear();
    for (auto& b : LayoutBags())
        if (b) rand_bags.push_back(b);

    numbers.clear();
    for (int n : drawn) {
        if (rand_bags.empty()) break;
        int i = Random::Range(0, static_cast<int>(rand_bags.size()));
        BixBag* bag = rand_bags[static_cast<size_t>(i)].get();
        // Set before the bag is switched on, because OnEnable copies it into the label.
        bag->no = n;
        bag->gameObject().SetActive(true);
        rand_bags.erase(rand_bags.begin() + i);
        // Only a number that found a bag can be asked for.
        numbers.push_back(n);
    }

    red_ = false;
    if (nivel >= tuning.lvl_to_switch) {
        int f = Random::Range(0, red_times + green_times);
        red_ = DumbBagsRules::DrawRed(nivel, tuning.lvl_to_switch, f, red_times, green_times);
    }
    // INPUT looks at the front alone, so this order decides which bag must be tapped next.
    DumbBagsRules::Order(numbers, red_);

    const Color base = red_ ? red : green;
    for (BixBag* bag : ShownBags()) {
        Color shade = DumbBagsRules::Shade(base, Random::Range(-0.04f, 0.04f), Random::Range(-0.04f, 0.04f),
                                           Random::Range(-0.04f, 0.04f));
        for (auto& s : bag->svgs)
            if (s) s->color = shade;
    }
    Invoke("StandUp", 1);
}

void DumbBags::StandUp() {
    for (BixBag* bag : ShownBags()) {
        if (bag->anim) bag->anim->SetTrigger("STAND_UP");
        bag->SetCollider(true);
    }
}

bool DumbBags::INPUT(int no) {
    // An empty list counts as a wrong tap, which also keeps front() from being called on nothing.
    if (numbers.empty() || numbers.front() != no) {
        // Also before the clock runs: a wrong tap in the demo level costs time too.
        tiempoRestante -= DumbBagsRules::ErrorSeconds(tuning, nivel);
        Error();
        return false;
    }
    numbers.erase(numbers.begin());
    if (iniciar) tiempoRestante += DumbBagsRules::HitSeconds(tuning, bix_amount);
    if (numbers.empty()) {
        GameServices::PlayClip(happy_bix);
        // From the last hit it takes 0.55 + 0.55 + 1 = 2.1 s until the next bags accept taps.
        Invoke("LvlBegin", 0.55f);
    }
    Acierto();
    return true;
}

const MethodTable& DumbBags::Methods() const {
    // Invoke finds its targets by these names, so they must match the strings passed to it; the
    // base table supplies inherited ones such as CallTimeBar.
    static const MethodTable table = MethodTable::Of<DumbBags>(
        {
            {"LvlBegin", &DumbBags::LvlBegin},
            {"Lvl", &DumbBags::Lvl},
            {"StandUp", &DumbBags::StandUp},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
