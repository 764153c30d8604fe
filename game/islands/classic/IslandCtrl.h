#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class MapCtrl;
class Sprite;
class TweenPosition;
class TweenScale;

// An island of the older map. Its drawings and name ease toward their target alphas every frame;
// ZoomIn and ZoomOut (scene buttons) move the camera onto it and back.
class IslandCtrl : public Component {
public:
    Ref<MapCtrl> map;
    Ref<TweenPosition> CameraTween;
    Ref<TweenScale> MapTween;
    float fade_speed = 0.05f;  // alpha a frame
    float fade = 1;
    std::vector<Ref<Sprite>> SVG;
    float name_fade = 1;
    Ref<Label> Name;
    float c_fade = 1, c_name_fade = 1;

    void ZoomIn();
    void ZoomOut();

    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
