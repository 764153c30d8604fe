#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace bix {

enum class AnimParamType { Trigger, Bool, Int, Float };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
    float defaultValue = 0;
};

enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Active };

// One animated property of the object or of a child (path "Body/Arm" below it; "" is the object).
// `axes` names the components the curves drive: 0..2 for x, y, z; 0..3 for r, g, b, a; 0 otherwise.
struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::Position;
    std::vector<int> axes;
    std::vector<AnimationCurve> curves;  // one per axis
};

// A method called by name on the object (or a child) when the playhead reaches `time` seconds.
struct AnimEvent {
    float time = 0;
    std::string method;
    std::optional<int> arg;
    std::string path;
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // by time
};

enum class AnimCondMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimCondition {
    int param = -1;
    AnimCondMode mode = AnimCondMode::If;
    float threshold = 0;
};

// From a state (or from any state, from = -1) to another. A transition with an exit time waits until
// the state's normalised time reaches it; every condition must hold. Used triggers are consumed.
struct AnimTransition {
    int from = -1;
    int to = 0;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised
    float offset = 0;                  // normalised time the target state starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int FindState(std::string_view name) const;
};

// A state machine from data (resources/anim/*.json) or built in code. Shared by every Animator that
// plays it; never changed while in use.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimParam> parameters;
    std::vector<AnimLayer> layers;

    int FindParam(std::string_view name) const;
    // When `method` fires in `state`, in seconds from the state's start (first such event).
    std::optional<float> EventTime(std::string_view state, std::string_view method) const;
    const AnimState* FindState(std::string_view state, int* layer = nullptr) const;

    static bool FromJson(const nlohmann::json& j, AnimatorController& out, std::string* error);
    static bool FromText(std::string_view text, AnimatorController& out, std::string* error);
    // Loads resources/<path> once and shares it; null (logged) when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
    static void ClearCache();
};

}  // namespace bix
