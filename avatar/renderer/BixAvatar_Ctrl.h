#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// The three colour palettes of the mascot, indexed by look slot value, held for the whole run.
class BixAvatar_Ctrl : public Component {
public:
    static inline Ref<BixAvatar_Ctrl> _ctrl;

    std::vector<Color> body_colours, patch_colours, mouth_colours;

    BixAvatar_Ctrl();  // filled from resources/data/avatar_palettes.json
    void Awake() override;

    struct Palettes {
        std::vector<Color> body, patch, mouth;
    };
    static Palettes Load(const std::string& resourcePath);
    static Palettes Parse(const std::string& json, const std::string& origin);

    // The live holder's palettes, else the ones in the data file, so a rig always has colours.
    static const std::vector<Color>& Body();
    static const std::vector<Color>& Patch();
    static const std::vector<Color>& Mouth();
    // Entry i, or entry 0 when i is outside the list, or white for an empty list.
    static Color At(const std::vector<Color>& list, int i);

    static constexpr const char* kPath = "data/avatar_palettes.json";
};

}  // namespace bix
