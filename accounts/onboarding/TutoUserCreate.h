#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class InputField;
class LocalizedLabel;
class TweenPosition;
class TweenScale;

// The caged mascot and its name: a tap breaks the cage, the player types a name, and the name creates
// the anonymous account on the data service (or renames an account that has none). The creation
// carries a key kept until its reply is in, so a restart after a lost reply finds the same account
// instead of making a second one.
class TutoUserCreate : public Component {
public:
    Ref<GameObject> cage;          // the bars; hidden once broken
    Ref<GameObject> falsaBix;      // the caged mascot
    Ref<GameObject> realBix;       // the free mascot
    Ref<GameObject> hint;          // "tap the cage"
    Ref<GameObject> obtain_a_bix;  // the name panel
    Ref<TweenPosition> name_tween;
    Ref<TweenScale> bix_jump;
    Ref<InputField> name_label;
    Ref<GameObject> rdy_button;
    Ref<GameObject> btn_load;
    Ref<LocalizedLabel> ErrorLog;            // the invalid name or the network error
    std::vector<Ref<TweenPosition>> shards;  // the bars flying off
    bool stop = false;
    int smashes = 0;

    static constexpr const char* kCreationKey = "tutoCreacion";

    void Start() override;
    void PokePrison();
    void DoBixChange();
    void NameDown();
    void isNameReady();
    bool CheckName();
    void AcceptName();
    // With an account (a restart between creation and naming, or a skipped sign-up): only the name.
    bool renaming() const;

    const MethodTable& Methods() const override;

private:
    Routine EmptyUser();
    Routine NameUpdate();
    void ShowError(const std::string& term);
    void Busy(bool on);
};

}  // namespace bix
