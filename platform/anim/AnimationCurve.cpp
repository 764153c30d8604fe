/*
 * Stores keys sorted by time and blends between neighbours with a cubic Hermite. The named curves
 * and FromPoints differ only in the tangents they set, or in the stepped flag, and FromJson picks
 * among them by the shape of its input. The constructor does the sorting that Evaluate's binary
 * search relies on.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bix {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order; between other keys, such a pair
    // makes a jump to the later one's value.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope the cubic becomes a straight line. Equal times get
    // slope 0 instead of a division by zero.
    float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Hermite with these tangents gives the quadratics exactly.
AnimationCurve AnimationCurve::EaseIn() {
    // Slopes 0 and 2 reduce the cubic to s squared, 0.25 at the middle; EaseOut swaps them for 2s
    // - s squared, 0.75 there.
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
}
AnimationCurve AnimationCurve::EaseOut() {
    return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
}
AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

AnimationCurve AnimationCurve::FromPoints(const std::vector<std::pair<float, float>>& pts, Interp interp) {
    std::vector<Keyframe> keys;
    for (auto& [t, v] : pts) keys.push_back({t, v, 0, 0});
    AnimationCurve c(std::move(keys));
    // Works on the sorted keys, not on pts, so slopes join true neighbours even if the points came
    // out of order.
    auto& k = c.keys_;
    if (interp == Interp::Step) c.stepped_ = true;
    if (interp == Interp::Linear)
        for (size_t i = 0; i < k.size(); ++i) {
            if (i + 1 < k.size()) {
                float dt = k[i + 1].time - k[i].time;
                float s = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
                k[i].outTangent = s;
                k[i + 1].inTangent = s;
            }
        }
    return c;
}

// The first element decides between points and keys, and a later one of the other form fails. Each
// branch assigns out only after its checks, so a reported failure leaves the caller's curve
// unchanged.
bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (j.is_string()) {
        std::string n = j.get<std::string>();
        if (n == "linear")
            out = Linear();
        else if (n == "easeIn")
            out = EaseIn();
        else if (n == "easeOut")
            out = EaseOut();
        else if (n == "easeInOut")
            out = EaseInOut();
        else
            return fail("unknown curve '" + n + "'");
        return true;
    }
    if (!j.is_array() || j.empty()) return fail("a curve is a name or a list of keys");
    if (j.front().is_array()) {
        std::vector<std::pair<float, float>> pts;
        for (auto& p : j) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return fail("a curve point is [time, value]");
            pts.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        out = FromPoints(pts, Interp::Linear);
        return true;
    }
    std::vector<Keyframe> keys;
    for (auto& k : j) {
        if (!k.is_object() || !k.contains("t") || !k.contains("v") || !k["t"].is_number() ||
            !k["v"].is_number())
            return fail("a curve key needs numbers t and v");
        keys.push_back({k["t"].get<float>(), k["v"].get<float>(), k.value("in", 0.0f), k.value("out", 0.0f)});
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The checks above leave t strictly between the first and last times, so a later key exists
    // and so does one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (stepped_) return a.value;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are value per unit of time while s runs from 0 to 1, hence the factor dt. For
    // linear points (0, 0) and (2, 10) at t = 0.5, s is 0.25 and the terms 1.40625 + 1.5625 -
    // 0.46875 give 2.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace bix
