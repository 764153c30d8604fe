/*
 * Draws a mascot look on the sprites of a rig and keeps it moving. The slots hold the look as
 * given; colours, hair and face are drawn from a bounded copy. Swag is the full redraw: it brings
 * back the plain rig, tints body and patches, then hands over to set_costume, which dresses the
 * rig or falls back to the look's own hair and face. For idle motion Step picks a trigger and
 * schedules the next Step; GoAnim interrupts that chain with a one-shot.
 */
#include "avatar/renderer/BixAvatar.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "avatar/renderer/CostumeTable.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/IslandBackdrop.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

const char* const kTriggers[] = {"WELCOME", "STILL", "STILL2", "LOOKUP", "DANCE", "NOSEBOOP"};
constexpr float kResetAfter = 0.72f;
// Costume drawings not shown for this many frames are let go after a costume change; the ones
// just swapped out go with the renderer's own trim a moment later.
constexpr int kCostumeTrimFrames = 30;

// A drawing path of the rig names a file under resources/ without its ending; one that does not exist
// leaves the renderer empty.
std::string Existing(const std::string& path) {
    // Remembers hits and misses alike for the life of the process, so a drawing added later is not
    // noticed.
    static std::map<std::string, bool> known;
    std::string file = path + ".svg";
    auto it = known.find(file);
    if (it == known.end()) {
        std::error_code ec;
        it = known.emplace(file, std::filesystem::is_regular_file(Paths::Resource(file), ec)).first;
    }
    return it->second ? file : std::string();
}

void Load(Sprite* s, const std::string& path) {
    if (s) s->set_path(Existing(path));
}
void Show(const Ref<Sprite>& s, bool on) {
    if (Sprite* p = s.get()) p->gameObject().SetActive(on);
}
void Tint(const Ref<Sprite>& s, Color c) {
    if (Sprite* p = s.get()) p->color = c;
}
void Switch(Sprite* s, bool on) {
    if (s) s->set_enabled(on);
}
// The plain limb an item hangs on: the item's object is a child of the limb's. Null when the item,
// its parent or the parent's sprite is missing, which Switch accepts.
Sprite* ParentOf(const Ref<Sprite>& item) {
    Sprite* s = item.get();
    Transform* parent = s ? s->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<Sprite>() : nullptr;
}
Sprite* OutlineOf(const Ref<Sprite>& head) {
    Sprite* s = head.get();
    if (!s || s->transform().childCount() == 0) return nullptr;
    return s->transform().GetChild(0)->gameObject().GetComponent<Sprite>();
}
// Sets the sign of the x scale from its absolute value, so repeated calls do not flip it back and
// forth: an x of -0.5 becomes 0.5 with mirror 1 and stays -0.5 with mirror -1.
void SetRotation(const Ref<Sprite>& s, float z, float mirror = 1) {
    if (Sprite* p = s.get()) {
        p->transform().localEulerAngles = Vector3(0, 0, z);
        Vector3& sc = p->transform().localScale;
        sc.x = mirror * std::fabs(sc.x);
    }
}

// Each rig draws its own idle picks, so a mascot on screen never shifts the game's seeded draws.
uint64_t NextIdleSeed() {
    static uint64_t seed = 0x5EEDB1Bull;
    return seed += 0x9E3779B97F4A7C15ull;
}

}  // namespace

const MethodTable& BixAvatar::Methods() const {
    static const auto table = MethodTable::Of<BixAvatar>({{"Step", &BixAvatar::Step},
                                                          {"ResetAnim", &BixAvatar::ResetAnim},
                                                          {"Swag", &BixAvatar::Swag},
                                                          {"pasteVorEData", &BixAvatar::pasteVorEData},
                                                          {"set_av_body", &BixAvatar::set_av_body},
                                                          {"set_av_patch1", &BixAvatar::set_av_patch1},
                                                          {"set_av_patch2", &BixAvatar::set_av_patch2},
                                                          {"set_av_hair", &BixAvatar::set_av_hair},
                                                          {"set_av_clothing", &BixAvatar::set_av_clothing},
                                                          {"set_av_head", &BixAvatar::set_av_head},
                                                          {"set_av_costume", &BixAvatar::set_av_costume},
                                                          {"set_av_acc", &BixAvatar::set_av_acc},
                                                          {"set_av_island", &BixAvatar::set_av_island},
                                                          {"set_costume", &BixAvatar::set_costume}});
    return table;
}

