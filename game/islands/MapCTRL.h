#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameBtn;
class IslandCTRL;
class Label;
class QuadGradient;
class TapArea;
class TweenPosition;
class TweenScale;

// The newer islands map: a vertical strip of islands (its children, in order) that scrolls under the
// finger with a short glide, and zooms onto a tapped island to show its games. Nothing else calls it;
// the scene that holds it wires its buttons.
class MapCTRL : public Component {
public:
    static inline Ref<MapCTRL> _map;

    std::vector<Ref<TweenPosition>> interface_tweens;  // slide in while an island is open
    Ref<TweenScale> label_tween;                       // the island's name over the map
    Ref<TweenScale> switch_tween;                      // the map's own button, away while zoomed
    Ref<GameObject> map_interface;                     // shown and hidden with the map
    float y0 = 0, y1 = 0;
    float mousey1 = 0, mousey2 = 0;
    float inertia = 0;
    bool repositionate = false;  // nothing reads it
    bool inertia_stop = false;
    bool scroll_enabled = false;
    bool isDragging = false;
    int butt_num = 0;
    int selected_island = 0;
    Color top_bg_color = Color::white(), mid_bg_color = Color::white(), bot_bg_color = Color::white();
    Ref<QuadGradient> top_gra, bot_gra;
    Ref<Label> island_label;
    Ref<GameBtn> game00, game01, game02;
    Ref<GameObject> WindowPop;
    bool overworld = true;

    std::string zoom_clip, zoom_out_clip;  // played as the map zooms in and out; empty for none

    void ZOOM(Vector3 islandLocal);
    void ZOOM_OUT();
    void Activate();
    void DeActivate();
    void SetGradient(Color top, Color mid, Color bot);
    void EnableScroll() { scroll_enabled = true; }

    IslandCTRL* Island(int index) const;

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    const MethodTable& Methods() const override;

private:
    // The switch button, the interface tweens and the title, forward onto an island or back.
    void PlayInterface(bool zoomed);
};

}  // namespace bix
