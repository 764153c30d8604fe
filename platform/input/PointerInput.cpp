/*
 * Passes window events to Input and, once a frame, turns Input's touches into calls on components.
 * OnEvent records input without calling components; BeginFrame ages the touch phases, adds the
 * mouse as finger 0 and hands each touch to Began, Moved or Ended. A Press, kept by finger id from
 * Began to Ended, ties these together: the object hit at the start hears the rest, wherever the
 * finger goes. Handlers may destroy objects, so a Press holds Refs that are looked up again before
 * use.
 */
#include "platform/input/PointerInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/DragReceiver.h"
#include "platform/input/Input.h"
#include "platform/input/Picker.h"
#include "platform/render/Screen.h"
#include "platform/render/Space.h"
#include "platform/render/UIRoot.h"

namespace bix {

BIX_REGISTER_MODULE("pointer", PointerInput);

namespace {
// A null object counts as a world one, so ev.world is then in world space.
PointerEvent MakeEvent(int id, Vector2 screen, GameObject* go) {
    PointerEvent ev;
    ev.pointerId = id;
    ev.screen = screen;
    Space s = go && go->GetComponentInParent<UIRoot>() ? Space::UI : Space::World;
    ev.world = ScreenToSpace(s, screen);
    return ev;
}

template <class Fn>
void ToComponents(GameObject& go, const char* what, Fn fn) {
    // Copy first: a handler may add or remove components.
    std::vector<Ref<Component>> list;
    // Enabled is tested here only, before the first handler runs.
    for (auto& c : go.components())
        if (c->enabled()) list.emplace_back(c.get());
    // A component destroyed by an earlier handler gives null here and is skipped.
    for (auto& r : list)
        if (Component* c = r.get()) World::SafeCall(*c, what, [&] { fn(*c); });
}
}  // namespace

void PointerInput::Start(Engine& e) {
    // Joysticks are optional: if the subsystem does not start, the module runs on without them.
    if (!e.options().headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0)
        SDL_JoystickEventState(SDL_ENABLE);
}

void PointerInput::Shutdown() {
    presses_.clear();
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void PointerInput::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            long long key = static_cast<long long>(e.tfinger.fingerId);
            auto it = fingerIds_.find(key);
            // Ids count up from 1 because 0 belongs to the mouse. The entry goes when the finger
            // lifts, so each new press gets a new id.
            if (it == fingerIds_.end()) it = fingerIds_.emplace(key, nextFinger_++).first;
            // SDL gives finger positions as fractions with y pointing down, while Input wants
            // points from the bottom: y 0.25 on a height of 1000 becomes 750.
            Vector2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                      (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
            if (e.type == SDL_FINGERUP) {
                Input::InjectTouchEnd(it->second, p);
                fingerIds_.erase(it);
            } else {
                // Motion passes true as well, so a finger not yet known to Input begins with its
                // first motion.
                Input::InjectTouch(it->second, p, true);
            }
            break;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        case SDL_JOYDEVICEADDED:
            // SDL sends button events only for joysticks that have been opened.
            SDL_JoystickOpen(e.jdevice.which);
            break;
        default:
            break;
    }
}

void PointerInput::BeginFrame() {
    Input::BeginFrame();
    // The mouse acts as finger 0 while no real finger is down (touch screens also send mouse events).
    bool fingers = false;
    for (auto& t : Input::touches())
        if (t.fingerId != 0) fingers = true;
    // The down edge counts too, or a click pressed and released between two frames would never
    // become a touch.
    bool down = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    if (!fingers) {
        Vector2 m = Input::mousePosition();
        if (down) Input::InjectTouch(0, m, true);
        // The up edge catches a release and a new press within one frame: the button reads as
        // held, yet the old touch must end. The held button then begins a new touch on the next
        // frame.
        if (mouseWasDown_ && (!Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)))
            Input::InjectTouchEnd(0, m);
        // Pressed and released within one frame: the end shows on the next frame.
        if (Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0)) Input::InjectTouchEnd(0, m);
    }
    mouseWasDown_ = Input::GetMouseButton(0);

    // Walks a copy, since a handler that injects a touch would change Input's own vector.
    for (const Touch& t : std::vector<Touch>(Input::touches())) {
        switch (t.phase) {
            case TouchPhase::Began:
                Began(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                Moved(t.fingerId, t.position, t.deltaPosition);
                break;
            case TouchPhase::Ended:
                Ended(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                Ended(t.fingerId, t.position, true);
                break;
            default:
                break;
        }
    }
}

void PointerInput::Began(int id, Vector2 p) {
    GameObject* go = Picker::Pick(p);
    Press press;
    press.target = go;
    press.start = press.last = p;
    press.startTime = Time::unscaledTime();
    // Collects receivers from the hit object itself up to the root, nearest first. The list stays
    // fixed for the whole press, even if the object is moved in the tree.
    if (go)
        for (Transform* t = &go->transform(); t; t = t->parent())
            for (auto& c : t->gameObject().components())
                if (c->enabled() && dynamic_cast<DragReceiver*>(c.get()))
                    press.receivers.emplace_back(c.get());
    presses_[id] = press;
    pressed.Raise(go);
    // A listener of pressed may have destroyed the object. The raw pointer cannot show that, but
    // the Ref can.
    if (!go || !press.target) return;
    PointerEvent ev = MakeEvent(id, p, go);
    for (auto& r : press.receivers)
        if (Component* c = r.get())
            World::SafeCall(*c, "OnChildPointerDown",
                            [&] { dynamic_cast<DragReceiver*>(c)->OnChildPointerDown(ev); });
    ToComponents(*go, "OnPointerDown", [&](Component& c) { c.OnPointerDown(ev); });
}

void PointerInput::Moved(int id, Vector2 p, Vector2 delta) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    it->second.last = p;
    GameObject* go = it->second.target.get();
    PointerEvent ev = MakeEvent(id, p, go);
    for (auto& r : it->second.receivers)
        if (Component* c = r.get())
            World::SafeCall(*c, "OnChildPointerDrag",
                            [&] { dynamic_cast<DragReceiver*>(c)->OnChildPointerDrag(ev, delta); });
    if (go) ToComponents(*go, "OnPointerDrag", [&](Component& c) { c.OnPointerDrag(ev); });
}

