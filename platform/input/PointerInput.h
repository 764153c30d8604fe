#pragma once
#include <map>
#include <vector>

#include "platform/app/EngineModule.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bix {

// Turns fingers and the mouse into touches with phases and delivers them to the tap areas they hit:
// OnPointerDown on the press, OnPointerDrag while it moves, OnPointerUp on release and OnPointerClick
// when the release is still on the pressed object (and no scroll view took the press as a drag).
// It also detects horizontal swipes.
class PointerInput : public EngineModule {
public:
    int order() const override { return -50; }
    void Start(Engine& e) override;
    void OnEvent(const SDL_Event& e) override;
    void BeginFrame() override;
    void Shutdown() override;

    // Every press, with the object it hit (null when none), before the object hears it.
    static inline Event<GameObject*> pressed;

    // A swipe is this far (UI units), mostly sideways, within this time.
    static constexpr float kSwipeDistance = 120;
    static constexpr float kSwipeSeconds = 1.0f;

private:
    struct Press {
        Ref<GameObject> target;
        std::vector<Ref<Component>> receivers;
        Vector2 start, last;
        double startTime = 0;
    };
    void Began(int id, Vector2 p);
    void Moved(int id, Vector2 p, Vector2 delta);
    void Ended(int id, Vector2 p, bool canceled);
    std::map<int, Press> presses_;
    std::map<long long, int> fingerIds_;
    bool mouseWasDown_ = false;
    int nextFinger_ = 1;
};

}  // namespace bix
