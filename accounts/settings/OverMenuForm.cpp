/*
 * Closes a form that covers the whole menu, unless a Registro under this object is still busy.
 * Close makes that check and hands over to Back, which runs the screen hooks that are set, plays
 * the top bar's tween forward and closes the pop-up layer. Back is static and checks nothing, so a
 * caller such as UpdateAccount tests its own lock first.
 */
#include "accounts/settings/OverMenuForm.h"

#include "accounts/signup/Registro.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& OverMenuForm::Methods() const {
    static const auto table = MethodTable::Of<OverMenuForm>({{"Close", &OverMenuForm::Close}});
    return table;
}

void OverMenuForm::Close() {
    // A form that is sending stays until its answer is in.
    std::vector<Registro*> forms;
    gameObject().GetComponentsInChildren(forms, true);
    for (Registro* f : forms)
        if (f->busy()) return;
    Back();
}

void OverMenuForm::Back() {
    if (auto& name = ScreenHooks::Get().homeUpdateName) name();
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) ui->this_tween->PlayForward();
    if (auto& back = ScreenHooks::Get().menuStepBack) back();
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
}

}  // namespace bix