// ------------------------------------------------------------------------------------------ the look

void BixAvatar::SetLook(const AvatarLook& l) {
    av_body = l.av_body;
    av_patch1 = l.av_patch1;
    av_patch2 = l.av_patch2;
    av_hair = l.av_hair;
    av_clothing = l.av_clothing;
    av_head = l.av_head;
    av_costume = l.av_costume;
    av_acc = l.av_acc;
    av_island = l.av_island;
}

AvatarLook BixAvatar::Look() const {
    AvatarLook l;
    l.av_body = av_body;
    l.av_patch1 = av_patch1;
    l.av_patch2 = av_patch2;
    l.av_hair = av_hair;
    l.av_clothing = av_clothing;
    l.av_head = av_head;
    l.av_costume = av_costume;
    l.av_acc = av_acc;
    l.av_island = av_island;
    return l;
}

AvatarLook BixAvatar::Drawn() const {
    LookLimits limits = LookLimits::Stock();
    // The palettes bound the colours too: a value is never read past the list it indexes.
    limits.colours = std::min(limits.colours, static_cast<int>(BixAvatar_Ctrl::Body().size()));
    return limits.Sound(Look());
}

Color BixAvatar::BodyColour() const {
    return BixAvatar_Ctrl::At(BixAvatar_Ctrl::Body(), Drawn().av_body);
}

void BixAvatar::pasteVorEData() {
    if (Bix* b = Bix::_bix.get()) SetLook(AvatarLook::OfProfile(b));
}

// Hair numbers are padded to two digits and hats are not, and hats go on counting where hair
// stops: 3 gives hair_03, 22 gives hat_22.
std::string BixAvatar::HairPath(int n) {
    if (n < 0) return "";
    if (n < AvatarLook::kHairDrawings)
        return std::string("Avatar/Pelo/hair_") + (n < 10 ? "0" : "") + std::to_string(n);
    return "Avatar/Hat/hat_" + std::to_string(n);
}

std::string BixAvatar::FacePath(int n) {
    return n < 0 ? "" : "Avatar/Face/face_" + std::to_string(n);
}

std::string BixAvatar::CostumePath(const std::string& name, const std::string& ending) {
    return "Avatar/Disfraz/" + name + "/" + name + ending;
}

// ------------------------------------------------------------------------------------------ redraw

void BixAvatar::ApplyLayerOrder() {
    // The shift is added to the order each sprite already has, so a second pass would count it
    // twice: 3 with a base_order of 100 must end at 103, not 203. base_order therefore has to be
    // set before the first Swag or set_costume.
    if (layer_ordered) return;
    // Four levels of children below the rig's own object; the rig's object itself keeps its order.
    auto walk = [&](auto& self, Transform& t, int depth) -> void {
        if (depth > 4) return;
        for (Transform* c : t.children()) {
            for (Sprite* s : c->gameObject().GetComponents<Sprite>()) s->sortingOrder += base_order;
            self(self, *c, depth + 1);
        }
    };
    walk(walk, transform(), 1);
    layer_ordered = true;
}

void BixAvatar::Swag() {
    ApplyLayerOrder();
    remove_costume();
    const AvatarLook look = Drawn();
    const Color body = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Body(), look.av_body);
    // The base must be tinted before the patches, since PaintPatches compares the patch colour
    // with the one now on the first base sprite.
    for (auto& r : base_color) Tint(r, body);
    Tint(mouth, BixAvatar_Ctrl::At(BixAvatar_Ctrl::Mouth(), look.av_body));
    PaintPatches(patch_left_color, base_color, look.av_body, look.av_patch1, darken);
    PaintPatches(patch_right_color, base_color, look.av_body, look.av_patch2, darken);
    // Last, because a costume tints body and limbs over the colours just painted. It gets the
    // stored index and not look.av_costume: set_costume writes its argument into the slot, so a
    // bounded value would replace the stored one.
    set_costume(av_costume);
    if (drivesIsland)
        if (IslandBackdrop* home = IslandBackdrop::_home.get()) {
            // No island (or one the list does not have) shows the blurred backdrop, never a blank one.
            if (look.av_island >= 0)
                home->SetThisIsland(look.av_island);
            else
                home->RemoveIsland();
        }
}

