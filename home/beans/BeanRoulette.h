#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class TweenScale;

// The bean roulette: a wheel of bronze, silver and gold sectors that the player winds with the spin
// button and lets go. The tier is drawn by the data service when the roulette opens ("/Presents/tirada")
// and kept there, so the wheel only shows it: a restart before planting spins to the same bean. Idle,
// a chaser lights the sectors one by one; spinning, the sectors brighten as they near the pin and the
// pin clicks at each one; stopped, the sector under the pin stays lit and the prize panel shows the
// bean, its growing time and the button that plants it.
class BeanRoulette : public Component {
public:
    static constexpr const char* kPrefab = "Beans/Roulette";
    static constexpr const char* kSpunKey = "bean_spun";  // set once a first bean was planted
    enum Status { Idle = 0, Spinning = 1, Stopped = 3 };

    Ref<GameObject> wheel;  // turns on z; the sectors are its children
    std::vector<Ref<Sprite>> sectors;
    std::vector<Color> cheese_color;  // each sector's own colour
    std::vector<Ref<Sprite>> lights;  // the rim lights, in pairs
    Ref<GameObject> pin, cartel_light, spin_btn, close_btn, prize_panel, wait_obj, error_obj;
    Ref<Sprite> prize_art;
    Ref<Label> hours, typeobean;
    Ref<TweenScale> prize_pop;
    Color darken = Color(0.45f, 0.45f, 0.55f, 1);
    Color light_dark = Color::FromHex("#6B5A8E");
    float Loops = 5;
    float duration = 5;

    int pick = -1;  // the tier the service drew, -1 until it answers
    int status = Idle;
    float t = 0;  // the chaser clock

    // The tier of the last throw, or the profile's bean while there was none.
    int get_pick() const;
    bool ready() const { return pick >= 0; }

    // The spin button: held, it winds the wheel for at most 0.9 s; let go, it throws.
    void Press();
    void Release();
    void Throw();
    void SpinEnd();
    void PrizePass();
    void Accept();  // plants the bean in the pot and closes
    void Close();   // closes without a throw (only before one)
    void Retry();   // asks for the tier again after a failure

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    Routine Draw();
    void Paint();
    void SetWheel(float z);
    float Wheel() const;
    bool hold_ = false;
    float held_ = 0;
    float from_ = 0, to_ = 0, spun_ = 0;
    int lastSector_ = -1;
    bool accepted_ = false;
};

}  // namespace bix

namespace bix {

// The roulette's hold-to-spin button: down winds the wheel, up on the button throws it.
class BeanSpinButton : public Component {
public:
    Ref<BeanRoulette> ctrl;
    void OnPointerDown(const PointerEvent&) override {
        if (BeanRoulette* r = ctrl.get()) r->Press();
    }
    void OnPointerUp(const PointerEvent&) override {
        if (BeanRoulette* r = ctrl.get()) r->Release();
    }
};

}  // namespace bix
