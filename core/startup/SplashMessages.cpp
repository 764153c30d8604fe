#include "core/startup/SplashMessages.h"

#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenColor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"
#include "platform/ui/Terms.h"

namespace bix {

const MethodTable& SplashMessages::Methods() const {
    static const auto table = MethodTable::Of<SplashMessages>({{"Pick", &SplashMessages::Pick}});
    return table;
}

std::string SplashMessages::Term(int r, int digit) {
    static const char* families[] = {"Splash/ad", "Splash/toi", "Splash/gq"};
    return std::string(families[r < 0 || r > 2 ? 0 : r]) + std::to_string(digit);
}

std::string SplashMessages::DrawTerm() {
    const int r = Random::Range(0, 3);
    const int digit = r == 1 ? Random::Range(0, 7) : Random::Range(0, 2);
    return Term(r, digit);
}

void SplashMessages::OnEnable() {
    if (auto* l = GetComponent<Label>()) l->set_text("");
}

void SplashMessages::Start() {
    Invoke("Pick", 2.0f);
}

void SplashMessages::Pick() {
    if (auto* l = GetComponent<Label>()) l->set_text(Terms::Get(DrawTerm()));
    if (auto* t = GetComponent<TweenAlpha>()) {
        t->ResetToBeginning();
        t->PlayForward();
    } else if (auto* c = GetComponent<TweenColor>()) {
        c->ResetToBeginning();
        c->PlayForward();
    }
}

}  // namespace bix
