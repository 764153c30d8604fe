#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

struct AnimatorStateInfo {
    std::string name;
    float time = 0;            // seconds into the state at its own speed
    float normalizedTime = 0;  // time / length; goes past 1 as a state holds or loops
    float length = 0;
    bool loop = false;
};

// Plays an AnimatorController on its object, after the frame's Update (so triggers set in Update act in
// the same frame). Each frame and layer, in order:
//   1. the first transition without exit time whose conditions hold switches state at once (checked
//      once, and again after each exit-time handover);
//   2. the state's playhead moves by the frame time × speed × the state's speed;
//   3. an exit-time transition fires at the exact point its exit time is reached, and the rest of the
//      frame's time carries into the next state, so a chain of states keeps its timing;
//   4. an event at time e fires in the frame whose playhead reaches e (within 10 µs), once per pass
//      through it; events at a state's start fire in the frame the state is entered;
//   5. the state's property keys are applied.
// Events call their method by name (GameObject::SendMessage) after all layers have moved.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) {}

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void set_controller(std::shared_ptr<const AnimatorController> c);

    float speed = 1;
    bool ignoreTimeScale = false;

    // Raised for every event before its method is called, with the state it belongs to.
    Event<const AnimEvent&, const std::string&> onEvent;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state; layer -1 finds the state in any layer. The state starts at normalizedTime.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Every layer back to its default state at its start, every parameter to its default.
    void Rebind();

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;

    // Moves the machine by dt seconds (before speed); LateUpdate calls it with the frame time.
    void Tick(float dt);

    void LateUpdate() override;

private:
    struct LayerState {
        int state = 0;
        double time = 0;
        bool fresh = true;  // entered and not yet moved: events at the entry point still fire
    };
    struct Fired {
        double at;
        const AnimEvent* event;
        const AnimState* state;
    };
    void EnsureInit();
    int Param(std::string_view name, AnimParamType type) const;
    bool Holds(const AnimTransition& t, int current) const;
    void Consume(const AnimTransition& t);
    void Enter(LayerState& ls, const AnimLayer& layer, int state, float normalized);
    void CollectEvents(const AnimState& s, double from, double to, bool inclusive, double order);
    void Sample(const AnimState& s, double time);
    GameObject* Resolve(const std::string& path);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerState> layers_;
    std::vector<Fired> fired_;
    mutable std::set<std::string> warned_;
    bool init_ = false;
};

}  // namespace bix
