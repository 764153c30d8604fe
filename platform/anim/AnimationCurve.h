#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace bix {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
};

// A value over time through keys joined by cubic Hermite segments. Before the first key and after the
// last one the curve holds the end values. Tweens read it from 0 to 1; the animator per property.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve EaseIn();   // t^2 on 0..1
    static AnimationCurve EaseOut();  // 1 - (1 - t)^2 on 0..1
    static AnimationCurve Constant(float value);

    // Keys with tangents that make straight lines between them; "step" holds each value until the next
    // key, "smooth" eases in and out of every key.
    enum class Interp { Linear, Step, Smooth };
    static AnimationCurve FromPoints(const std::vector<std::pair<float, float>>& points, Interp interp);

    // From data: a preset name ("linear", "easeIn", "easeOut", "easeInOut"), a list of [time, value]
    // points (linear), or a list of {"t", "v", "in", "out"} keys. False with a reason on bad data.
    static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error = nullptr);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }
    bool stepped() const { return stepped_; }

private:
    std::vector<Keyframe> keys_;
    bool stepped_ = false;
};

}  // namespace bix
