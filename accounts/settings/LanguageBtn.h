#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// The settings' language button: each press steps back through Spanish, English, Polski and Italiano
// (from Spanish to Italiano), shows that language's flag and switches every text at once. The choice
// is stored like the first-run one and marked with "idioma" = 1, so the settings start the app again
// on close and every screen is drawn in it.
class LanguageBtn : public Component {
public:
    std::vector<std::string> flags;  // in the language order
    Ref<Sprite> svg_renderer;
    int lang = 1;

    void Start() override;
    void CLICK();
    void Reset();
    const MethodTable& Methods() const override;
};

}  // namespace bix
