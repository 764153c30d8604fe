#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameFile;
class GameObject;
class Label;
class Sprite;
class TweenScale;

// One row of the card's benefits list: a header that opens and closes the row's text. One row is open
// at a time.
class BtnBenefit_scroll : public Component {
public:
    Ref<GameFile> gf;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> cap_acro;
    Ref<TweenScale> scale;
    Ref<Sprite> band;
    Ref<Sprite> ico_intel;
    Ref<Sprite> btn;
    std::string btn_pls, btn_less;
    bool activ = false;
    Ref<GameObject> Top;
    Ref<GameObject> Content;

    void PlayTween();
    void Forward();
    void Reverse();
    void ContentIn();
    void ContentOUT();
    void TopIn();
    void TopOUT();

    void OnEnable() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Relayout();  // the list makes room while the row opens and closes
};

}  // namespace bix
