#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// A random tip on the splash while the profile loads.
class SplashMessages : public Component {
public:
    // The tip's term for a draw: r picks the family, digit the tip inside it.
    static std::string Term(int r, int digit);
    // Draws a term from the game's random source: "Splash/ad" 0-1, "Splash/toi" 0-6, "Splash/gq" 0-1.
    static std::string DrawTerm();

    void Pick();

    void OnEnable() override;
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
