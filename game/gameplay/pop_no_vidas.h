#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The no-lives pop-up: the countdown to the next life and the way to the shop.
class pop_no_vidas : public Component {
public:
    Ref<Label> vida_timer;
    Ref<GameObject> game_list;
    bool return_to_gamefile = false;

    void GamePop();
    void GamePop_close();
    void AdClose();
    void Comprar();
    void Step();
    void VerVideo() {}
    void PedirVida() {}

    void OnEnable() override;
    void Start() override { clickable = true; }
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    bool clickable = true;
};

}  // namespace bix
