/*
 * Polls the profile until its start-up is finished, then opens the scene that suits it. Start
 * schedules the first Check after one second; Check draws the progress and schedules itself again
 * every half second while the profile is absent, still starting or waiting for experience. Once a
 * scene is chosen, LoadScene drives the bar frame by frame.
 */
#include "core/startup/Load.h"

#include "core/profile/Bix.h"
#include "core/profile/TutorialProgress.h"
#include "core/startup/LoadProgress.h"
#include "core/startup/SceneNames.h"
#include "core/ui/UnusedAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& Load::Methods() const {
    static const auto table = MethodTable::Of<Load>({{"Activ", &Load::Activ}, {"Check", &Load::Check}});
    return table;
}

void Load::Activ() {
    gameObject().SetActive(true);
}

void Load::Start() {
    UnusedAssets::Release();
    Invoke("Check", 1.0f);
}

// A pending game launch wins over level and experience. Otherwise level 1 with experience -1
// waits, level 1 with 0 leads to the tutorial menu and level 2 to the menu.
int Load::NextScene(const std::string& load, int level, int exp) {
    if (load == "toGAMES") return kGameScene;
    if (level <= 1 && exp == -1) return -1;  // the experience reply has not come yet
    return level <= 1 ? kTutorialMenuScene : kMenuScene;
}

void Load::Show(int percent, float fill) {
    const std::string text = LoadProgress::Text(percent);
    if (percentil) percentil->set_text(text);
    if (percentil_text) percentil_text->set_text(text);
    if (GameObject* f = Fill.get()) {
        if (auto* s = f->GetComponent<Sprite>(); s && s->fill != Sprite::Fill::None)
            s->fillAmount = fill;
        else
            f->transform().localScale.x = fill;
    }
}

void Load::Check() {
    Bix* bix = Bix::_bix.get();
    if (!bix) {
        Invoke("Check", 0.5f);
        return;
    }
    const int p = LoadProgress::StartupPercent(bix->init_steps, bix->init_steps_no);
    Show(p, p / 100.0f);
    if (bix->status != "init") {
        Invoke("Check", 0.5f);
        return;
    }
    // Check can also be called by name, so calls still queued are dropped before going on.
    CancelInvoke();
    std::string load = Prefs::GetString("LOAD", "null");
    int next = NextScene(load, bix->get_level(), bix->get_exp());
    // A tutorial begun on this device resumes after a restart, whatever level its games brought.
    if (next == kMenuScene && TutorialProgress::Unfinished()) next = kTutorialMenuScene;
    if (next < 0) {
        Invoke("Check", 0.5f);
        return;
    }
    // The request is used up here; left in place, it would send the next loading screen to the
    // game again.
    if (next == kGameScene) Prefs::SetString("LOAD", "null");
    // Only one load may start, however often Check runs.
    if (!loading_) {
        loading_ = true;
        StartCoroutine(LoadScene(next));
    }
}

Routine Load::LoadScene(int index) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(index);
    if (!op) co_return;
    while (!op->isDone) {
        Show(LoadProgress::ScenePercent(op->progress), LoadProgress::SceneFill(op->progress));
        co_await NextFrame{};
    }
}

}  // namespace bix
