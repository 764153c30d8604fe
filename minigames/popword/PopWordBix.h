#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/popword/PopWordRules.h"

namespace bix {

class Animator;
class BaloonBix;

// Balloons carry letters, later words; the player pops them in alphabetical order. When every
// balloon of a set has gone a new set comes up, growing from three letters to nine long words.
class PopWordBix : public GameControllerClass {
public:
    static inline Ref<PopWordBix> _game;

    Ref<BaloonBix> Bix_ref;  // the template, also the first balloon of the pool
    std::vector<std::string> Abecedary;
    std::vector<std::vector<std::string>> words;  // one list per initial
    std::vector<Ref<BaloonBix>> Bixs;
    std::vector<std::string> current_strings;  // in the order to pop, capitals
    int string_minlength = 1, string_length = 1;
    bool string_repeat = false;
    int grid = 1;
    int balloons = 3;
    int min_rnd = 1, max_rnd = 3;
    int last_level = -1;
    int current_order = 0;
    Ref<Animator> clown_bob;
    float template_text_size = 0.38f;  // the font size of texts over six letters

    bool Input(const std::string& text);
    bool Acierto();
    void Init();
    void PrepararEscenario();
    void LvlSet_up();

    // Builds the pool from the template (the prefab calls it before the game starts).
    void BuildPool();
    // The word lists of the current language.
    void GatherWords();
    int activeBalloons() const;

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
