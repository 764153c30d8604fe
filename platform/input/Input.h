#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace bix {

enum class Key { Escape, Space, Left, Right, Up, Down, Return, Backspace, Count };

// Per-frame input state: keys, the first mouse button and the pointer. The engine feeds it from the
// window's events; the headless runner injects into it.
class Input {
public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetJoystickButtonDown(int button);
    static Vector2 mousePosition();  // pixels, origin top-left

    static void InjectKey(Key k, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectJoystickButton(int button, bool down);
    static void InjectMousePosition(Vector2 pixels);
    static void EndFrame();  // clears the down/up edges
    static void Reset();
    static bool KeyFromName(std::string_view name, Key& out);
};

}  // namespace bix
