/*
 * Runs one prisoner: it holds a color, shows or blackens it, and answers taps on itself. SetValue
 * deals it a color and a role in the dark; UNDARKIFY later shows the stored color, and DARKIFY
 * blackens the sprites without losing it. While the collider is on, Update tests the touches and
 * calls Tap, which reports a rescue or an error to the game in PrisonBreak::_point.
 */
#include "minigames/prisonbreak/PB_bix.h"

#include "game/gameplay/GameServices.h"
#include "minigames/prisonbreak/PrisonBreak.h"
#include "minigames/prisonbreak/PrisonBreakRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace bix {

void PB_bix::Awake() {
    if (!anim)
        if (auto* a = GetComponent<Animator>()) anim = Ref<Animator>(a);
    if (!col)
        if (auto* c = GetComponent<BoxCollider2D>()) col = Ref<BoxCollider2D>(c);
}

void PB_bix::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void PB_bix::SetValue(bool isCorrect, int correct_idx) {
    PrisonBreak* g = PrisonBreak::_point.get();
    const PrisonBreak_colorPack* pack = g ? g->Pack() : nullptr;
    const int size = pack ? static_cast<int>(pack->colors.size()) : 0;
    hide = isCorrect;
    correct = isCorrect;
    // Range is asked for one value fewer than there are colors, since one of them is the right
    // one; with five colors it draws 0 to 3. The clamp keeps the result a valid index. Without a
    // pack, the prisoner keeps its earlier color.
    if (size > 0) {
        int idx = isCorrect ? correct_idx
                            : PrisonBreakRules::OtherColor(size, correct_idx, Random::Range(0, size - 1));
        current = pack->colors[static_cast<size_t>(std::clamp(idx, 0, size - 1))];
    }
    DARKIFY();
    if (flashlight) flashlight->SetActive(false);
}

void PB_bix::SetColor(const Color& c) {
    for (auto& r : to_color)
        if (r) r->color = c;
    current = c;
}

void PB_bix::DARKIFY() {
    for (auto& r : to_color)
        if (r) r->color = Color::black();
    for (auto& r : to_hide)
        if (r) {
            r->set_enabled(true);
            r->color = Color::black();
        }
    for (size_t i = 0; i < darkify.size(); ++i)
        if (darkify[i]) darkify[i]->SetActive(i < 2);
}

void PB_bix::UNDARKIFY() {
    SetColor(current);
    for (auto& r : to_hide)
        if (r) {
            r->set_enabled(true);
            r->color = Color::white();
        }
    for (size_t i = 0; i < darkify.size(); ++i)
        if (darkify[i]) darkify[i]->SetActive(i >= 2);
}

void PB_bix::EnableCollider() {
    if (col) col->set_enabled(true);
}

void PB_bix::DisableCollider() {
    if (col) col->set_enabled(false);
}

bool PB_bix::ColliderOn() const {
    return col && col->enabled();
}

void PB_bix::HideGrillete() {
    // hide is separate from correct because Tap clears correct at once, while the shackles must
    // stay removable until this runs; the method table exposes it by name. Clearing hide makes
    // repeat calls do nothing until a later SetValue deals a target.
    if (hide)
        for (auto& r : to_hide)
            if (r) r->set_enabled(false);
    hide = false;
}

void PB_bix::Tap() {
    PrisonBreak* g = PrisonBreak::_point.get();
    if (correct) {
        UNDARKIFY();
        Trigger("RESCUE");
        if (g) g->Acierto();
        GameServices::PlayEffect(1);
        if (flashlight) flashlight->SetActive(true);
        // Once correct is cleared, another Tap would count as an error, so a freed prisoner must
        // stop taking touches.
        DisableCollider();
        correct = false;
        return;
    }
    DARKIFY();
    Trigger("SHOCK");
    if (g) {
        g->Error();
        if (g->Whitter) g->Whitter->SetTrigger("LAUGH");
        const Clip& zap = Random::Range(0.0f, 10.0f) > 5 ? g->zap_sound : g->zap_sound2;
        if (zap && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(zap);
    }
}

void PB_bix::Update() {
    if (!ColliderOn()) return;
    const std::vector<Touch>& touches = Input::touches();
    if (touch_active) {
        WorldView view = WorldView::Current();
        Vector3 at = transform().position();
        Transform* row = transform().parent();
        // NextGrid scales the rows, so the hit test gets the row's scale along with the prisoner's
        // world position; without a parent it uses 1.
        const float s = row ? row->localScale.x : 1;
        for (const Touch& t : std::vector<Touch>(touches)) {
            Vector3 w = view.ToWorld(t.position);
            if (!PrisonBreakRules::Inside(at.xy(), s, w.xy())) continue;
            Tap();
            touch_active = false;
        }
    }
    // A held finger yields one tap: the prisoner listens again once every finger is up.
    if (Input::touchCount() == 0 && !touch_active) touch_active = true;
}

const MethodTable& PB_bix::Methods() const {
    static const MethodTable table = MethodTable::Of<PB_bix>({
        {"HideGrillete", &PB_bix::HideGrillete},
        {"DARKIFY", &PB_bix::DARKIFY},
        {"UNDARKIFY", &PB_bix::UNDARKIFY},
        {"EnableCollider", &PB_bix::EnableCollider},
        {"DisableCollider", &PB_bix::DisableCollider},
    });
    return table;
}

}  // namespace bix
