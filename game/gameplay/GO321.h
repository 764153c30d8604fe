#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class AudioSource;
class Camera;
class GameObject;

// One step of the count-in: what it shows, how long until the next, and whether the game starts.
struct CountStep {
    std::string text;
    float next = 0;
    bool start = false;
    bool operator==(const CountStep&) const = default;
};

// The 3-2-1 count-in of the first slides: "3", "2", "1" a second each, "BIX" for half a second, then
// the game wakes with its bar.
class GO321 : public Component {
public:
    static inline Ref<GO321> _go;

    Ref<Camera> cam;
    Ref<AudioSource> Audio1, Audio2;
    Ref<GameObject> actual_game, actual_score, actual_time;

    // The step after the count has dropped to `countdown`.
    static CountStep Step(int countdown);

    void Init();
    void Boop();
    void Reset();
    int countdownValue() const { return countdown; }

    void Awake() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    int countdown = 3;
};

}  // namespace bix
