/*
 * Carries out the buttons of the developer panel: experience changes, a frame report and a load
 * test. The two tests are switches without a flag of their own: Toggle looks for a named object
 * under "UI Root", and whether it exists is the on or off state. Each then fills a newly made
 * object with its components and reports the new state to the log and the label.
 */
#include "accounts/devtools/DevToolsPanel.h"

#include "core/devtools/DevProbes.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
constexpr const char* kReport = "DevFrameReport";
constexpr const char* kLoad = "DevLoadTest";
Transform* UiRoot() {
    GameObject* root = World::Get().Find("UI Root", true);
    // Null when there is no "UI Root"; Toggle hands that on to Create as the parent.
    return root ? &root->transform() : nullptr;
}
// The tool's object under the UI root, made or, when it is there already, taken away.
GameObject* Toggle(const char* name) {
    World& w = World::Get();
    // Searched by the same path under which the object is created below, so a second press finds
    // what the first one made.
    if (GameObject* there = w.Find(std::string("UI Root/") + name, true)) {
        w.Destroy(*there);
        return nullptr;
    }
    return &w.Create(name, UiRoot());
}
}  // namespace

const MethodTable& DevToolsPanel::Methods() const {
    static const auto table = MethodTable::Of<DevToolsPanel>({
        {"AddExp", &DevToolsPanel::AddExp},
        {"ResetExp", &DevToolsPanel::ResetExp},
        {"FrameReport", &DevToolsPanel::FrameReport},
        {"LoadTest", &DevToolsPanel::LoadTest},
        {"Close", &DevToolsPanel::Close},
    });
    return table;
}

void DevToolsPanel::Close() {
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
}

void DevToolsPanel::AddExp() {
    Close();
    QuickAddExp::Add();
}

void DevToolsPanel::ResetExp() {
    Close();
    QuickAddExp::Reset();
}

void DevToolsPanel::FrameReport() {
    GameObject* probe = Toggle(kReport);
    // Toggle returns null when it has just removed the object, so the component is added only on
    // the way on.
    if (probe) probe->Add<tmp_report>();
    const char* line = probe ? "Frame report on (see the log)" : "Frame report off";
    Log(line);
    if (Label* l = output.get()) l->set_text(line);
}

void DevToolsPanel::LoadTest() {
    GameObject* box = Toggle(kLoad);
    if (box) {
        // Set back before the first copy gets its component, so each load test starts its count
        // anew.
        tmp_duplication::ResetCount();
        // Placed under the box, which ties the seed to the object that the next press destroys.
        GameObject& seed = World::Get().Create("Copy", &box->transform());
        auto& s = seed.Add<Sprite>("ui/star.svg", Vector2{60, 60});
        s.sortingOrder = 380;
        seed.Add<tmp_duplication>();
    }
    const char* line = box ? "Load test on (see the log)" : "Load test off";
    Log(line);
    if (Label* l = output.get()) l->set_text(line);
}

}  // namespace bix
