#include "platform/input/Input.h"

#include <array>

namespace bix {
namespace {
struct State {
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::array<bool, 3> mHeld{}, mDown{}, mUp{};
    std::array<bool, 4> jDown{};
    Vector2 mouse;
};
State& S() {
    static State s;
    return s;
}
size_t I(Key k) { return static_cast<size_t>(k); }
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetKey(Key k) { return S().held[I(k)]; }
bool Input::GetKeyDown(Key k) { return S().down[I(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[I(k)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mUp[static_cast<size_t>(b)]; }
bool Input::GetJoystickButtonDown(int b) { return b >= 0 && b < 4 && S().jDown[static_cast<size_t>(b)]; }
Vector2 Input::mousePosition() { return S().mouse; }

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
void Input::InjectMousePosition(Vector2 p) { S().mouse = p; }

void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mDown.fill(false);
    s.mUp.fill(false);
    s.jDown.fill(false);
}
void Input::Reset() { S() = State{}; }

bool Input::KeyFromName(std::string_view n, Key& out) {
    static const std::pair<const char*, Key> names[] = {
        {"back", Key::Escape}, {"escape", Key::Escape}, {"space", Key::Space},   {"left", Key::Left},
        {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},     {"return", Key::Return},
        {"enter", Key::Return}, {"backspace", Key::Backspace}};
    for (auto& [name, key] : names)
        if (n == name) {
            out = key;
            return true;
        }
    return false;
}

}  // namespace bix
