#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ui/LookRig.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Sprite;

// The mascot rig: draws a look (palette tints, hair or hat, face, costume) on the renderers of its
// parts and runs the idle loop and one-shot animations. Every renderer may be missing on a rig that
// lacks the part. The rig keeps its own copy of the look; values from outside are checked against
// the palettes and drawing lists before they are drawn.
class BixAvatar : public LookRig {
public:
    int base_order = 0;
    std::vector<Ref<Sprite>> base_color, patch_right_color, patch_left_color;
    Ref<Sprite> mouth, hair, ear1, ear2, face_item, head_item, body_item;
    Ref<Sprite> body_color, arm1_color, arm2_color, arm1_item, arm2_item;
    Ref<Sprite> leg1_color, leg2_color, leg1_item, leg2_item, tail;
    bool ignoreStep = false;
    bool layer_ordered = false;
    Ref<Animator> anim;
    bool not_triggerable = false;
    float darken = 0.82f;
    int av_body = 0, av_patch1 = -1, av_patch2 = -1, av_hair = -1, av_clothing = -1, av_head = -1,
        av_costume = -1, av_acc = -1, av_island = 0;
    bool notUseVorE = false;
    bool swagOnEnable = false;
    bool init = false;
    bool drivesIsland = false;  // the home page's rig; no other rig moves the island backdrop

    // Slot setters: store one slot, nothing is redrawn.
    void set_av_body(int v) { av_body = v; }
    void set_av_patch1(int v) { av_patch1 = v; }
    void set_av_patch2(int v) { av_patch2 = v; }
    void set_av_hair(int v) { av_hair = v; }
    void set_av_clothing(int v) { av_clothing = v; }
    void set_av_head(int v) { av_head = v; }
    void set_av_costume(int v) { av_costume = v; }
    void set_av_acc(int v) { av_acc = v; }
    void set_av_island(int v) { av_island = v; }

    // LookRig.
    void SetLook(const AvatarLook& look) override;
    AvatarLook Look() const override;
    void pasteVorEData() override;
    void Swag() override;
    void GoAnim(const std::string& trigger) override;

    void set_costume(int idx);
    void GoAnimSound(const std::string& trigger, const std::string& clip);
    void ResetAnim();
    void Step();

    void OnEnable() override;
    void Start() override;
    const MethodTable& Methods() const override;

    // Drawing paths.
    static std::string HairPath(int hair);  // hair 0..8 or a hat from 9
    static std::string FacePath(int face);
    static std::string CostumePath(const std::string& name, const std::string& ending);
    static constexpr float kArm1Rest = -17, kArm2Rest = 61;

    // Sorting orders above base_order.
    static constexpr int kHairOrder = 2, kHatOrder = 8, kAnimalHeadOrder = 6, kSpecialHeadOrder = 7;

    // Internal, public for the costume routines and tests.
    void remove_costume();
    void Set_Hat();
    void Set_Hat(int n);
    void Set_Hat(const std::string& path);
    void Set_Head();
    void Set_Head(int n);
    void Set_Head(const std::string& path);
    void SetColor(Vector3 rgb255);
    void AddTail(const std::string& name);
    void AddLegs(const std::string& name);
    void ApplyLayerOrder();
    // Tints one patch list: its slot's colour, the body's patch colour for -1, darkened when it is the
    // colour of the body (read from the first base renderer, just tinted).
    static void PaintPatches(std::vector<Ref<Sprite>>& list, const std::vector<Ref<Sprite>>& base, int body,
                             int slot, float darken);

private:
    void Costume_animal(const std::string& name);
    void Costume_special(int idx);
    void ShowLimbs(std::initializer_list<Ref<Sprite>*> items, const std::string& drawing, bool above);
    void StartIdle(float delay);
    AvatarLook Drawn() const;  // the slots as they may be drawn
    Color BodyColour() const;
    void TakeAnimator();
    uint64_t NextRandom();
    float NextIdleDelay();
    uint64_t idle_ = 0;
    bool drawn_ = false;
};

}  // namespace bix