void PointerInput::Ended(int id, Vector2 p, bool canceled) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and taken out of the map before handlers run, so nothing they cause in presses_ can
    // touch this press.
    Press press = it->second;
    presses_.erase(it);

    Vector2 d = Screen::ScreenToUI(p) - Screen::ScreenToUI(press.start);
    // A move of (-150, 60) is a left swipe, as 150 reaches 120 and exceeds twice 60; (-150, 80) is
    // too steep.
    if (std::fabs(d.x) >= kSwipeDistance && std::fabs(d.x) > 2 * std::fabs(d.y) &&
        Time::unscaledTime() - press.startTime <= kSwipeSeconds && !canceled)
        Input::SetSwipe(d.x < 0 ? -1 : 1);

    GameObject* go = press.target.get();
    PointerEvent ev = MakeEvent(id, p, go);
    bool dragged = false;
    for (auto& r : press.receivers)
        if (Component* c = r.get()) {
            auto* dr = dynamic_cast<DragReceiver*>(c);
            // Asked before OnChildPointerUp, where a receiver may clear its drag state. One
            // receiver that took the drag is enough to rule out the click.
            dragged = dragged || dr->TookDrag();
            World::SafeCall(*c, "OnChildPointerUp", [&] { dr->OnChildPointerUp(ev); });
        }
    if (!go) return;
    ToComponents(*go, "OnPointerUp", [&](Component& c) { c.OnPointerUp(ev); });
    // A canceled touch still sends OnPointerUp, so handlers can leave their pressed state, but it
    // never clicks.
    if (canceled || dragged || !press.target) return;
    GameObject* under = Picker::Pick(p);
    // A release over a descendant with its own tap area still clicks the pressed object.
    if (under && under->transform().IsChildOf(go->transform()))
        ToComponents(*go, "OnPointerClick", [&](Component& c) { c.OnPointerClick(ev); });
}

}  // namespace bix
