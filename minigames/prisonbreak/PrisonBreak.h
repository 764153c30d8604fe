#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/prisonbreak/PrisonBreakRules.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

class Animator;
class Label;
class PB_bix;
class Sprite;
class Transform;
class TweenPosition;
class TweenScale;

// One shelf of the board: its plank, the row that holds the prisoners, the prisoners left to right.
struct PrisonBreak_shelf {
    Ref<TweenPosition> shelf;
    Ref<GameObject> row;
    std::vector<Ref<PB_bix>> bixs;
};

// The layout of one level: prisoners per shelf (x) and shelves (y), the rows' scale and the colour
// packs it may use.
struct PrisonBreak_grid {
    Vector2 dimensions;
    float shelf_scale = 1;
    std::vector<int> colorPack;
};

struct PrisonBreak_colorPack {
    std::vector<Color> colors;  // at least two
};

// The memory game of the prisoners: the lights show every prisoner's colour for a few seconds, then
// the player frees, in the dark, those that had the wanted colour. The controller's own timeline
// sequences each mission through the published routines below.
class PrisonBreak : public GameControllerClass {
public:
    static inline Ref<PrisonBreak> _point;

    std::vector<PrisonBreak_shelf> grid;
    Ref<GameObject> gridOBJ;
    std::vector<PrisonBreak_grid> grid_info;
    std::vector<PrisonBreak_colorPack> colorPacks;
    Ref<Animator> Whitter;  // the guard
    Ref<Animator> anim;     // the missions' timeline
    int secuencia = 0;
    Clip zap_sound, zap_sound2, light_sound;
    Ref<Label> title;
    int current_pack = 0;
    int correct_color = 0;
    int num_correct_bixs = 1;
    int actual_num = 0;
    int found_thus_far = 0;
    std::vector<Ref<Sprite>> reference_bix;
    // The engine builds objects by code, so the templates are the builders of a prisoner, a row
    // and a shelf plank under the given parent.
    std::function<PB_bix&(Transform*)> ini_bix;
    std::function<GameObject&(Transform*)> ini_row;
    std::function<TweenPosition&(Transform*)> ini_shelf;
    int lvloo = 0;
    float st = 3;
    float show_time = 3, show_time_minus = 0.1f, show_time_min = 1.2f;
    Ref<GameObject> flashlight;
    float acierto_tiempo_prorateo = 5;
    float acierto_tiempo_prorateo_proc = -0.1f;
    float acierto_tiempo_prorateo_min = 3;

    void Balance();
    void Begin();
    void GetColor();
    void NextGrid();
    void SURPRISE_whitter();
    void SURPRISE();
    void lightsOUT();
    void RUN();
    void AnimNext();
    void Acierto();  // a rescue: the game's own hit routine, over the base one

    const PrisonBreak_colorPack* Pack() const;
    // Every prisoner on the board, shelf by shelf.
    std::vector<PB_bix*> Prisoners() const;
    // Lights out and taps accepted.
    bool Listening() const { return listening_; }

    void Awake() override;
    void Start() override;
    const MethodTable& Methods() const override;

private:
    void Guard(const char* trigger);
    bool listening_ = false;
};

}  // namespace bix
