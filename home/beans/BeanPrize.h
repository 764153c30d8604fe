#pragma once
#include "home/beans/BeanRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class LookRig;
class TweenScale;

// The prize pop-up of a broken pot. The prize is drawn and granted by the data service
// ("/Presents/premio"); the pop-up shows it only once the service has answered, and applies to the
// profile what the service granted (the zanuis, the item owned). A kept prize answered again after a
// restart is shown again but not paid twice. When the service cannot answer, the bean stays in its
// pot and the pop-up says so. Closing after a prize harvests the bean ("/Presents/cosecha" 2), throws
// the coins toward the top bar and gives the roulette back.
class BeanPrize : public Component {
public:
    static constexpr const char* kPrefab = "Beans/Prize";
    Ref<GameObject> wait_obj, zanuis_obj, market_obj, paid_obj, error_obj, nobean_obj, ok_btn, equip_btn,
        rays;
    Ref<Label> zanuis_label, market_feedback, paid_label, error_txt;
    Ref<LookRig> market_avatar;
    Ref<TweenScale> pop_in;

    int explode_amount = 0;
    int explode_type = -1;  // -1: no burst when the pop-up goes
    bool settled = false;   // a prize was granted and shown
    BeanRules::Prize prize;

    static bool Open();
    void Ask();         // (again) asks the service for the prize
    void QuickEquip();  // wears the won item now
    void ExitPop();

    void Begin();  // what the pop-up does when it opens (once)
    void Start() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    Routine Request();
    void Settle(const BeanRules::Prize& p, int tier);
    bool closing_ = false;
    bool begun_ = false;
};

// Opens a bean screen's template in the pop-up layer (with the layer's background `size`, -1 for
// none) and takes the modal lock.
bool OpenHostedBeanScreen(const char* path, int size);

}  // namespace bix
