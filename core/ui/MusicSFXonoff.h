#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// A settings toggle for music, effects or reminders: stores 1 or 0 and applies it at once.
class MusicSFXonoff : public Component {
public:
    bool SFX = false;
    bool notifs = false;
    Ref<Sprite> btn;
    std::string green = "UI/Settings/toggle_on.svg", red = "UI/Settings/toggle_off.svg";
    int on = 1;
    std::string term;

    const char* Key() const { return notifs ? "Notifs" : SFX ? "SFX" : "Music"; }
    void CLICK();
    void Start() override;
    const MethodTable& Methods() const override;

private:
    void Paint();
};

}  // namespace bix
