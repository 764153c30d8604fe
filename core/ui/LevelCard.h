#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class TweenScale;

// One card of the levels pop-up: the level's name and description, what it needs and the player's
// progress on it.
class LevelCard : public Component {
public:
    int lvl = 1;
    int necesarios = 1;
    Ref<TweenScale> twn_barrita;
    Ref<Label> txt_barrita;
    Ref<Label> txt_Nivel;
    Ref<Label> txt_name;
    Ref<Label> txt_desc;
    Ref<GameObject> conseguido;
    Ref<TweenScale> twn_icoExp;

    static constexpr float kFullBar = 2.1f;

    enum class Kind { Reached, Current, Later };
    struct View {
        Kind kind;
        std::string figures;       // "7<color=#33BBFF>/<color=#FFFFFF>10"
        std::optional<float> bar;  // the current card's bar width; empty for 0/0 (an empty bar)
    };
    // L: the player's level, U: experience used in it, N: what it needs.
    static View Describe(int lvl, int necesarios, int L, int U, int N);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bix
