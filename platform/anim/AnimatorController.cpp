/*
 * Turns JSON into an AnimatorController and looks things up in the result. Parsing goes top down
 * from Parse, and each level throws on the first bad value, so one catch in FromJson turns a
 * problem at any depth into false with a reason. Order matters: parameters are read before layers
 * and a layer's states before its transitions, because conditions and transitions are stored as
 * indexes into those lists. Load adds a cache by path on top and hands out shared, read-only
 * controllers. The checks made here are what lets the animator index states, curves and parameters
 * without checking again.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {

using nlohmann::json;

// Carries the reason from any parse function to FromJson, which catches it; it must not escape to
// callers.
struct Fail {
    std::string why;
};

// Being noreturn, it can end a function that returns a value, as in ParseCondition.
[[noreturn]] void Throw(const std::string& why) {
    throw Fail{why};
}

// Accepts true and false as 1 and 0, so keys of an "active" track and defaults of bool parameters
// can be written naturally.
float Number(const json& j, const std::string& what) {
    if (j.is_boolean()) return j.get<bool>() ? 1.0f : 0.0f;
    if (!j.is_number()) Throw(what + " must be a number");
    return j.get<float>();
}

// Splits at the first dot: "position.y" gives Position with axis 1, "color.a" gives Color with
// axis 3, and plain "position" gives axis -1, which means that the width of the keys decides the
// axes. A suffix the property does not have, as in "alpha.x", makes the name unknown.
bool PropertyFromName(std::string_view n, AnimProperty& prop, int& axis) {
    struct Entry {
        const char* name;
        AnimProperty prop;
    };
    static const Entry props[] = {{"position", AnimProperty::Position}, {"scale", AnimProperty::Scale},
                                  {"rotation", AnimProperty::Rotation}, {"color", AnimProperty::Color},
                                  {"alpha", AnimProperty::Alpha},       {"active", AnimProperty::Active}};
    std::string_view base = n.substr(0, n.find('.'));
    std::string_view suffix = n.find('.') == std::string_view::npos ? "" : n.substr(n.find('.') + 1);
    for (auto& e : props)
        if (base == e.name) {
            prop = e.prop;
            axis = -1;
            if (suffix.empty()) return true;
            bool vec = prop == AnimProperty::Position || prop == AnimProperty::Scale ||
                       prop == AnimProperty::Rotation;
            if (vec && suffix.size() == 1 && suffix[0] >= 'x' && suffix[0] <= 'z') {
                axis = suffix[0] - 'x';
                return true;
            }
            const char* rgba = "rgba";
            if (prop == AnimProperty::Color && suffix.size() == 1 &&
                std::string_view(rgba).find(suffix[0]) != std::string_view::npos) {
                axis = static_cast<int>(std::string_view(rgba).find(suffix[0]));
                return true;
            }
            return false;
        }
    return false;
}

// A key's value as a list of components.
std::vector<float> KeyValue(const json& v, AnimProperty prop) {
    if (prop == AnimProperty::Color && v.is_string()) {
        std::string s = v.get<std::string>();
        // The fallback has negative channels, which no valid hex colour yields, so c.r < 0 tells a
        // failed parse from a real colour such as black.
        Color c = Color::FromHex(s, Color(-1, -1, -1, -1));
        if (c.r < 0) Throw("colour '" + s + "' is not #RRGGBB or #RRGGBBAA");
        // Hex always gives four components. Within one track it can therefore be mixed with [r, g,
        // b, a] lists but not with [r, g, b].
        return {c.r, c.g, c.b, c.a};
    }
    if (v.is_array()) {
        std::vector<float> out;
        for (auto& x : v) out.push_back(Number(x, "a key component"));
        if (out.empty() || out.size() > 4) Throw("a key value has 1 to 4 components");
        return out;
    }
    return {Number(v, "a key value")};
}

// Splits keys with several components into one curve per component. On return axes and curves have
// the same size, entry i of one belonging to entry i of the other; Animator::Sample depends on
// that.
AnimTrack ParseTrack(const json& j) {
    if (!j.is_object()) Throw("a track is an object");
    AnimTrack t;
    t.path = j.value("path", std::string());
    std::string pname = j.value("property", std::string());
    int axis = -1;
    if (!PropertyFromName(pname, t.property, axis)) Throw("unknown property '" + pname + "'");
    std::string interpName = j.value("interp", std::string("linear"));
    AnimationCurve::Interp interp = AnimationCurve::Interp::Linear;
    if (interpName == "step")
        interp = AnimationCurve::Interp::Step;
    else if (interpName == "smooth")
        interp = AnimationCurve::Interp::Smooth;
    else if (interpName != "linear")
        Throw("unknown interp '" + interpName + "'");
    // With straight lines, a change from 0 at 0 s to 1 at 1 s would switch the object on halfway,
    // as Sample compares with 0.5. Steps make it switch at the key itself.
    if (t.property == AnimProperty::Active) interp = AnimationCurve::Interp::Step;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        Throw("track '" + pname + "' has no keys");

    // One list of (time, value) per component. Keys [0, [1, 2]] and [1, [3, 4]] become {(0,1),
    // (1,3)} and {(0,2), (1,4)}.
    std::vector<std::vector<std::pair<float, float>>> points;
    size_t width = 0;
    for (auto& k : j["keys"]) {
        if (!k.is_array() || k.size() != 2) Throw("a key is [time, value]");
        float time = Number(k[0], "a key time");
        std::vector<float> v = KeyValue(k[1], t.property);
        // The first key sets the width that all later ones must match; otherwise some curves would
        // lack keys.
        if (width == 0) width = v.size();
        if (v.size() != width) Throw("keys of '" + pname + "' differ in size");
        if (points.size() < width) points.resize(width);
        for (size_t i = 0; i < width; ++i) points[i].emplace_back(time, v[i]);
    }
    bool vec = t.property == AnimProperty::Position || t.property == AnimProperty::Scale ||
               t.property == AnimProperty::Rotation;
    if (axis >= 0) {
        if (width != 1) Throw("'" + pname + "' takes single numbers");
        t.axes = {axis};
    } else if (t.property == AnimProperty::Rotation && width == 1) {
        t.axes = {2};  // a plain number turns about z
    } else if (vec) {
        // Fewer than three components are allowed and leave the other axes alone: a single number
        // for position or scale drives x only.
        if (width > 3) Throw("'" + pname + "' has at most 3 components");
        for (size_t i = 0; i < width; ++i) t.axes.push_back(static_cast<int>(i));
    } else if (t.property == AnimProperty::Color) {
        // Three components leave the alpha channel as it is.
        if (width < 3) Throw("a colour key has 3 or 4 components");
        for (size_t i = 0; i < width; ++i) t.axes.push_back(static_cast<int>(i));
    } else {
        if (width != 1) Throw("'" + pname + "' takes single numbers");
        t.axes = {0};
    }
    for (auto& p : points) t.curves.push_back(AnimationCurve::FromPoints(p, interp));
    return t;
}

// The time counts in seconds of the state's playhead, so the state's speed changes when it is
// reached. The upper limit is checked in ParseState, where the length is known.
AnimEvent ParseEvent(const json& j) {
    if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
        Throw("an event needs a method name in 'call'");
    AnimEvent e;
    e.method = j["call"].get<std::string>();
    if (!j.contains("time")) Throw("event '" + e.method + "' has no time");
    e.time = Number(j["time"], "an event time");
    if (e.time < 0) Throw("event '" + e.method + "' before the start");
    // A fraction is cut off toward zero: 2.7 becomes 2.
    if (j.contains("int")) e.arg = static_cast<int>(Number(j["int"], "an event argument"));
    e.path = j.value("path", std::string());
    return e;
}

// Without a "length" the state ends at its latest key or event: keys up to 0.5 s and an event at
// 0.8 s give 0.8. A given length may cut keys off, but not events. Speed 0 is accepted and freezes
// the playhead.
AnimState ParseState(const json& j) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) Throw("a state needs a name");
    AnimState s;
    s.name = j["name"].get<std::string>();
    s.loop = j.value("loop", false);
    s.speed = j.contains("speed") ? Number(j["speed"], "a state speed") : 1.0f;
    if (s.speed < 0) Throw("state '" + s.name + "' runs backwards");
    float end = 0;
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) Throw("tracks of '" + s.name + "' must be a list");
        for (auto& t : j["tracks"]) {
            s.tracks.push_back(ParseTrack(t));
            // back() needs at least one key; ParseTrack has refused empty key lists.
            for (auto& c : s.tracks.back().curves) end = std::max(end, c.keys().back().time);
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) Throw("events of '" + s.name + "' must be a list");
        for (auto& e : j["events"]) {
            s.events.push_back(ParseEvent(e));
            end = std::max(end, s.events.back().time);
        }
    }
    // After this back() is the latest event, which the length check below uses, and EventTime
    // finds the earliest match first. Events at the same time keep the order of the file.
    std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    s.length = j.contains("length") ? Number(j["length"], "a state length") : end;
    if (s.length < 0) Throw("state '" + s.name + "' has a negative length");
    if (!s.events.empty() && s.events.back().time > s.length)
        Throw("event '" + s.events.back().method + "' comes after the end of '" + s.name + "'");
    return s;
}

// Stores the parameter's index, so the controller's parameter list must be complete by now and
// must not be reordered later. Which fields are read depends on the parameter's type.
AnimCondition ParseCondition(const json& j, const AnimatorController& c) {
    if (!j.is_object() || !j.contains("param") || !j["param"].is_string())
        Throw("a condition needs a 'param'");
    std::string name = j["param"].get<std::string>();
    AnimCondition cond;
    cond.param = c.FindParam(name);
    if (cond.param < 0) Throw("condition on unknown parameter '" + name + "'");
    AnimParamType type = c.parameters[static_cast<size_t>(cond.param)].type;
    struct Op {
        const char* key;
        AnimCondMode mode;
    };
    static const Op ops[] = {{"equals", AnimCondMode::Equals},
                             {"notEquals", AnimCondMode::NotEqual},
                             {"greater", AnimCondMode::Greater},
                             {"less", AnimCondMode::Less}};
    // A trigger has no value to compare, so other fields in the condition are ignored.
    if (type == AnimParamType::Trigger) return cond;
    if (type == AnimParamType::Bool) {
        // A bool condition without "is" asks for true.
        cond.mode = j.value("is", true) ? AnimCondMode::If : AnimCondMode::IfNot;
        return cond;
    }
    // The first operator found in table order is the only one used: with both "greater" and "less"
    // just "greater" counts. A range takes two conditions in the "when" list.
    for (auto& op : ops)
        if (j.contains(op.key)) {
            // Animator::Holds rounds both sides for these two modes, so a float of 0.6 would equal
            // 1.
            if (type == AnimParamType::Float &&
                (op.mode == AnimCondMode::Equals || op.mode == AnimCondMode::NotEqual))
                Throw("float '" + name + "' can only be compared with greater or less");
            cond.mode = op.mode;
            cond.threshold = Number(j[op.key], "a condition value");
            return cond;
        }
    Throw("condition on '" + name + "' needs equals, notEquals, greater or less");
}

// Needs the layer's full state list, since both ends are stored as indexes into it.
AnimTransition ParseTransition(const json& j, const AnimLayer& layer, const AnimatorController& c) {
    if (!j.is_object()) Throw("a transition is an object");
    auto stateIndex = [&](const char* key) {
        if (!j.contains(key) || !j[key].is_string()) Throw(std::string("a transition needs '") + key + "'");
        std::string n = j[key].get<std::string>();
        // -1 stands for any state, the value Animator::Holds tests for. The check comes before the
        // lookup, so a state that is itself called "*" cannot be named as a source.
        if (std::string_view(key) == "from" && (n == "*" || n == "Any State")) return -1;
        int i = layer.FindState(n);
        if (i < 0) Throw("transition names unknown state '" + n + "'");
        return i;
    };
    AnimTransition t;
    t.from = stateIndex("from");
    t.to = stateIndex("to");
    if (j.contains("when")) {
        const json& w = j["when"];
        if (w.is_object())
            t.conditions.push_back(ParseCondition(w, c));
        else if (w.is_array())
            for (auto& cond : w) t.conditions.push_back(ParseCondition(cond, c));
        else
            Throw("'when' is a condition or a list of them");
    }
    // An explicit null means the same as leaving the exit time out. The number is a fraction of
    // the source state's length and may exceed 1: 1.5 on a 2-second state without loop holds the
    // end pose for 1 s and then leaves.
    if (j.contains("exitTime") && !j["exitTime"].is_null()) {
        t.hasExitTime = true;
        t.exitTime = Number(j["exitTime"], "an exit time");
        if (t.exitTime < 0) Throw("a negative exit time");
    }
    // A fraction of the target state's length, as Animator::Enter multiplies it by that.
    if (j.contains("offset")) t.offset = Number(j["offset"], "an offset");
    // Only matters for transitions from any state; Holds does not look at it otherwise.
    t.canTransitionToSelf = j.value("toSelf", false);
    // Tick compares the source of an exit-time transition with the current state, so -1 would
    // never match.
    if (t.from < 0 && t.hasExitTime) Throw("a transition from any state cannot wait for an exit time");
    // With neither, Holds would be true on every Tick and the source state would be left the
    // moment it is entered.
    if (!t.hasExitTime && t.conditions.empty()) Throw("a transition needs a condition or an exit time");
    return t;
}

// Fills out step by step and may throw with half of it done, so it is given a scratch object. A
// field of the wrong JSON type can also raise the library's own exception, which FromJson catches
// as well.
void Parse(const json& j, AnimatorController& out) {
    if (!j.is_object()) Throw("a controller is an object");
    out.name = j.value("name", std::string());
    if (j.contains("parameters")) {
        if (!j["parameters"].is_object()) Throw("'parameters' maps names to types");
        for (auto& [name, spec] : j["parameters"].items()) {
            AnimParam p;
            p.name = name;
            std::string type = spec.is_string() ? spec.get<std::string>() : spec.value("type", std::string());
            if (type == "trigger")
                p.type = AnimParamType::Trigger;
            else if (type == "bool")
                p.type = AnimParamType::Bool;
            else if (type == "int")
                p.type = AnimParamType::Int;
            else if (type == "float")
                p.type = AnimParamType::Float;
            else
                Throw("parameter '" + name + "' has unknown type '" + type + "'");
            if (spec.is_object() && spec.contains("default"))
                p.defaultValue = Number(spec["default"], "a default");
            out.parameters.push_back(p);
        }
    }
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        Throw("a controller needs layers");
    for (auto& lj : j["layers"]) {
        AnimLayer layer;
        layer.name = lj.value("name", std::string("Base"));
        // The animator reads the current state of each layer without a bounds check, so a layer
        // without states must not get through.
        if (!lj.contains("states") || !lj["states"].is_array() || lj["states"].empty())
            Throw("layer '" + layer.name + "' has no states");
        for (auto& sj : lj["states"]) {
            layer.states.push_back(ParseState(sj));
            // The new state counts itself once, so more than 1 means a duplicate. FindState
            // returns the first match, which would leave the second one unreachable by name.
            // Different layers may use the same name.
            if (std::count_if(layer.states.begin(), layer.states.end(),
                              [&](auto& s) { return s.name == layer.states.back().name; }) > 1)
                Throw("state '" + layer.states.back().name + "' appears twice");
        }
        if (lj.contains("default")) {
            std::string d = lj["default"].is_string() ? lj["default"].get<std::string>() : "";
            layer.defaultState = layer.FindState(d);
            if (layer.defaultState < 0) Throw("default state '" + d + "' is not a state");
        }
        if (lj.contains("transitions")) {
            if (!lj["transitions"].is_array()) Throw("transitions must be a list");
            // out already holds all parameters here, which the conditions look up by name.
            for (auto& tj : lj["transitions"]) layer.transitions.push_back(ParseTransition(tj, layer, out));
        }
        out.layers.push_back(std::move(layer));
    }
}

// Created on first use. Failed loads are kept as null entries. Nothing locks the map, so Load and
// ClearCache need to be called from one thread at a time.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> c;
    return c;
}

}  // namespace

int AnimLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// A linear search by exact name, as in AnimLayer::FindState; the index also addresses the
// animator's value array.
int AnimatorController::FindParam(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Layers are searched in order, so a name used in two of them gives the lower one. layerOut is
// written only on success. The pointer goes into this controller and is valid only as long as it
// lives.
const AnimState* AnimatorController::FindState(std::string_view state, int* layerOut) const {
    for (size_t l = 0; l < layers.size(); ++l) {
        int i = layers[l].FindState(state);
        if (i >= 0) {
            if (layerOut) *layerOut = static_cast<int>(l);
            return &layers[l].states[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

// Gives the earliest event with that method, in playhead seconds: at state speed 2 an event at 1
// is reached after 0.5 s. An unknown state and an unknown method both give nullopt.
std::optional<float> AnimatorController::EventTime(std::string_view state, std::string_view method) const {
    const AnimState* s = FindState(state);
    if (!s) return std::nullopt;
    for (auto& e : s->events)
        if (e.method == method) return e.time;
    return std::nullopt;
}

// Parses into a local and moves it over at the end, so out is unchanged on failure.
bool AnimatorController::FromJson(const nlohmann::json& j, AnimatorController& out, std::string* error) {
    AnimatorController c;
    try {
        Parse(j, c);
    } catch (const Fail& f) {
        if (error) *error = f.why;
        return false;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    out = std::move(c);
    return true;
}

bool AnimatorController::FromText(std::string_view text, AnimatorController& out, std::string* error) {
    // Exceptions are turned off for this call, so broken text yields a discarded value, not a
    // throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    return FromJson(j, out, error);
}

// Returns the same object for the same path, which works because it is const and playheads and
// values live in each Animator. The key is the path as given, before Paths::Resource. Callers must
// expect null for a missing or bad file, on later calls too.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::ifstream in(Paths::Resource(path), std::ios::binary);
    std::shared_ptr<const AnimatorController> result;
    if (!in) {
        LogError("animator controller not found: " + path);
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        auto c = std::make_shared<AnimatorController>();
        std::string err;
        if (FromText(ss.str(), *c, &err)) {
            if (c->name.empty()) c->name = path;
            result = std::move(c);
        } else {
            LogError("animator controller " + path + ": " + err);
        }
    }
    cache[path] = result;  // a bad file is reported once, not on every load
    return result;
}

// Animators keep the controllers they hold through their own shared pointers. The next Load reads
// the file again, which also gives failed paths another try.
void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace bix
