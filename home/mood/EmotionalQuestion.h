#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class TweenScale;

// Today's mood question: three two-sided scales (sad/happy, tired/energetic, angry/relaxed), each
// answered -1, 0 or +1. Collecting sends one "/UserData/setfeels" per answered scale; only when every
// one is stored is the reward paid and today marked answered on the trusted clock. A send that fails
// keeps the answers (also across a reopen the same day) and says so, and only the scales not yet
// stored are sent again.
class EmotionalQuestion : public Component {
public:
    static constexpr const char* kPrefab = "EmotionalQuestion";
    static constexpr const char* kPendingKey = "Emo_pending";  // "v1,v2,v3,stored-mask" of a failed send
    static constexpr int kTapEffect = 1;
    static constexpr int kCollectEffect = 2;

    // One scale: the negative and positive answer, each a face whose "Ring" child marks it chosen.
    struct Pack {
        Ref<GameObject> negative, positive;
        int value = 0;
    };
    std::array<Pack, 3> packs;
    Ref<TweenScale> reward_anim;  // the reward badge, bounced on every change
    Ref<Label> reward_txt, zanuis_txt, exp_txt, error_txt;
    Ref<GameObject> CONTENT, LOAD, collect_btn;
    int reward = 0;  // scales answered, 0-3
    int sent = 0;    // sends of this round that came back

    struct Reward {
        int zanuis = 0, exp = 0;
    };
    static Reward RewardFor(int answered);

    // pack 1-3, side -1 or +1: a second tap on the chosen side clears the scale.
    void Answer(int pack, int side);
    void SELECT_SAD() { Answer(1, -1); }
    void SELECT_HAPPY() { Answer(1, 1); }
    void SELECT_TIRED() { Answer(2, -1); }
    void SELECT_ENERGETIC() { Answer(2, 1); }
    void SELECT_ANGRY() { Answer(3, -1); }
    void SELECT_RELAXED() { Answer(3, 1); }
    void Set_Reward();
    void Collect();
    void CLOSE();
    bool sending() const { return sending_; }

    void Start() override;
    const MethodTable& Methods() const override;

private:
    Routine EmoSubmit(int pack, int valor);
    void Finished();
    void Paint(int pack);
    void SavePending() const;
    bool sending_ = false;
    int expected_ = 0;              // sends started this round
    bool failed_ = false;           // one of them was not stored
    std::array<bool, 3> stored_{};  // scales the service has stored already
};

}  // namespace bix
