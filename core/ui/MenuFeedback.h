#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"

namespace bix {

// What the menu's screens ask of the shared services: effects, analytics, the camera colour and the
// screenshot share. Every call is safe while a service is absent (a screen built alone in a test).
class GameObject;

class MenuFeedback {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    static void Effect(int index);
    // The object plays this clip (a resource path) each time it shows.
    static void SoundOnShow(GameObject& go, const std::string& clip);
    static void PlayClip(const std::string& clip);  // once, now
    static void Event(const std::string& name, const Pairs& pairs);
    static void StandardEvent(const std::string& name, const Pairs& pairs);  // the second service's names
    static void CameraTo(const Color& c);
    static void Share(const std::string& from);
};

}  // namespace bix
