#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "platform/core/Math.h"

namespace bix {

class MusicHolder;
class Label;
class TweenPosition;
class TweenAlpha;

// The sound-memory game: a sequence plays behind closed curtains, then the player repeats it on the
// six pads, which change places before every listening phase.
class SimonBix_control : public GameControllerClass {
public:
    float beeboop_time = 0.65f;
    std::vector<Ref<MusicHolder>> MusicHolders;  // by pad number
    std::vector<Vector3> positions;
    bool increase = true;
    bool sequences = false;  // fresh sequences instead of one growing sequence
    int sequence_no = 1;
    Ref<Label> title;
    Ref<TweenPosition> left_curtain, right_curtain;  // forward closes, backward opens
    std::string curtain_sound = "audio/games/simon_curtain.ogg";
    // A note floats up over the closed curtains with every sound of the playback.
    Ref<TweenPosition> note_rise;
    Ref<TweenAlpha> note_fade;

    void Input(int input);
    void Input2(int input);
    int Randomize();

    void BeeBoop();
    void Switch();
    void ChangePositions();
    void BeeBoop2();
    void Switch2();
    void ChangePositions2() { ChangePositions(); }

    // What the stage shows, for the views and for tests.
    const std::string& titleText() const { return title_; }
    bool curtainsClosed() const { return curtainsClosed_; }
    const std::vector<int>& sequence() const { return Sequence; }
    int position() const { return idx; }

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void Judge(int input, const char* next, const char* listen, float listenAfterHit, float listenAfterMiss);
    void Start1();
    void Start2();
    void SetTitle(const std::string& t);
    void Curtains(bool close);
    void SetClickable(bool on);
    MusicHolder* Pad(int num) const;
    void Sounded(MusicHolder* pad);

    int idx = 0;
    std::vector<int> Sequence;
    int prev_random = -1;
    std::string title_;
    bool curtainsClosed_ = true;
};

}  // namespace bix
