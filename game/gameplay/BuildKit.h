#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

class GameObject;
class Sprite;
class Label;
class Transform;

// Small helpers for the builders of the game scenes and prefabs: one line per drawing or label.
class BuildKit {
public:
    static GameObject& Node(Transform* parent, const std::string& name, Vector3 pos = {});
    static Sprite& MakeSprite(Transform* parent, const std::string& name, const std::string& path,
                              Vector2 size, Vector3 pos = {}, int order = 0);
    static Label& MakeLabel(Transform* parent, const std::string& name, const std::string& text, float size,
                            Vector3 pos = {}, int order = 0, Color color = Color::white());
    // A tappable drawing: the tap area takes the drawing's bounds.
    static GameObject& MakeTapSprite(Transform* parent, const std::string& name, const std::string& path,
                                     Vector2 size, Vector3 pos = {}, int order = 0);
};

}  // namespace bix
