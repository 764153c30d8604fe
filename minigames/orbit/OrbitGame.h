#pragma once
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/orbit/OrbitRules.h"
#include "platform/core/Color.h"

namespace bix {

class Label;
class OrbitCannon;
class TweenScale;

// The colour-matching shooter: planets of up to three colours ride an orbit that turns around the
// sun, and the cannon of each colour shoots straight up at them with limited shots. A board ends when
// every planet is hit or every cannon still needed is empty.
class OrbitGame : public GameControllerClass {
public:
    static inline Ref<OrbitGame> _s;

    int color = 0;
    std::vector<Ref<GameObject>> PlanetsOFF, PlanetsON;
    Ref<GameObject> Orbits;
    std::vector<Ref<GameObject>> Bullets;
    std::vector<Ref<GameObject>> Particles;
    Ref<OrbitCannon> CannonL, CannonC, CannonR;
    int bullet_blue = 4, bullet_green = 0, bullet_red = 0;
    float rotate_speed = 90;
    float spawn_time = 3;
    float block_time = 2;
    int planet_blue = 4, planet_green = 0, planet_red = 0;
    int custom_lvl = 0;
    int next_lvl = 14;
    Color blue, green, red;
    std::string blue_blaster, green_blaster, red_blaster;
    std::string blue_zanui, green_zanui, red_zanui;
    std::vector<Color> Colors;
    std::vector<std::string> Blasters, SVGBullets;
    std::vector<Clip> hit_snd;
    Clip error_snd;
    Ref<Label> feedback_text;
    Color feedback_color_good, feedback_color_bad;
    bool move = true;

    void Next();
    void UpdateDiff(const OrbitRow& row);
    void OutOfBullets();
    void FeedbackON();
    void FeedbackBAD();
    void FeedbackOFF();
    void BlockON();
    void BlockOFF();
    void MoveAgain() { move = true; }

    // The slot's colour and drawings.
    Color SlotColor(int slot) const;
    const std::string& SlotShot(int slot) const;
    void PlayHit();
    void PlayError();

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    OrbitCannon* Cannon(int i) const;
    void Feedback(const Color& c, const std::string& term);
};

}  // namespace bix
