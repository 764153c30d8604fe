#include "platform/ui/UIScriptHooks.h"

#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Picker.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace bix {

BIX_REGISTER_MODULE("ui-script-hooks", UIScriptHooks);

namespace {
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

bool Tap(GameObject& go, std::string& why) {
    if (!go.activeInHierarchy()) return why = "object is inactive", false;
    Vector2 p;
    if (!Picker::CenterOf(go, p)) return why = "object has no tap area", false;
    if (!OnScreen(p)) return why = "object is off screen", false;
    GameObject* top = Picker::Pick(p);
    if (!top) return why = "tap area is disabled or clipped away", false;
    if (!top->transform().IsChildOf(go.transform()) && top != &go)
        return why = "covered by " + top->Path(), false;
    Engine* e = Engine::Current();
    Input::InjectMousePosition(p);
    Input::InjectMouseButton(0, true);
    if (e) e->StepFixed();
    Input::InjectMouseButton(0, false);
    return true;
}

std::optional<std::string> ReadText(GameObject& go) {
    if (auto* f = go.GetComponent<InputField>()) return f->value();
    if (auto* l = go.GetComponent<Label>()) return l->visibleText();
    return std::nullopt;
}

GameObject* FindByText(std::string_view text) {
    for (Label* l : World::Get().FindObjectsOfType<Label>()) {
        if (l->visibleText() != text || !l->isActiveAndEnabled()) continue;
        for (Transform* t = &l->transform(); t; t = t->parent()) {
            auto* a = t->gameObject().GetComponent<TapArea>();
            if (a && a->enabled()) return &t->gameObject();
        }
    }
    return nullptr;
}

void Swipe(int direction) {
    Engine* e = Engine::Current();
    if (!e) return;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vector2 p{w * (direction < 0 ? 0.7f : 0.3f), h * 0.5f};
    Input::InjectMousePosition(p);
    Input::InjectMouseButton(0, true);
    e->StepFixed();
    for (int i = 0; i < 6; ++i) {
        p.x += static_cast<float>(direction) * w * 0.4f / 6;
        Input::InjectMousePosition(p);
        e->StepFixed();
    }
    Input::InjectMouseButton(0, false);
}
// scroll PATH DY: the scroll view at PATH (or around it) moves its content DY UI units up, towards the
// end of its list, and keeps it inside its window, so a scenario reaches what lies below the fold.
bool ScrollCommand(const std::vector<std::string>& a, std::string& why) {
    char* end = nullptr;
    float dy = a.size() >= 3 ? std::strtof(a[2].c_str(), &end) : 0;
    if (a.size() < 3 || !end || *end != '\0') return why = "scroll PATH DY", false;
    GameObject* go = World::Get().Find(a[1]);
    if (!go) return why = "no active object at that path", false;
    auto* view = go->GetComponentInParent<ScrollView>();
    if (!view) return why = "no scroll view at that path", false;
    view->ScrollBy({0, dy});
    if (Engine* e = Engine::Current()) e->RunFrames(2);
    return true;
}
// scroll-to PATH TEXT: the scroll view at PATH (or around it) moves as scroll does, just so far that
// the item labelled TEXT in its list (what a tap on that text presses) sits in the middle of the
// window, or as near as the list's ends allow. Lists whose order changes from player to player (the
// games page) are reached wherever the item lies.
bool ScrollToCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "scroll-to PATH TEXT", false;
    GameObject* go = World::Get().Find(a[1]);
    if (!go) return why = "no active object at that path", false;
    auto* view = go->GetComponentInParent<ScrollView>();
    GameObject* content = view ? view->content.get() : nullptr;
    if (!content) return why = "no scroll view at that path", false;
    Transform* item = nullptr;
    for (Label* l : World::Get().FindObjectsOfType<Label>()) {
        if (l->visibleText() != a[2] || !l->isActiveAndEnabled() ||
            !l->transform().IsChildOf(content->transform()))
            continue;
        item = &l->transform();
        for (Transform* t = item; t && t != &content->transform(); t = t->parent())
            if (auto* area = t->gameObject().GetComponent<TapArea>(); area && area->enabled()) {
                item = t;
                break;
            }
        break;
    }
    if (!item) return why = "no item \"" + a[2] + "\" in that list", false;
    const Vector3 at = view->transform().InverseTransformPoint(item->position());
    const auto* clip = view->GetComponent<Clip>();
    view->ScrollBy({0, (clip ? clip->offset.y : 0) - at.y});
    if (Engine* e = Engine::Current()) e->RunFrames(2);
    return true;
}
}  // namespace

void UIScriptHooks::Start(Engine&) {
    ScriptRunner::RegisterCommand("scroll", ScrollCommand);
    ScriptRunner::RegisterCommand("scroll-to", ScrollToCommand);
    auto& h = ScriptHooks::Get();
    h.tap = Tap;
    h.readText = ReadText;
    h.findByText = FindByText;
    h.swipe = Swipe;
}

void UIScriptHooks::Shutdown() {
    ScriptHooks::Get() = ScriptHooks{};
}

}  // namespace bix