void BixAvatar::PaintPatches(std::vector<Ref<Sprite>>& list, const std::vector<Ref<Sprite>>& base, int body,
                             int slot, float darken) {
    if (list.empty()) return;
    // A negative slot takes the patch colour at the body's index, and that one is left undarkened
    // below.
    Color c = BixAvatar_Ctrl::At(BixAvatar_Ctrl::Patch(), slot < 0 ? body : slot);
    // A patch the colour of the body is drawn darker, so it still shows.
    if (slot >= 0 && !base.empty() && base.front() && c == base.front()->color) {
        // The multiplication scales alpha as well, so alpha is put back to 1 afterwards. With
        // darken at 0.82, a channel of 0.5 becomes 0.41.
        c = c * Color(darken, darken, darken, darken);
        c.a = 1;
    }
    for (auto& r : list) Tint(r, c);
}

// Back to the undressed rig, whatever was worn before. Hair and face objects become active here,
// but what they show is decided later by Set_Hat and Set_Head.
void BixAvatar::remove_costume() {
    Show(hair, true);
    Show(face_item, true);
    Show(ear1, true);
    Show(ear2, true);
    if (Sprite* h = head_item.get()) h->sortingOrder = base_order + kAnimalHeadOrder;
    Show(head_item, false);
    Show(body_item, false);
    const Color body = BodyColour();
    for (auto* r : {&body_color, &arm1_color, &arm2_color, &leg1_color, &leg2_color}) Tint(*r, body);
    for (auto* item : {&arm1_item, &arm2_item}) {
        // The item is a child of the plain limb, so the limb is switched by its renderer; turning
        // the limb's object off would hide the item with it.
        if (Sprite* parent = ParentOf(*item)) Switch(parent, true);
        Show(*item, false);
    }
    // The default mirror of 1 also undoes the elephant's mirrored left arm.
    SetRotation(arm1_item, kArm1Rest);
    SetRotation(arm2_item, kArm2Rest);
    for (auto* item : {&leg1_item, &leg2_item}) {
        if (Sprite* parent = ParentOf(*item)) Switch(parent, true);
        Show(*item, false);
    }
    Show(tail, false);
}

// ------------------------------------------------------------------------------------------ hair, face

void BixAvatar::Set_Hat() {
    Set_Hat(Drawn().av_hair);
}

// A negative number turns off the renderer and leaves the object active. Costumes hide the hair
// through the object instead, so it is visible only when both are on.
void BixAvatar::Set_Hat(int n) {
    Sprite* h = hair.get();
    if (!h) return;
    if (n < 0) {
        h->set_enabled(false);
        return;
    }
    Load(h, HairPath(n));
    // Hair takes the body's colour and sits low; a hat keeps its own colours under a white tint
    // and sits above a costume head. With a base_order of 100: hair 102, animal head 106, special
    // head 107, hat 108.
    if (n < AvatarLook::kHairDrawings) {
        h->sortingOrder = base_order + kHairOrder;
        h->color = BodyColour();
    } else {
        h->sortingOrder = base_order + kHatOrder;
        h->color = Color::white();
    }
    h->set_enabled(true);
}

void BixAvatar::Set_Hat(const std::string& path) {
    Sprite* h = hair.get();
    if (!h) return;
    Load(h, path);
    h->sortingOrder = base_order + kHatOrder;
    h->color = Color::white();
    h->set_enabled(true);
}

void BixAvatar::Set_Head() {
    Set_Head(Drawn().av_head);
}

// Draws on face_item. head_item is another sprite, which the costumes fill.
void BixAvatar::Set_Head(int n) {
    Sprite* f = face_item.get();
    if (!f) return;
    if (n < 0) {
        f->set_enabled(false);
        return;
    }
    Load(f, FacePath(n));
    f->set_enabled(true);
}

void BixAvatar::Set_Head(const std::string& path) {
    Sprite* f = face_item.get();
    if (!f) return;
    Load(f, path);
    f->set_enabled(true);
}

