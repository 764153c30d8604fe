#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

enum class Key { Escape, Space, Left, Right, Up, Down, Return, Backspace, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger (or the mouse acting as one) in this frame. Positions are screen points, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Per-frame input state: keys, the first mouse and joystick buttons, touches, typed text and swipes.
// The engine and the pointer module feed it from the window's events; the headless runner injects into it.
class Input {
public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetJoystickButtonDown(int button);
    static Vector2 mousePosition();  // screen points, origin bottom-left

    static int touchCount();
    static Touch GetTouch(int index);  // in the order the fingers went down
    static const std::vector<Touch>& touches();

    // A horizontal swipe finished in this frame: -1 left, +1 right, 0 none.
    static int swipe();
    static bool swipeLeft() { return swipe() < 0; }
    static bool swipeRight() { return swipe() > 0; }

    // Text typed in this frame (UTF-8), while text input is on.
    static const std::string& inputString();
    static void StartTextInput();
    static void StopTextInput();
    static bool textInputActive();

    static void InjectKey(Key k, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectJoystickButton(int button, bool down);
    static void InjectMousePosition(Vector2 screen);
    static void InjectText(std::string_view utf8);
    // Touches: down begins a finger, a move updates it, up ends it (it is gone the frame after).
    static void InjectTouch(int fingerId, Vector2 screen, bool down);
    static void InjectTouchEnd(int fingerId, Vector2 screen, bool canceled = false);
    static void SetSwipe(int direction);

    static void BeginFrame();  // moves touch phases on: Began/Moved -> Stationary, drops ended ones
    static void EndFrame();    // clears the down/up edges
    static void Reset();
    static bool KeyFromName(std::string_view name, Key& out);
};

}  // namespace bix
