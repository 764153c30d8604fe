#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The tutorial games a player has left, in a text whose every "-" stands for the number: shown 0.3 s
// after the text shows, from the tutorial's own count of its games (never below zero).
class FormatTranslation : public Component {
public:
    Ref<Label> txt_TM;
    std::string term = "Onboarding/games_left";

    void OnEnable() override;
    void Do();
    const MethodTable& Methods() const override;
};

}  // namespace bix
