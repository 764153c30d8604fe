#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class LogrosItem;
class ScrollView;

// The achievements list: one row per achievement, built the first time it shows, scrolled to the
// first one ready to collect; the caption counts the tiers collected over all of them.
class LogrosPop : public Component {
public:
    static constexpr const char* kPrefab = "Notifs/Logros";
    static constexpr float kRowStep = 334;

    Ref<LogrosItem> ini_logro;
    std::vector<Ref<LogrosItem>> logros;
    Ref<Label> lcompletados;
    Ref<ScrollView> scroll;

    void ClosePop();
    void Caption();  // the tiers collected over all achievements
    void OnEnable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void Build();
    bool built_ = false;
};

}  // namespace bix
