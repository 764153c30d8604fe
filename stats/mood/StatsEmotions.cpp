/*
 * Loads the three mood blocks side by side and picks the panel to show from their state. Load
 * starts one GetFeels per block still missing; each good reply fills its block and sets its
 * loaded_ flag, and Refresh then works out what is visible. The flags outlive a hide, so a later
 * showing asks only for what is missing, while generation_ makes replies from an earlier round
 * fall away.
 */
#include "stats/mood/StatsEmotions.h"

#include <string>

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Label.h"

namespace bix {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Set(const Ref<Label>& l, const std::string& text) {
    if (Label* label = l.get()) label->set_text(text);
}

void Grow(const Ref<GameObject>& bar, float share, float time) {
    GameObject* go = bar.get();
    if (!go) return;
    TweenScale* t = go->GetComponent<TweenScale>();
    if (!t) t = &go->Add<TweenScale>();
    // Starting from the present scale lets a refilled bar move on from where it stands instead of
    // jumping.
    const Vector3 now = go->transform().localScale;
    t->from = now;
    t->to = Vector3(share, now.y, 1);
    t->duration = time;
    t->ResetToBeginning();
    t->PlayForward();
}

}  // namespace

void StatsEmotions::OnEnable() {
    Load();
}

void StatsEmotions::OnDisable() {
    ++generation_;  // replies still on their way are dropped
    StopAllCoroutines();
}

void StatsEmotions::Open() {
    Show(CONTENT, true);
    Show(EVOLUTION, false);
}

void StatsEmotions::Retry() {
    MenuFeedback::Effect(5);
    Load();
}

void StatsEmotions::Load() {
    // A retry also restarts requests still in flight: their number no longer matches, and their
    // flags are still false.
    ++generation_;
    StopAllCoroutines();
    failed_ = false;
    for (int b = 0; b < 3; ++b)
        if (!loaded_[static_cast<size_t>(b)]) StartCoroutine(GetFeels(b, generation_));
    Refresh();
}

void StatsEmotions::Refresh() {
    const bool all = loaded_[0] && loaded_[1] && loaded_[2];
    // The last reply may arrive while the evolution view is open; the content must then stay
    // hidden behind it.
    const bool evolution = EVOLUTION && EVOLUTION->activeSelf();
    Show(CONTENT, all && !evolution);
    // One failure is enough to replace the loading panel with the error, even with other blocks
    // still on their way.
    Show(LOAD, !all && !failed_);
    Show(error, !all && failed_);
}

Routine StatsEmotions::GetFeels(int block, uint64_t generation) {
    // Blocks are screen positions, not packs: block 1 asks for pack 3.
    const int pack = kBlockPack[static_cast<size_t>(block)];
    const std::string id = std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
    const HttpFields form{{"id", id}, {"pack", std::to_string(pack)}, {"tiempo", "1"}};
    const std::string reply = co_await DataService::Post("/Globales/getfeels", form, *this);
    if (generation != generation_) co_return;
    auto count = MoodCount::Read(reply);
    if (!count) {
        Log("[StatsEmotions] Error en el servidor: pack " + std::to_string(pack));
        failed_ = true;
    } else {
        Fill(block, *count);
        loaded_[static_cast<size_t>(block)] = true;
    }
    Refresh();
}

void StatsEmotions::Fill(int block, const MoodCount& c) {
    // Checked before the cast to size_t, which would turn a negative block into a huge index.
    if (block < 0 || block >= 3) return;
    Block& b = blocks[static_cast<size_t>(block)];
    Set(b.negative.percent, std::to_string(c.NegativePercent()) + "%");
    Set(b.negative.number, std::to_string(c.negative));
    Set(b.positive.percent, std::to_string(c.PositivePercent()) + "%");
    Set(b.positive.number, std::to_string(c.positive));
    Set(b.answers, std::to_string(c.total()));
    Grow(b.negative.bar, c.NegativeShare(), barTime);
    Grow(b.positive.bar, c.PositiveShare(), barTime);
}

}  // namespace bix
