/*
 * Runs the modal layer: openers go through CommonOpen, which takes the lock and resets the layer,
 * then Show or Hosted picks the content and Background the backdrop. Extras such as the objects to
 * hide or the callback are stored after that, and ClosePop uses them to put the screen back. The
 * player file is the exception, since it moves the layer aside instead of opening in it. Buttons
 * elsewhere read popup_block to decide whether they may open a dialog.
 */
#include "core/ui/pop.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/PopNoLevel.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/UnusedAssets.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"

namespace bix {

namespace {
const Vector3 kLayerPos(0, -33, 0);
const Vector3 kAway(2000, 2000, 0);

void SetLock(int v) {
    if (Bix::_bix) Bix::_bix->popup_block = v;
}
void AddLock(int v) {
    if (Bix::_bix) Bix::_bix->popup_block += v;
}
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const MethodTable& pop::Methods() const {
    static const auto table = MethodTable::Of<pop>({
        {"ClosePop", &pop::ClosePop},
        {"ClosePlayerFile", &pop::ClosePlayerFile},
        {"ChangePop", &pop::ChangePop},
        {"ExitApp", &pop::ExitApp},
        {"boop", &pop::boop},
        {"Hide", &pop::Hide},
        {"HideIfIdle", &pop::HideIfIdle},
        {"OpenPop_med", &pop::OpenPop_med},
        {"OpenPop_small", &pop::OpenPop_small},
        {"OpenNoLevel", &pop::OpenNoLevel},
        {"OpenPlayerFile", &pop::OpenPlayerFile},
    });
    return table;
}

void pop::Awake() {
    ClaimSingleton(_pop);
}

void pop::Start() {
    // An instance that is not the registered one schedules nothing.
    if (_pop.get() != this) return;
    // The scene begins with nothing open, unless a screen opened something as the scene started (the
    // menu's "MenuGoTo" -1 opens the achievements list from its own start).
    Invoke("HideIfIdle", 0.05f);
}

void pop::HideIfIdle() {
    if (pop_open == -1) Hide();
}

// pop_open goes to -1 and to_reactivate is emptied here, so callers must run this before Show,
// Hosted and HideAll, which fill them. The large background is the default for openers that never
// call Background.
void pop::CommonOpen() {
    SetLock(1);
    pop_open = -1;
    to_reactivate.clear();
    SetActive(largeBG, true);
    SetActive(medBG, false);
    SetActive(smallBG, false);
    for (auto& c : dock_colliders)
        if (c) c->set_enabled(false);
    if (auto& h = ScreenHooks::Get().homeSetColliderOnPopup) h(false);
    gameObject().SetActive(true);
    transform().localPosition = kLayerPos;
}

// Activates the panel at index and turns the rest off. An index outside pops, such as -1, turns
// them all off and leaves pop_open at -1.
void pop::Show(int index) {
    for (size_t i = 0; i < pops.size(); ++i) SetActive(pops[i], static_cast<int>(i) == index);
    pop_open = index >= 0 && index < static_cast<int>(pops.size()) ? index : -1;
}

// Code 0 is small, 1 medium and other values large. With allowNone, -1 shows no background and
// sets not_bg_click, which stays set until ClosePop.
void pop::Background(int code, bool allowNone) {
    SetActive(largeBG, false);
    SetActive(medBG, false);
    SetActive(smallBG, false);
    if (code == 0)
        SetActive(smallBG, true);
    else if (code == 1)
        SetActive(medBG, true);
    else if (code == -1 && allowNone)
        not_bg_click = true;
    else
        SetActive(largeBG, true);
}

void pop::HideAll(const std::vector<Ref<GameObject>>& list) {
    to_reactivate = list;
    for (auto& g : list) SetActive(g, false);
}

void pop::OpenPop() {
    CommonOpen();
    Show(-1);
}

void pop::OpenPop(int pop_to_open) {
    CommonOpen();
    Show(pop_to_open);
}

void pop::OpenPop(int pop_to_open, const std::vector<Ref<GameObject>>& objects) {
    CommonOpen();
    Show(pop_to_open);
    HideAll(objects);
}

void pop::OpenPop(int pop_to_open, const std::vector<Ref<GameObject>>& objects, int pop_size) {
    OpenPop(pop_to_open, objects);
    // Fixed panels always have a background: -1 reads as large here.
    Background(pop_size, false);
}

void pop::OpenPop_med(int pop_to_open) {
    CommonOpen();
    Show(pop_to_open);
    // Show has already turned a bad index into -1, so testing pop_open keeps the lookup in range.
    // The panel with this name is shown without a background.
    const bool bare = pop_open >= 0 && pops[pop_open] && pops[pop_open]->name == "LvlUp_ToEnd";
    if (bare) {
        SetActive(largeBG, false);
        SetActive(medBG, false);
        SetActive(smallBG, false);
    } else {
        Background(1, false);
    }
}

void pop::OpenPop_small(int pop_to_open) {
    CommonOpen();
    Show(pop_to_open);
    Background(0, false);
}

void pop::OpenNoLevel(int nivel) {
    if (pops.size() > 6 && pops[6]) {
        if (auto* p = pops[6]->GetComponent<PopNoLevel>()) p->SetNivel(nivel);
    }
    CommonOpen();
    Show(6);
    Background(1, false);
}

void pop::ChangePop(int pop_to_open) {
    // A hosted pop-up has pop_open at 1024, past the panels, so only an open fixed panel can be
    // swapped. The lock, background and hidden objects stay as they were.
    if (pop_open < 0 || pop_open >= static_cast<int>(pops.size())) return;
    SetActive(pops[pop_open], false);
    Show(pop_to_open);
}

void pop::Adopt(GameObject& instance) {
    instance.transform().SetParent(&transform(), false);
    instance.transform().localScale = Vector3::one();
    instance.transform().localPosition = Vector3::zero();
}

// Show(-1) clears the fixed panels but also resets pop_open, so kHosted has to be set after it.
// toDestroy makes ClosePop destroy the instance.
void pop::Hosted(GameObject& instance, int pop_size) {
    Show(-1);
    pop_open = kHosted;
    toDestroy = Ref<GameObject>(instance);
    Background(pop_size, true);
}

void pop::OpenPop(GameObject& notifPop) {
    OpenPop(notifPop, 2);
}

void pop::OpenPop(GameObject& notifPop, int pop_size) {
    CommonOpen();
    Hosted(notifPop, pop_size);
}

void pop::OpenPop(GameObject& notifPop, const std::vector<Ref<GameObject>>& objects, int pop_size) {
    CommonOpen();
    Hosted(notifPop, pop_size);
    HideAll(objects);
}

void pop::OpenPop(GameObject& notifPop, Component& notifscript, std::string method_toInvoke) {
    OpenPop(notifPop, notifscript, std::move(method_toInvoke), 2);
}

void pop::OpenPop(GameObject& notifPop, Component& notifscript, std::string method_toInvoke, int pop_size) {
    CommonOpen();
    Hosted(notifPop, pop_size);
    script = Ref<Component>(notifscript);
    method = std::move(method_toInvoke);
}

// The one opener that creates its instance itself, so it also calls Adopt; the GameObject
// overloads take the instance with the parent and position it already has.
GameObject* pop::OpenPop(std::string_view notif_path, int pop_size) {
    GameObject* instance = Prefabs::Instantiate(notif_path, &transform());
    if (!instance) {
        // A missing template opens nothing rather than a blank modal that holds the lock.
        LogError("no pop-up template " + std::string(notif_path));
        return nullptr;
    }
    Adopt(*instance);
    OpenPop(*instance, pop_size);
    return instance;
}

void pop::OpenPlayerFile(int) {
    if (pops.size() < 2 || !pops[1]) return;
    // The two positions set here add up to (0, -33, 0), the same as kLayerPos, so a panel parented
    // to an unscaled layer lands where the layer normally sits while the rest moves away.
    transform().localPosition = kAway;
    pops[1]->transform().localPosition = Vector3(-2000, -2033, 0);
    pops[1]->SetActive(true);
    AddLock(2);
}

void pop::ClosePlayerFile() {
    transform().localPosition = kLayerPos;
    if (pops.size() >= 2 && pops[1]) {
        pops[1]->transform().localPosition = kAway;
        pops[1]->SetActive(false);
    }
    AddLock(-1);
}

void pop::ClosePop() {
    ClosePlayerFile();
    // Drops calls still waiting on this component, such as the delayed HideIfIdle from Start.
    CancelInvoke();
    not_bg_click = false;
    const bool tuto = Bix::_bix && Bix::_bix->tuto;
    if (!tuto)
        for (auto& c : dock_colliders)
            if (c) c->set_enabled(true);
    if (auto& h = ScreenHooks::Get().homeShowHidden) h();
    // ClosePlayerFile has already lowered the lock by one, so it is set to 0 outright here rather
    // than counted down.
    SetLock(0);
    pop_open = -1;
    for (auto& g : to_reactivate) SetActive(g, true);
    if (GameObject* hosted = toDestroy.get()) {
        Destroy(*hosted);
        toDestroy.reset();
        UnusedAssets::Release();
    }
    // Queued on the target rather than called, so the layer has finished closing by the time the
    // method runs.
    if (Component* target = script.get(); target && !method.empty()) target->Invoke(method, 0.05f);
    script.reset();
    method.clear();
    if (auto& h = ScreenHooks::Get().menuCurrActivator) h();
    to_reactivate.clear();
    gameObject().SetActive(false);
    if (auto& h = ScreenHooks::Get().homeSetColliderOnPopup) h(true);
    if (AudioController::_AudioControl) AudioController::_AudioControl->Unloop();
}

void pop::ExitApp() {
    ClosePop();
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

void pop::boop() {
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("BOOP");
}

void pop::Hide() {
    gameObject().SetActive(false);
}

}  // namespace bix
