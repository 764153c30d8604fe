/*
 * Builds scene objects in layers: Node creates a named object under a parent and places it,
 * MakeSprite and MakeLabel put one drawing component on such a node, and MakeTapSprite adds a tap
 * area to a finished sprite. Each call returns a reference to what it made, so the caller can go
 * on adjusting it.
 */
#include "game/gameplay/BuildKit.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

GameObject& BuildKit::Node(Transform* parent, const std::string& name, Vector3 pos) {
    GameObject& go = World::Get().Create(name, parent);
    // The position is local, so it is measured from the parent.
    go.transform().localPosition = pos;
    return go;
}

Sprite& BuildKit::MakeSprite(Transform* parent, const std::string& name, const std::string& path,
                             Vector2 size, Vector3 pos, int order) {
    GameObject& go = Node(parent, name, pos);
    Sprite& s = go.Add<Sprite>(path, size);
    s.sortingOrder = order;
    return s;
}

Label& BuildKit::MakeLabel(Transform* parent, const std::string& name, const std::string& text, float size,
                           Vector3 pos, int order, Color color) {
    GameObject& go = Node(parent, name, pos);
    Label& l = go.Add<Label>(text, size, color);
    l.sortingOrder = order;
    return l;
}

GameObject& BuildKit::MakeTapSprite(Transform* parent, const std::string& name, const std::string& path,
                                    Vector2 size, Vector3 pos, int order) {
    Sprite& s = MakeSprite(parent, name, path, size, pos, order);
    s.gameObject().Add<TapArea>();
    return s.gameObject();
}

}  // namespace bix
