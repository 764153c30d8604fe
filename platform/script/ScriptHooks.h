#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace bix {

class GameObject;

// What the headless runner needs from the presentation layer: pressing an object's collider, reading
// an object's text and finding an object by its text. The UI layer installs these.
struct ScriptHooks {
    // Presses and releases the pointer on the object; false (with a reason) when it cannot be tapped.
    std::function<bool(GameObject&, std::string& why)> tap;
    // The visible text of the object (a label on it), or nothing.
    std::function<std::optional<std::string>(GameObject&)> readText;
    // The active, tappable object that shows this text, or null.
    std::function<GameObject*(std::string_view text)> findByText;
    // A horizontal swipe: -1 left, +1 right.
    std::function<void(int direction)> swipe;

    static ScriptHooks& Get();

    // Taps the object as a finger would and steps one frame for the release, so that the next tap of
    // a scenario command is a new press; false (with a reason) when it cannot be tapped.
    static bool TapAndRelease(GameObject& go, std::string& why);

    // Puts a finger down at a world point (through the main camera) as the window would between two
    // frames, keeps it there for `frames` frames, lifts it and steps the frame that sees it lift. For
    // games that read the raw touches rather than a tap area.
    static void TouchWorld(Vector3 world, int frames = 1);
};

}  // namespace bix
