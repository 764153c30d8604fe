#pragma once
#include <string>

#include "game/islands/GameMenuData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameInfoWindow;
class Label;
class Sprite;
class TweenPosition;

// One of the three game buttons of an open island. It shows its record's name and first intelligence;
// a tap opens the info window over it, pointing at it, and the window's close puts it away.
class GameBtn : public Component {
public:
    Ref<GameObject> window_pop;     // the info window
    Ref<GameObject> window_pin;     // the window's pointer
    Ref<TweenPosition> Switch_btn;  // slides the back button away while the window is open
    Ref<Label> game_title_label;    // the title over the map: the game's name, or the island's
    GameMenuData data;

    // Drawn from the record on this button (both may be unset).
    Ref<Label> name_label;
    Ref<Sprite> icon;
    std::string open_clip;  // played when the window opens; empty for none

    void GetData(const GameMenuData& record);
    void INFO_PRESS();
    void INFO_CLOSE();

    void Awake() override;
    // A row that centres its buttons lays them out again when one shows or hides.
    void OnEnable() override { Relayout(); }
    void OnDisable() override { Relayout(); }
    const MethodTable& Methods() const override;

    // The drawing of an intelligence code, or empty for none.
    static std::string IntelIcon(const std::string& code);
    static bool HasIntel(const std::string& code) { return !code.empty() && code != "NULL"; }

private:
    void Relayout();
};

}  // namespace bix
