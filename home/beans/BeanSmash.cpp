/*
 * Runs the smash screen from its opening to its hand-over to the prize pop-up. Start sets the
 * counter and hides the damage, each TouchPot counts a tap and draws what BeanRules::SmashAt says
 * for that count, and the breaking tap schedules PopUp. Bix's popup_block is raised when the
 * screen opens and is not lowered here, since BeanPrize takes over in the same layer.
 */
#include "home/beans/BeanSmash.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/Screenshake.h"
#include "core/ui/pop.h"
#include "home/beans/BeanPrize.h"
#include "home/beans/BeanRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Play(const std::string& path, float volume) {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(path, volume);
}
}  // namespace

bool OpenHostedBeanScreen(const char* path, int size) {
    pop* layer = pop::_pop.get();
    if (!layer || !Prefabs::Exists(path)) return false;
    GameObject* instance = Prefabs::Instantiate(path, &layer->transform());
    if (!instance) return false;
    // The lock is taken only once the instance exists, so an opening that fails leaves popup_block
    // as it was.
    if (Bix::_bix) Bix::_bix->popup_block = 1;
    layer->Adopt(*instance);
    layer->OpenPop(*instance, size);
    return true;
}

const MethodTable& BeanSmash::Methods() const {
    static const auto table = MethodTable::Of<BeanSmash>({
        {"TouchPot", &BeanSmash::TouchPot},
        {"PopUp", &BeanSmash::PopUp},
    });
    return table;
}

bool BeanSmash::Open() {
    return OpenHostedBeanScreen(kPrefab, -1);
}

void BeanSmash::Start() {
    const int tier = Bix::_bix ? Bix::_bix->get_habichuela() : -1;
    if (const BeanRules::Tier* t = BeanRules::TierOf(tier); t && bean_renderer)
        bean_renderer->set_path(t->art);
    // Starts at 1, so the first tap is counted as 2, the count at which SmashAt shows the first
    // cracks.
    smashes = 1;
    stop = false;
    Show(cracks1, false);
    Show(cracks2, false);
    Show(halves, false);
    if (Bix::_bix) Bix::_bix->popup_block = 1;
}

void BeanSmash::TouchPot() {
    // After the breaking tap the screen lives on for 0.45 seconds; without this check another tap
    // would schedule a second PopUp.
    if (stop) return;
    const int n = ++smashes;
    const BeanRules::Smash s = BeanRules::SmashAt(n);
    Show(cracks1, s.cracks1);
    Show(cracks2, s.cracks2);
    Show(hint, false);
    // The emptiness check also guards the modulo from a zero size. With three puffs, taps 1, 2 and
    // 3 have n 2, 3 and 4 and start puffs 2, 0 and 1.
    if (!dust.empty())
        if (TweenPosition* puff = dust[static_cast<size_t>(n) % dust.size()].get()) {
            puff->gameObject().SetActive(true);
            puff->Restart();
        }
    if (Screenshake* sh = Screenshake::_screenshake.get()) sh->Set(0.022f, 0.19f);
    if (TweenScale* q = squash.get()) q->Restart();
    if (!s.breaks) {
        Play("audio/beans/smash" + std::to_string(Random::Range(1, 4)) + ".ogg", 0.75f);
        Play("audio/beans/dirt" + std::to_string(Random::Range(1, 3)) + ".ogg", 0.75f);
        return;
    }
    Play("audio/beans/smash1.ogg", 1);
    Play("audio/beans/break.ogg", 1);
    Show(pot, false);
    Show(halves, true);
    for (const auto& sh : shards)
        if (TweenPosition* p = sh.get()) p->Restart();
    stop = true;
    // The name must match PopUp's entry in Methods().
    Invoke("PopUp", 0.45f);
}

void BeanSmash::PopUp() {
    MenuFeedback::Event("Spin_bix", {{"Event", "Habichuela_abrir"}});
    Play("audio/beans/collect.ogg", 1);
    // The smash screen gives its place to the prize pop-up in the same layer; the lock stays until that
    // one closes.
    BeanPrize::Open();
    World::Get().Destroy(gameObject());
}

}  // namespace bix
