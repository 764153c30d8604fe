#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Stroke;

// One line of a line chart: its points in data units, in drawing order.
struct lineChart {
    Ref<Stroke> renderer;
    std::vector<Vector2> data;
    Color line_color = Color::white();
};

// An animated line chart over a plot of `size` drawing units, where `max_values` in data units reach
// the plot's edges. Each time it is enabled it animates for `anim_time` seconds, then rests disabled:
// a reveal from left to right (`start_anim`), a morph from the values shown before (`relative_anim`),
// or a growth from the base line.
class SVGlineChart : public Component {
public:
    std::vector<lineChart> lines;
    std::vector<std::vector<Vector2>> prev;  // per line, the points shown before this animation
    Vector2 size{600, 400};
    Vector2 max_values{20, 100};
    float anim_time = 0.8f;
    bool start_anim = false;
    bool relative_anim = false;
    float xo = 0, yo = 0;  // drawing units per data unit
    float t = 0, t_elapsed = 0;
    bool data_update = true;  // enabling rebuilds the lines' point lists
    // The lines and the axis: width and drawing order (the lines are built under the chart).
    float line_width = 8;
    int line_order = 0;
    Ref<Stroke> Axis;

    // Where a line's points stand at progress t (0..1) of an animation. Pure: for the component and
    // tests. `visible` says whether the line shows at all (a reveal hides it until the front reaches it).
    struct Frame {
        std::vector<Vector2> points;
        bool visible = true;
    };
    enum class Mode { Grow, Reveal, Morph };
    static Frame Place(const std::vector<Vector2>& data, const std::vector<Vector2>& before, float t,
                       Mode mode, float xo, float yo, float frontWidth);
    // Drawing units per data unit along one axis; 0 when the maximum is 0 or not a number.
    static float Scale(float size, float max);

    void OnEnable() override;
    void Update() override;

private:
    Mode mode() const;
    void Draw();
};

}  // namespace bix
