// Scenario command that catches a text shrunk too far to fit its frame: a longer Polish or Italian
// phrase in a label made for the Spanish one would otherwise pass every text expectation.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

// expect-legible PATH RATIO: every shown text under PATH is drawn at no less than RATIO (0..1) of its
// own font size; the labels shrunk further are listed.
bool ExpectLegibleCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-legible PATH RATIO", false;
    GameObject* root = World::Get().Find(a[1]);
    if (!root) return why = "no object " + a[1], false;
    char* end = nullptr;
    const float ratio = std::strtof(a[2].c_str(), &end);
    if (end == a[2].c_str() || *end != '\0' || !(ratio > 0 && ratio <= 1))
        return why = "the ratio is a number above 0 and at most 1: " + a[2], false;
    std::vector<Label*> labels;
    root->GetComponentsInChildren<Label>(labels);
    std::string small;
    for (Label* l : labels) {
        if (!l->isActiveAndEnabled() || l->visibleText().empty() || l->fontSize <= 0) continue;
        const float shown = l->appliedFontSize() / l->fontSize;
        if (shown >= ratio) continue;
        char pct[16];
        std::snprintf(pct, sizeof pct, "%d%%", static_cast<int>(std::lround(shown * 100)));
        small +=
            (small.empty() ? "" : "; ") + PathOf(l->gameObject()) + " \"" + l->visibleText() + "\" at " + pct;
    }
    if (!small.empty()) return why = "shrunk below " + a[2] + ": " + small, false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("expect-legible", ExpectLegibleCommand);
    return true;
}();

}  // namespace
}  // namespace bix
