/*
 * Runs the state machine of a shared, read-only controller for one object. The parameter setters
 * only write numbers into a per-animator array; no transition is taken until Tick, which walks
 * each layer through its transitions, gathers the events the playhead passes and writes the
 * sampled curves onto the object and its children. Events are delivered after all that, because
 * their handlers may change or destroy the animator. States and parameters are indexes into the
 * controller, so the per-animator arrays have to be rebuilt whenever the controller changes.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Drawable.h"

namespace bix {
namespace {

constexpr double kEps = 1e-5;  // frame times add up in floats; a key reached within 10 µs counts
// Bounds the exit-time handovers of one layer in a Tick. States of zero length that lead to each
// other use up no frame time, so without a bound they would loop forever.
constexpr int kMaxTransitionsPerFrame = 16;

void SetAxis(Vector3& v, int axis, float value) {
    if (axis == 0)
        v.x = value;
    else if (axis == 1)
        v.y = value;
    else
        v.z = value;
}

// Axes 0 to 3 are r, g, b and a, the numbering PropertyFromName gives. A curve value of 1.2 is
// written as 1.
void SetChannel(Color& c, int axis, float value) {
    value = Mathf::Clamp01(value);
    if (axis == 0)
        c.r = value;
    else if (axis == 1)
        c.g = value;
    else if (axis == 2)
        c.b = value;
    else
        c.a = value;
}

}  // namespace

// Parameter values and playheads start over even if the same controller is set again. The record
// of warnings is kept, so a name missing from both controllers is logged once.
void Animator::set_controller(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    init_ = false;
    EnsureInit();
}

// Builds the state on first use, as the constructor only stores the controller. values_ and
// layers_ line up index for index with the controller's parameters and layers, and the other
// methods index them without checking. Layers start fresh, so events at time 0 of a default state
// fire on the first Tick.
void Animator::EnsureInit() {
    if (init_) return;
    init_ = true;
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    for (auto& l : controller_->layers) layers_.push_back({l.defaultState, 0, true});
}

void Animator::Rebind() {
    init_ = false;
    EnsureInit();
}

// A parameter of another type counts as missing. On -1 the setters do nothing and the getters
// return false or 0. The warning comes once per name, so a wrong call made every frame logs one
// line.
int Animator::Param(std::string_view name, AnimParamType type) const {
    int i = controller_ ? controller_->FindParam(name) : -1;
    if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == type) return i;
    std::string key(name);
    if (warned_.insert("param:" + key).second)
        LogWarning("animator on " + gameObject().name + ": no parameter '" + key + "' of that type");
    return -1;
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger is called, so it
// can still act many frames later. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view n) {
    EnsureInit();
    if (int i = Param(n, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view n) {
    EnsureInit();
    if (int i = Param(n, AnimParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view n, bool v) {
    EnsureInit();
    if (int i = Param(n, AnimParamType::Bool); i >= 0) values_[static_cast<size_t>(i)] = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
    // A getter may be the first call on the animator, so it too has to build the arrays before
    // reading them.
    const_cast<Animator*>(this)->EnsureInit();
    int i = Param(n, AnimParamType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
void Animator::SetInteger(std::string_view n, int v) {
    EnsureInit();
    if (int i = Param(n, AnimParamType::Int); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
    const_cast<Animator*>(this)->EnsureInit();
    int i = Param(n, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}
void Animator::SetFloat(std::string_view n, float v) {
    EnsureInit();
    if (int i = Param(n, AnimParamType::Float); i >= 0) values_[static_cast<size_t>(i)] = v;
}
float Animator::GetFloat(std::string_view n) const {
    const_cast<Animator*>(this)->EnsureInit();
    int i = Param(n, AnimParamType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}
bool Animator::HasParameter(std::string_view n) const {
    return controller_ && controller_->FindParam(n) >= 0;
}

// normalized is a fraction of the length: 0.5 into a 2-second state starts at 1 s. Entering the
// current state again restarts it.
void Animator::Enter(LayerState& ls, const AnimLayer& layer, int state, float normalized) {
    ls.state = state;
    ls.time = static_cast<double>(normalized) * layer.states[static_cast<size_t>(state)].length;
    ls.fresh = true;
}

// Moves the playhead at once, but properties and events follow in the next Tick, which first tests
// the transitions without exit time and may leave the state before it is sampled. With layer -1
// the first layer that has the name wins.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureInit();
    if (!controller_) return false;
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        int s = controller_->layers[l].FindState(state);
        if (s < 0) continue;
        Enter(layers_[l], controller_->layers[l], s, std::max(normalizedTime, 0.0f));
        return true;
    }
    std::string key(state);
    if (warned_.insert("state:" + key).second)
        LogWarning("animator on " + gameObject().name + ": no state '" + key + "'");
    return false;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    const_cast<Animator*>(this)->EnsureInit();
    if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return info;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    const AnimState& s =
        controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    info.name = s.name;
    info.time = static_cast<float>(ls.time);
    info.length = s.length;
    info.loop = s.loop;
    // Not wrapped: 2.5 s into a 1-second loop gives 2.5. A state without length counts as
    // finished.
    info.normalizedTime = s.length > 0 ? static_cast<float>(ls.time / s.length) : 1.0f;
    return info;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    return GetCurrentStateInfo(layer).name == state;
}

// Conditions are joined by "and", and an empty list holds, which is how a plain exit-time
// transition passes. This only reads; triggers are cleared by Consume once the transition is
// really taken.
bool Animator::Holds(const AnimTransition& t, int current) const {
    if (t.from >= 0 && t.from != current) return false;
    // While its condition held, an any-state transition would restart its own target on every
    // Tick, so that needs canTransitionToSelf. Transitions with a named source skip this test.
    if (t.from < 0 && t.to == current && !t.canTransitionToSelf) return false;
    for (auto& c : t.conditions) {
        float v = values_[static_cast<size_t>(c.param)];
        bool ok = false;
        switch (c.mode) {
            case AnimCondMode::If:
                ok = v != 0;
                break;
            case AnimCondMode::IfNot:
                ok = v == 0;
                break;
            case AnimCondMode::Equals:
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case AnimCondMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
            case AnimCondMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimCondMode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Triggers tested by other transitions stay set. Layers share the values and run in order, so a
// trigger used up by layer 0 is gone when layer 1 looks.
void Animator::Consume(const AnimTransition& t) {
    for (auto& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.param)].type == AnimParamType::Trigger)
            values_[static_cast<size_t>(c.param)] = 0;
}

// Queues the events on the playhead's way from a to b. The start is left out unless inclusive,
// since the stretch that ended there has fired it. Both ends shift by kEps the same way: an event
// 5 µs after b fires now and is not taken again when the next stretch starts at b.
void Animator::CollectEvents(const AnimState& s, double a, double b, bool inclusive, double order) {
    if (s.events.empty() || b < a) return;
    auto in = [&](double t) { return (inclusive ? t >= a - kEps : t > a + kEps) && t <= b + kEps; };
    double len = s.length;
    if (s.loop && len > 0) {
        // A loop's playhead keeps growing, so pass k has its events at k * len + e.time. With len
        // 1, a 0.9, b 1.1 and an event at 0, k runs from 0 to 1: 0 lies outside, 1.0 fires. A long
        // frame may cover several passes and fires the event for each.
        auto k0 = static_cast<long long>(std::floor((a - kEps) / len));
        auto k1 = static_cast<long long>(std::floor((b + kEps) / len));
        // At a = 0 the tolerance makes k0 negative, a pass that never ran.
        for (long long k = std::max(k0, 0LL); k <= k1; ++k)
            for (auto& e : s.events) {
                double t = static_cast<double>(k) * len + e.time;
                if (in(t)) fired_.push_back({order + (t - a), &e, &s});
            }
        return;
    }
    for (auto& e : s.events)
        if (in(e.time)) fired_.push_back({order + (e.time - a), &e, &s});
}

// Searches on every call, so children added or removed between frames are noticed. Callers skip
// the track or event on null.
GameObject* Animator::Resolve(const std::string& path) {
    if (path.empty()) return &gameObject();
    if (Transform* t = transform().Find(path)) return &t->gameObject();
    if (warned_.insert("path:" + path).second)
        LogWarning("animator on " + gameObject().name + ": no child '" + path + "'");
    return nullptr;
}

// A loop wraps, so 2.5 s in a 1-second loop samples at 0.5 and exactly 1 s samples at 0; other
// states hold their end pose. Layers are sampled in order, so the later one wins where two write
// the same property.
void Animator::Sample(const AnimState& s, double time) {
    double len = s.length;
    float t = static_cast<float>(s.loop && len > 0 ? std::fmod(time, len) : std::min(time, len));
    for (auto& track : s.tracks) {
        GameObject* go = Resolve(track.path);
        if (!go) continue;
        Transform& tr = go->transform();
        for (size_t i = 0; i < track.axes.size(); ++i) {
            float v = track.curves[i].Evaluate(t);
            int axis = track.axes[i];
            switch (track.property) {
                case AnimProperty::Position:
                    SetAxis(tr.localPosition, axis, v);
                    break;
                case AnimProperty::Scale:
                    SetAxis(tr.localScale, axis, v);
                    break;
                case AnimProperty::Rotation:
                    SetAxis(tr.localEulerAngles, axis, v);
                    break;
                case AnimProperty::Color:
                    if (auto* d = go->GetComponent<Drawable>()) SetChannel(d->color, axis, v);
                    break;
                case AnimProperty::Alpha:
                    if (auto* g = go->GetComponent<AlphaGroup>())
                        g->alpha = Mathf::Clamp01(v);
                    else if (auto* d = go->GetComponent<Drawable>())
                        d->set_alpha(Mathf::Clamp01(v));
                    break;
                case AnimProperty::Active:
                    go->SetActive(v > 0.5f);
                    break;
            }
        }
    }
}

// A negative dt or speed counts as 0, because CollectEvents needs a playhead that never runs back.
// A zero step still takes transitions, fires entry events and samples.
void Animator::Tick(float dtIn) {
    EnsureInit();
    if (!controller_) return;
    const double dt = static_cast<double>(std::max(dtIn, 0.0f)) * std::max(speed, 0.0f);
    fired_.clear();
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const AnimLayer& layer = controller_->layers[l];
        LayerState& ls = layers_[l];
        // Frame time still to spend and already spent in this layer, both before the state's own
        // speed.
        double remaining = dt, offset = 0;
        for (int iter = 0; iter < kMaxTransitionsPerFrame; ++iter) {
            // List order is priority. After one switch the new state goes straight on to its
            // playhead step, so two states whose conditions both hold cannot bounce back and forth
            // here.
            for (auto& t : layer.transitions)
                if (!t.hasExitTime && Holds(t, ls.state)) {
                    Consume(t);
                    Enter(ls, layer, t.to, t.offset);
                    break;
                }
            const AnimState& s = layer.states[static_cast<size_t>(ls.state)];
            double sp = s.speed, p0 = ls.time, p1 = p0 + remaining * sp;
            const AnimTransition* exit = nullptr;
            // The playhead is neither wrapped nor capped, so an exit time of 2.5 leaves a loop
            // halfway through its third pass. Once that point is behind, the transition just waits
            // for its conditions.
            for (auto& t : layer.transitions)
                if (t.hasExitTime && t.from == ls.state && p1 + kEps >= t.exitTime * s.length &&
                    Holds(t, ls.state)) {
                    exit = &t;
                    break;
                }
            if (!exit) {
                CollectEvents(s, p0, p1, ls.fresh, offset);
                ls.time = p1;
                ls.fresh = false;
                break;
            }
            // At 0.9 in a 1-second state of speed 2, with 0.1 s left and exit time 1, p1 is 1.1,
            // tx is 1 and used is 0.05, which leaves 0.05 s for the next state. If the exit point
            // was passed earlier, tx is p0 and no time is used.
            double tx = std::max(p0, static_cast<double>(exit->exitTime) * s.length);
            CollectEvents(s, p0, tx, ls.fresh, offset);
            double used = sp > 0 ? (tx - p0) / sp : remaining;
            // The kEps tolerance can put tx slightly past p1, which would make used exceed
            // remaining.
            used = std::clamp(used, 0.0, remaining);
            remaining -= used;
            offset += used;
            Consume(*exit);
            Enter(ls, layer, exit->to, exit->offset);
        }
        // States passed through within the frame leave only their events; their curves are not
        // applied.
        Sample(layer.states[static_cast<size_t>(ls.state)], ls.time);
    }
    if (fired_.empty()) return;
    // A handler may call Tick, which clears and refills fired_, so the loop works on its own list.
    auto fired = std::move(fired_);
    fired_.clear();
    // Merges the layers' events; a stable sort keeps ties in layer order.
    std::stable_sort(fired.begin(), fired.end(), [](auto& x, auto& y) { return x.at < y.at; });
    // Keep the controller alive: a handler may swap it.
    auto keep = controller_;
    // Turns empty if a handler destroys this animator, hence the tests before each event and after
    // onEvent.
    Ref<Animator> self(this);
    for (auto& f : fired) {
        if (!self) return;
        onEvent.Raise(*f.event, f.state->name);
        if (!self) return;
        GameObject* target = Resolve(f.event->path);
        if (target && !target->SendMessage(f.event->method, f.event->arg) &&
            warned_.insert("event:" + f.state->name + "/" + f.event->method).second)
            LogWarning("animation event '" + f.event->method + "' of state '" + f.state->name +
                       "' has no receiver on " + target->name);
    }
}

void Animator::LateUpdate() {
    Tick(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace bix
