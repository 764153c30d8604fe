/*
 * Animates the lines of a chart by recomputing their points each frame. Enabling the component
 * sets the scales and restarts the clock; each update then places the points for the current
 * progress and passes them to the strokes. When progress reaches 1, the data shown is kept as the
 * start of the next morph and the component disables itself, so it must be enabled again to show
 * new data.
 */
#include "stats/charts/SVGlineChart.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Stroke.h"

namespace bix {

float SVGlineChart::Scale(float size, float max) {
    if (!std::isfinite(size) || !std::isfinite(max) || max == 0) return 0;
    return size / max;
}

SVGlineChart::Frame SVGlineChart::Place(const std::vector<Vector2>& data, const std::vector<Vector2>& before,
                                        float t, Mode mode, float xo, float yo, float frontWidth) {
    Frame f;
    f.points.reserve(data.size());
    auto at = [&](size_t i) { return Vector2{data[i].x * xo, data[i].y * yo}; };
    // A finished animation, or a progress that is not a number, gives the exact final points.
    if (t >= 1 || !std::isfinite(t)) {
        for (size_t i = 0; i < data.size(); ++i) f.points.push_back(at(i));
        return f;
    }
    t = std::max(t, 0.0f);
    switch (mode) {
        case Mode::Reveal: {
            const float d = t * frontWidth;
            // Past this test the first point lies behind the front, so k is at least 1 below and
            // at(k - 1) is valid.
            if (data.empty() || d <= at(0).x) {
                f.visible = false;
                for (size_t i = 0; i < data.size(); ++i) f.points.push_back(at(i));
                return f;
            }
            size_t k = 0;  // the first point at or beyond the front
            while (k < data.size() && at(k).x < d) f.points.push_back(at(k++));
            if (k < data.size()) {
                const Vector2 a = at(k - 1), b = at(k);
                const float span = b.x - a.x;
                // The line's end slides along the segment: between (100, 40) and (200, 80) with
                // the front at 150, y is 60. The points still ahead are all stacked there, so the
                // number of points stays the same.
                const float y = span > 0 ? a.y + (b.y - a.y) * (d - a.x) / span : b.y;
                for (; k < data.size(); ++k) f.points.push_back({d, y});
            }
            return f;
        }
        case Mode::Morph:
            for (size_t i = 0; i < data.size(); ++i) {
                const Vector2 p = at(i);
                // Only y is blended; x takes its new place at once. From 20 to 60 at t = 0.5 gives
                // 40 data units. A point with no earlier value rises from the base line.
                if (i < before.size())
                    f.points.push_back({p.x, before[i].y * yo + t * (data[i].y - before[i].y) * yo});
                else
                    f.points.push_back({p.x, p.y * t});
            }
            return f;
        case Mode::Grow:
            for (size_t i = 0; i < data.size(); ++i) f.points.push_back({at(i).x, at(i).y * t});
            return f;
    }
    return f;
}

SVGlineChart::Mode SVGlineChart::mode() const {
    // A reveal wins when both flags are set.
    return start_anim ? Mode::Reveal : relative_anim ? Mode::Morph : Mode::Grow;
}

void SVGlineChart::OnEnable() {
    // With nothing shown before, zeros stand in, so a first morph rises from the base line.
    if (prev.empty())
        for (const lineChart& l : lines) prev.emplace_back(l.data.size(), Vector2{0, 0});
    if (data_update)
        for (size_t i = 0; i < lines.size(); ++i) {
            lineChart& l = lines[i];
            // The stroke is made once and reused on later enablings.
            if (!l.renderer) {
                GameObject& go = World::Get().Create("Line " + std::to_string(i), &transform());
                go.transform().localPosition = Vector3(0, 0, 0.25f * static_cast<float>(i));
                Stroke& s = go.Add<Stroke>();
                s.width = line_width;
                s.sortingOrder = line_order;
                s.color = l.line_color;
                l.renderer = Ref<Stroke>(&s);
            }
            l.renderer->points = l.data;
        }
    xo = Scale(size.x, max_values.x);
    yo = Scale(size.y, max_values.y);
    t = t_elapsed = 0;
    if (Stroke* axis = Axis.get()) axis->points = {{0, 1.1f * size.y}, {0, 0}, {1.1f * size.x, 0}};
}

void SVGlineChart::Update() {
    t_elapsed += Time::deltaTime();
    // A duration of 0 or less finishes on the first frame instead of dividing by it.
    t = anim_time > 0 ? t_elapsed / anim_time : 1;
    Draw();
    if (t >= 1) {
        // Must follow Draw, which still reads the old points from prev.
        prev.clear();
        for (const lineChart& l : lines) prev.push_back(l.data);
        set_enabled(false);
    }
}

void SVGlineChart::Draw() {
    for (size_t i = 0; i < lines.size(); ++i) {
        Stroke* s = lines[i].renderer.get();
        if (!s) continue;
        static const std::vector<Vector2> kNone;
        Frame f = Place(lines[i].data, i < prev.size() ? prev[i] : kNone, t, mode(), xo, yo, size.x);
        s->points = std::move(f.points);
        s->set_enabled(f.visible);
    }
}

}  // namespace bix