// ------------------------------------------------------------------------------------------ costumes

void BixAvatar::set_costume(int idx) {
    // set_costume can be called without Swag, and the orders set below assume the shift has been
    // made.
    ApplyLayerOrder();
    av_costume = idx;
    if (Sprite* h = head_item.get()) h->sortingOrder = base_order + kAnimalHeadOrder;
    // Costume_special enlarges the astronaut's outline and blackens the astronaut's and the
    // elephant's; remove_costume does not touch the outline, so it is put back here.
    if (Sprite* o = OutlineOf(head_item)) {
        o->transform().localScale = Vector3::one();
        o->color = Color::white();
    }
    // Every costume starts from the plain rig, so no tint or prop of the last one stays behind.
    remove_costume();
    std::optional<CostumeTable::Entry> e = CostumeTable::Find(idx);
    if (!e) {
        // No costume, or a number past the table: the look's own hair and face.
        Set_Hat();
        Set_Head();
    } else if (e->kind == CostumeTable::Kind::Animal) {
        Costume_animal(e->name);
        SetColor(e->colour);
        AddTail(e->tail);
    } else {
        Costume_special(idx);
        if (e->kind == CostumeTable::Kind::Elephant) SetColor(e->colour);
    }
    if (Renderer* r = Renderer::Get())
        if (DrawingCache* d = r->drawings()) d->Trim(kCostumeTrimFrames);
}

// The animal's head drawing stands in for hair, face and ears, so those are hidden. The front leg
// drawing serves both arms, while the hind legs stay plain and get just the tint from SetColor.
void BixAvatar::Costume_animal(const std::string& name) {
    Show(hair, false);
    Show(face_item, false);
    Show(ear1, false);
    Show(ear2, false);
    if (Sprite* h = head_item.get()) {
        Show(head_item, true);
        Load(h, CostumePath(name, "_head"));
        Load(OutlineOf(head_item), CostumePath(name, "_head_outline"));
    }
    if (Sprite* b = body_item.get()) {
        Show(body_item, true);
        Load(b, CostumePath(name, "_belly"));
    }
    ShowLimbs({&arm1_item, &arm2_item}, CostumePath(name, "_front_leg"), true);
}

// With above set, the limb is lifted one step over its parent, 5 giving 6 for example; otherwise
// it keeps the order it has. Missing items are skipped.
void BixAvatar::ShowLimbs(std::initializer_list<Ref<Sprite>*> items, const std::string& drawing, bool above) {
    for (auto* item : items) {
        Sprite* s = item->get();
        if (!s) continue;
        Sprite* parent = ParentOf(*item);
        Switch(parent, false);  // the limb replaces the plain one
        Load(s, drawing);
        if (above && parent) s->sortingOrder = parent->sortingOrder + 1;
        Show(*item, true);
    }
}

