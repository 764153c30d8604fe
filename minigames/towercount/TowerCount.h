#pragma once
#include <deque>
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/towercount/TowerCountRules.h"
#include "platform/core/Color.h"

namespace bix {

class GameObject;
class Label;
class sKeyPad;
class TweenPosition;
class Tweener;

// The running-total game: a start number on the moon, then "+ n" and "- n" steps; the player types
// each new total on the keypad. A coin pile beside the temple grows and shrinks with the answers.
class TowerCount : public GameControllerClass {
public:
    Ref<sKeyPad> input;
    std::vector<Ref<GameObject>> Keyboard;
    Ref<GameObject> canvas;
    TowerCountLadder ladder;
    Color greenstuff{0.32f, 0.81f, 0.40f, 1};
    Color redstuff{0.98f, 0.32f, 0.32f, 1};
    Ref<GameObject> back_zanuis, front_zanuis;
    Ref<TweenPosition> back_tween, front_tween;  // move the pile layers when set
    Ref<Label> moon_display, display;
    Ref<Tweener> templePlus, templeLess, templeError;  // the temple's reactions
    std::string step_sound = "audio/games/towercount_step.ogg";
    std::string coin_sound = "audio/games/towercount_coin.ogg";

    void CheckInput();
    void Next();
    bool Acierto();
    void OnPause() override;
    void OnUnpause() override;

    // What the stage shows, for the views and tests.
    const std::string& moonText() const { return moon_; }
    const std::string& stepText() const { return step_; }
    const Color& stepColor() const { return stepColor_; }
    const std::string& templeTrigger() const { return trigger_; }
    int total() const { return result; }
    int step() const { return curr_num; }
    bool waitingAfterError() const { return esperando; }

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void ShowKeys(bool on);
    void Trigger(const std::string& name);
    void MovePile(float backDy, float frontOffset);

    int curr_num = 0;
    int result = 0;
    bool was_resta = false;
    bool esperando = false;  // a wrong answer shows the total until the next step
    std::deque<int> numbers_gotten_thus_far;
    std::string moon_, step_, trigger_;
    Color stepColor_;
};

}  // namespace bix
