#pragma once
#include <string>
#include <vector>

#include "game/islands/GameMenuData.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class TweenScale;

// One island of the newer islands map (a child of the map, in order). Opening it bumps it, puts its
// banner away, zooms the map onto it, paints the sky in its colours and shows its games' buttons.
class IslandCTRL : public Component {
public:
    std::string island_name;  // the text the map's title shows
    Ref<TweenScale> bandana;  // the name banner
    Color top_bg_color = Color::white(), mid_bg_color = Color::white(), bot_bg_color = Color::white();
    std::vector<GameMenuData> games;  // the first three show
    AnimationCurve ini_curve;         // the bump's own curve, kept from before IN and OUT reset it

    void OpenIsland();
    // Grow back from nothing, or shrink away: the other islands while one is open.
    void IN();
    void OUT();
    // The bump of a tapped island (its scale tween with its own curve, from the start).
    void Bump();

    TweenScale* scaleTween() const;

    void Start() override;
    void OnPointerClick(const PointerEvent&) override { OpenIsland(); }
    const MethodTable& Methods() const override;

    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kBumpSeconds = 0.15f;
    static constexpr float kBumpScale = 1.5f;

private:
    // The island's scale tween from the start with these settings.
    void Run(const AnimationCurve& curve, Vector3 from, Vector3 to, float seconds);
    bool curveSaved_ = false;
};

}  // namespace bix