// idx must be one that CostumeTable::Find knows; set_costume calls this after its own Find has
// succeeded.
void BixAvatar::Costume_special(int idx) {
    using K = CostumeTable::Kind;
    const CostumeTable::Entry e = *CostumeTable::Find(idx);
    const std::string dir = e.name;
    Show(face_item, false);
    Show(ear1, false);
    Show(ear2, false);
    const bool hatted = e.kind == K::Aviator || e.kind == K::Bikers || e.kind == K::Shaman;
    Show(hair, hatted);
    // These two wear numbered hats, whatever hair the look has. av_hair is not changed, so the
    // look's hair returns with the costume off.
    if (e.kind == K::Aviator) Set_Hat(22);
    if (e.kind == K::Bikers) Set_Hat(23);
    if (e.kind == K::Shaman) {
        Set_Hat(std::string("Avatar/Disfraz/shaman/shaman_crown"));
        Show(face_item, true);
        Set_Head(std::string("Avatar/Disfraz/shaman/shaman_hut_2"));
    }
    AddTail("null");

    const std::string root = "Avatar/Disfraz/";
    if (Sprite* h = head_item.get()) {
        if (*e.head) {
            Show(head_item, true);
            Load(h, root + e.head);
            h->sortingOrder = base_order + kSpecialHeadOrder;
            if (Sprite* o = OutlineOf(head_item)) {
                Load(o, root + e.outline);
                if (e.kind == K::Astronaut) o->transform().localScale = Vector3(1.044f, 1.044f, 1);
                if (e.kind == K::Astronaut || e.kind == K::Elephant) o->color = Color::black();
            }
        } else {
            Show(head_item, false);
        }
    }
    if (Sprite* b = body_item.get()) {
        Show(body_item, true);
        Load(b, root + e.belly);
    }

    // Front limbs.
    if (e.kind == K::Ninja || e.kind == K::Shaman) {
        if (Sprite* s = arm1_item.get()) {
            Sprite* parent = ParentOf(arm1_item);
            // The prop is held, so the plain arm stays visible under it, unlike a limb replaced by
            // ShowLimbs.
            Switch(parent, true);
            Show(arm1_item, true);
            Load(s, root + e.prop);
            SetRotation(arm1_item, -65);
            if (parent) s->sortingOrder = parent->sortingOrder + 1;
        }
        Show(arm2_item, false);
    } else if (e.kind == K::Elephant) {
        ShowLimbs({&arm1_item, &arm2_item}, root + e.prop, false);
        // The left leg is the right one turned over; it stands on the rig's own order, so it is
        // never lost behind what a rig with a high base order stands on.
        SetRotation(arm1_item, -59.07435f, -1);
        if (Sprite* s = arm1_item.get())
            if (Sprite* parent = ParentOf(arm1_item)) s->sortingOrder = parent->sortingOrder + 1;
    }
    // plain arms: remove_costume already showed them

    auto tint3 = [](const Ref<Sprite>& s, float r, float g, float b) { Tint(s, Color(r, g, b, 1)); };
    auto legs = [&](float r, float g, float b) {
        tint3(leg1_color, r, g, b);
        tint3(leg2_color, r, g, b);
    };
    auto bodyArms = [&](float r, float g, float b) {
        tint3(body_color, r, g, b);
        tint3(arm1_color, r, g, b);
        tint3(arm2_color, r, g, b);
    };
    // A part not tinted here keeps the body colour from remove_costume, such as the arms of the
    // aviator and the bikers. The elephant takes the default branch and is coloured by set_costume
    // afterwards.
    switch (e.kind) {
        case K::Astronaut:
            tint3(body_color, 1, 1, 1);
            tint3(arm1_color, 0.78f, 0.78f, 0.78f);
            tint3(arm2_color, 0.78f, 0.78f, 0.78f);
            legs(0.78f, 0.78f, 0.78f);
            break;
        case K::Aviator:
            tint3(body_color, 0.11f, 0.52f, 0.59f);
            legs(0.43f, 0.2f, 0.01f);
            break;
        case K::Bikers:
            tint3(body_color, 0.92f, 0.28f, 0.3f);
            legs(0.43f, 0.2f, 0.01f);
            break;
        case K::Mummy:
            // The legs are a tenth darker than the body, as in SetColor: 0.95 * 0.9 = 0.855 and
            // 0.86 * 0.9 = 0.774.
            bodyArms(0.95f, 0.95f, 0.86f);
            legs(0.855f, 0.855f, 0.774f);
            break;
        case K::Ninja:
            bodyArms(0.235f, 0.235f, 0.235f);
            legs(0.211f, 0.211f, 0.211f);
            break;
        case K::Zanui:
            bodyArms(1, 0.46f, 0.1f);
            legs(0.9f, 0.42f, 0.09f);
            break;
        default:
            break;
    }
}

// Takes channels from 0 to 255 and gives the legs nine tenths of the colour: a channel of 200
// becomes 0.784 on body and arms and 0.706 on the legs.
void BixAvatar::SetColor(Vector3 v) {
    const Color c(v.x / 255, v.y / 255, v.z / 255, 1);
    Tint(body_color, c);
    Tint(arm1_color, c);
    Tint(arm2_color, c);
    const Color legs(0.9f * v.x / 255, 0.9f * v.y / 255, 0.9f * v.z / 255, 1);
    Tint(leg1_color, legs);
    Tint(leg2_color, legs);
}

