/*
 * Holds three developer probes: experience cheats acting on the current profile, a frame-time
 * logger and an object-doubling load test. The logger and the load test run on named Invoke timers
 * that each method sets again for itself, so their method tables must list those names. The load
 * test's copies share one counter, which bounds them as a group.
 */
#include "core/devtools/DevProbes.h"

#include <cstdio>

#include "core/profile/Bix.h"
#include "core/ui/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
int& Copies() {
    static int n = 0;
    return n;
}
}  // namespace

const MethodTable& QuickAddExp::Methods() const {
    static const auto table = MethodTable::Of<QuickAddExp>({
        {"ADD_EXP_CHEAT", &QuickAddExp::ADD_EXP_CHEAT},
        {"RESET_EXP", &QuickAddExp::RESET_EXP},
    });
    return table;
}

void QuickAddExp::Add() {
    Bix* bix = Bix::_bix.get();
    // Without a profile, or while popup_block is above zero, the cheat does nothing.
    if (!bix || bix->popup_block > 0) return;
    bix->add_exp(CheatAmount(bix->get_level()));
    if (TopUI* ui = TopUI::_ui.get()) ui->UpdateUI();
}

void QuickAddExp::Reset() {
    Bix* bix = Bix::_bix.get();
    if (!bix || bix->popup_block > 0) return;
    bix->empty_exp();
    if (TopUI* ui = TopUI::_ui.get()) ui->UpdateUI();
}

const MethodTable& tmp_report::Methods() const {
    static const auto table = MethodTable::Of<tmp_report>({{"Report", &tmp_report::Report}});
    return table;
}

void tmp_report::Start() {
    Invoke("Report", 1.25f);
}

void tmp_report::Update() {
    // Each frame closes a tenth of the gap: from 0, frames of 0.02 s give 0.002, then 0.0038, so
    // early reports read low.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string tmp_report::Format(float dt) {
    char buf[64];
    // The zero check avoids a division by zero before a frame has been measured.
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", dt * 1000.0f, dt > 0 ? 1.0f / dt : 0.0f);
    return buf;
}

void tmp_report::Report() {
    Log("FPS >>" + Format(deltaTime));
    Log("Num of Objects: " + std::to_string(World::Get().ObjectCount()));
    Invoke("Report", 1.25f);
}

const MethodTable& tmp_duplication::Methods() const {
    static const auto table = MethodTable::Of<tmp_duplication>({{"Duplicate", &tmp_duplication::Duplicate}});
    return table;
}

int tmp_duplication::Made() {
    return Copies();
}
void tmp_duplication::ResetCount() {
    Copies() = 0;
}

void tmp_duplication::Start() {
    // Spreads the objects over x from -200 to 200 and y from -400 to 400 around the parent.
    transform().localPosition =
        Vector3(Random::Range(-0.5f, 0.5f) * 400, Random::Range(-1.0f, 1.0f) * 400, 0);
    Invoke("Duplicate", 2.0f);
}

void tmp_duplication::Duplicate() {
    for (int i = 0; i < 2; ++i) {
        // Checked before each copy, not each pair, so an odd cap is met exactly. Returning here
        // skips the Invoke below, which ends this object's chain.
        if (Copies() >= cap) {
            Log("Load test: " + std::to_string(Copies()) + " copies, the cap");
            return;
        }
        // The count only grows until ResetCount; destroying a copy does not lower it.
        ++Copies();
        GameObject& copy = World::Get().Create(gameObject().name, transform().parent());
        if (const Sprite* art = GetComponent<Sprite>()) {
            auto& s = copy.Add<Sprite>(art->path(), art->size);
            s.sortingOrder = art->sortingOrder;
            s.sortingLayer = art->sortingLayer;
        }
        auto& d = copy.Add<tmp_duplication>();
        d.duplications = duplications;
        d.cap = cap;
    }
    Invoke("Duplicate", static_cast<float>(duplications) * 0.1f + 0.5f);
}

}  // namespace bix
