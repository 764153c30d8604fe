/*
 * Walks the live objects from the world's roots down, each parent before its children, and writes
 * one line for each, indented two spaces a level, under a first line that names the active scene.
 */
#include "platform/script/TreeDump.h"

#include <cstdio>

#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"

namespace bix {
namespace {
void DumpOne(GameObject& go, int depth, std::string& out) {
    char pos[96];
    Vector3 p = go.transform().localPosition;
    // Three significant digits: 1234.5 prints as 1.23e+03.
    std::snprintf(pos, sizeof pos, " (%.3g, %.3g)", p.x, p.y);
    out.append(static_cast<size_t>(depth) * 2, ' ');
    // The sign is the object's own flag; an inactive parent does not change it.
    out += go.activeSelf() ? "+ " : "- ";
    out += go.name;
    out += pos;
    if (auto& read = ScriptHooks::Get().readText)
        if (auto text = read(go)) out += " \"" + *text + "\"";
    out += '\n';
    for (Transform* c : go.transform().children()) DumpOne(c->gameObject(), depth + 1, out);
}
}  // namespace

std::string DumpTree() {
    std::string out = "scene " + SceneManager::activeName() + "\n";
    for (GameObject* r : World::Get().Roots()) DumpOne(*r, 0, out);
    return out;
}

}  // namespace bix