void BixAvatar::AddTail(const std::string& name) {
    // The word null, as text, stands for no tail.
    if (name == "null") {
        Show(tail, false);
        return;
    }
    Show(tail, true);
    Load(tail.get(), CostumePath(name, "_tail"));
}

void BixAvatar::AddLegs(const std::string& name) {
    ShowLimbs({&leg1_item, &leg2_item}, CostumePath(name, "_front_leg"), true);
}

// ------------------------------------------------------------------------------------------ animation

void BixAvatar::StartIdle(float delay) {
    // One idle chain per rig, however often it is enabled or started.
    CancelInvoke("Step");
    Invoke("Step", delay);
}

uint64_t BixAvatar::NextRandom() {
    // Zero means not seeded yet. The shifts below would turn a zero into zero again, so the state
    // must start from something else.
    if (idle_ == 0) idle_ = NextIdleSeed();
    idle_ ^= idle_ << 13;
    idle_ ^= idle_ >> 7;
    idle_ ^= idle_ << 17;
    return idle_;
}

// The top 53 bits over 2^53 make a fraction from 0 to 1; a fraction of 0.5 gives a delay of 6 + 2
// = 8 s.
float BixAvatar::NextIdleDelay() {
    // 7 + r seconds, r uniform in [-1, 3].
    return 6.0f + 4.0f * static_cast<float>(NextRandom() >> 11) / 9007199254740992.0f;
}

// The chain lives by the last line: a Step that returns early, or runs on a hidden rig, schedules
// no successor, and OnEnable has to start it again.
void BixAvatar::Step() {
    if (ignoreStep || !anim) return;
    const int pick = static_cast<int>(NextRandom() % 3);
    anim->SetTrigger(pick == 0 ? "STILL" : pick == 1 ? "STILL2" : "WELCOME");
    if (gameObject().activeInHierarchy()) StartIdle(NextIdleDelay());
}

void BixAvatar::GoAnim(const std::string& trigger) {
    if (not_triggerable) return;
    not_triggerable = true;
    if (anim) anim->SetTrigger(trigger);
    // Clears pending calls of both kinds, so an idle Step cannot cut into the one-shot. The new
    // Step comes at least 6 s later, well after ResetAnim at 0.72 s.
    CancelInvoke();
    Invoke("ResetAnim", kResetAfter);
    Invoke("Step", NextIdleDelay());
}

void BixAvatar::GoAnimSound(const std::string& trigger, const std::string& clip) {
    // The flag is tested before GoAnim sets it, so a refused animation makes no sound.
    if (!not_triggerable)
        if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(clip);
    GoAnim(trigger);
}

void BixAvatar::ResetAnim() {
    not_triggerable = false;
    if (Animator* a = anim.get())
        for (const char* t : kTriggers) a->ResetTrigger(t);
}

// ------------------------------------------------------------------------------------------ lifecycle

void BixAvatar::OnEnable() {
    Bix* profile = Bix::_bix.get();
    // The first enable with a profile loaded. Without one nothing happens here and Start does the
    // setup. During the tutorial the look is read but not drawn, and drawn_ stays false so that
    // Start draws it.
    if (!init && profile) {
        if (!notUseVorE) pasteVorEData();
        if (!profile->tuto) {
            Swag();
            drawn_ = true;
        }
        TakeAnimator();
        init = true;
        return;
    }
    if (init && swagOnEnable) {
        Swag();
        drawn_ = true;
    }
    // A rig shown again picks its idle loop up where a hidden one let it lapse.
    if (init && anim && !ignoreStep && !IsInvoking("Step")) StartIdle(NextIdleDelay());
}

void BixAvatar::Start() {
    if (!init) {
        if (!notUseVorE) pasteVorEData();
        Swag();
        drawn_ = true;
        TakeAnimator();
        init = true;
    } else if (!drawn_) {
        Swag();  // the first enable in the tutorial left it undrawn
        drawn_ = true;
    }
}

// The animator sits on the rig's own object. Without one, anim stays empty and no idle chain
// starts; with one, the first Step comes after 10 s.
void BixAvatar::TakeAnimator() {
    anim = Ref<Animator>(GetComponent<Animator>());
    if (!anim) return;
    anim->SetTrigger("WELCOME");
    StartIdle(10);
}

}  // namespace bix
