#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace bix {
namespace {
struct State {
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::array<bool, 3> mHeld{}, mDown{}, mUp{};
    std::array<bool, 4> jDown{};
    Vector2 mouse;
    std::vector<Touch> touches;
    std::vector<Touch> pendingEnds;
    std::vector<int> fresh;     // fingers changed since the last frame ended (window events between frames)
    std::vector<int> shown;     // fingers whose Began a frame has already seen
    std::vector<int> endShown;  // fingers whose Ended or Canceled a frame has already seen
    std::string text;
    bool textOn = false;
    int swipe = 0;
};
State& S() {
    static State s;
    return s;
}
size_t I(Key k) {
    return static_cast<size_t>(k);
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
void MarkFresh(int id) {
    auto& f = S().fresh;
    if (std::find(f.begin(), f.end(), id) == f.end()) f.push_back(id);
}
bool IsFresh(int id) {
    auto& f = S().fresh;
    return std::find(f.begin(), f.end(), id) != f.end();
}
Touch* Find(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}
}  // namespace

bool Input::GetKey(Key k) {
    return S().held[I(k)];
}
bool Input::GetKeyDown(Key k) {
    return S().down[I(k)];
}
bool Input::GetKeyUp(Key k) {
    return S().up[I(k)];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().mHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mUp[static_cast<size_t>(b)];
}
bool Input::GetJoystickButtonDown(int b) {
    return b >= 0 && b < 4 && S().jDown[static_cast<size_t>(b)];
}
Vector2 Input::mousePosition() {
    return S().mouse;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
int Input::swipe() {
    return S().swipe;
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::StartTextInput() {
    S().textOn = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}
void Input::StopTextInput() {
    S().textOn = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}
bool Input::textInputActive() {
    return S().textOn;
}

void Input::InjectKey(Key k, bool isDown) {
    auto& s = S();
    if (isDown && !s.held[I(k)]) s.down[I(k)] = true;
    if (!isDown && s.held[I(k)]) s.up[I(k)] = true;
    s.held[I(k)] = isDown;
}
void Input::InjectMouseButton(int b, bool isDown) {
    if (!ValidButton(b)) return;
    auto& s = S();
    size_t i = static_cast<size_t>(b);
    if (isDown && !s.mHeld[i]) s.mDown[i] = true;
    if (!isDown && s.mHeld[i]) s.mUp[i] = true;
    s.mHeld[i] = isDown;
}
void Input::InjectJoystickButton(int b, bool isDown) {
    if (b >= 0 && b < 4 && isDown) S().jDown[static_cast<size_t>(b)] = true;
}
void Input::InjectMousePosition(Vector2 p) {
    S().mouse = p;
}
void Input::InjectText(std::string_view utf8) {
    if (S().textOn) S().text += utf8;
}

void Input::InjectTouch(int id, Vector2 p, bool down) {
    auto& s = S();
    if (Touch* t = Find(id)) {
        if (!(t->position == p)) {
            MarkFresh(id);
            t->deltaPosition += p - t->position;
            t->position = p;
            // A finger that moves on after a frame saw it go down has moved, not gone down again.
            if (t->phase != TouchPhase::Began || std::ranges::count(s.shown, id))
                t->phase = TouchPhase::Moved;
        }
        return;
    }
    if (!down) return;
    std::erase(s.shown, id);
    s.touches.push_back({id, p, {0, 0}, TouchPhase::Began});
    MarkFresh(id);
}

void Input::InjectTouchEnd(int id, Vector2 p, bool canceled) {
    Touch* t = Find(id);
    if (!t) return;
    // A touch that began this frame shows Began first and ends on the next frame.
    if (t->phase == TouchPhase::Began) {
        S().pendingEnds.push_back({id, p, {0, 0}, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
        return;
    }
    t->deltaPosition += p - t->position;
    t->position = p;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    MarkFresh(id);
}

void Input::SetSwipe(int direction) {
    S().swipe = direction;
}

void Input::BeginFrame() {
    auto& s = S();
    // What the window reported since the last frame is this frame's news: a finger that went down,
    // moved or lifted between frames keeps its phase for this frame instead of being aged at once.
    // An end a frame has seen goes, even when its finger id is down again (a new touch) and so fresh.
    std::erase_if(s.touches, [&s](const Touch& t) {
        return (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) &&
               (!IsFresh(t.fingerId) || std::ranges::count(s.endShown, t.fingerId));
    });
    for (auto& t : s.touches) {
        if (IsFresh(t.fingerId)) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::vector<Touch> later;
    for (auto& e : s.pendingEnds)
        if (Touch* t = Find(e.fingerId)) {
            // Down and up between the same two frames: it shows Began now and ends on the next frame.
            if (t->phase == TouchPhase::Began && IsFresh(e.fingerId)) {
                later.push_back(e);
                continue;
            }
            t->deltaPosition = e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
        }
    s.pendingEnds = std::move(later);
    s.shown.clear();
    s.endShown.clear();
    for (auto& t : s.touches) {
        if (t.phase == TouchPhase::Began) s.shown.push_back(t.fingerId);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) s.endShown.push_back(t.fingerId);
    }
}

void Input::EndFrame() {
    auto& s = S();
    s.fresh.clear();
    s.down.fill(false);
    s.up.fill(false);
    s.mDown.fill(false);
    s.mUp.fill(false);
    s.jDown.fill(false);
    s.text.clear();
    s.swipe = 0;
}
void Input::Reset() {
    S() = State{};
}

bool Input::KeyFromName(std::string_view n, Key& out) {
    static const std::pair<const char*, Key> names[] = {
        {"back", Key::Escape},        {"escape", Key::Escape}, {"space", Key::Space},
        {"left", Key::Left},          {"right", Key::Right},   {"up", Key::Up},
        {"down", Key::Down},          {"return", Key::Return}, {"enter", Key::Return},
        {"backspace", Key::Backspace}};
    for (auto& [name, key] : names)
        if (n == name) {
            out = key;
            return true;
        }
    return false;
}

}  // namespace bix
