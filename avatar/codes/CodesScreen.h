#pragma once
#include <array>
#include <vector>

#include "avatar/codes/CodesRules.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class InputField;
class Label;
class LookRig;
class Sprite;
class TweenScale;

// One card slot of the reveal, reused page after page: an item (the mascot wearing it), zanuis or
// shield time. An owned item's card turns into what it paid 3 s after it shows.
struct CodeCardSlot {
    Ref<GameObject> root, itemFace, zanuisFace, shieldFace;
    Ref<Label> itemName, zanuis, shield;
    Ref<LookRig> rig;
    Ref<Sprite> island;  // an island card shows the island itself
    Ref<TweenScale> appear;
    bool flip = false;  // this card's item is owned already
};

// The promo codes screen: the player types a code; the game backend checks it ("RegistroCodigo", or
// "claimVeltoCode" for the partner code, a setting) and the services grant its rewards from their own
// table. Only what the answer says was granted is applied and revealed: a gift box that opens with
// confetti into the reward cards, a page at a time. A refused code, or no backend login, says so and
// the screen is ready again. The code itself is never logged.
class CodesScreen : public Component {
public:
    static constexpr const char* kPrefab = "Codes";
    Ref<InputField> input_code;
    Ref<GameObject> entry, checking, codeError, reveal, gift_closed, gift_open, hint, confeti, done;
    Ref<Label> error_txt;
    std::array<CodeCardSlot, 3> slots;
    std::vector<std::array<float, 2>> positions2 = {{-170, 0}, {170, 0}};  // two cards on a page
    bool comprobandoCodigo = false;
    bool canGo = false;

    static bool Open();  // the screen in the pop-up layer
    void ApplyCode();
    void OpenPresent();
    void Leave();  // after the last page: the boot scene reloads the player's items and balances
    void Close();
    void FlipCards();

    void Awake() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void Answer(bool exito, const std::string& msg, const CodeGrant& grant);
    void ShowCard(CodeCardSlot& slot, const CodesRules::Card& card, int onPage, int i);
    Routine Pages();
    std::vector<CodesRules::Card> cards_;
    Subscription answer_;
    bool left_ = false;
    bool opened_ = false;
};

}  // namespace bix
