#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class PhotoBix;

// The slides' photo cards, re-dressed one after another at random so the cast seems to parade by.
class TutoRC_randomizer : public Component {
public:
    std::vector<Color> bix_body_colors;
    std::vector<std::string> bix_hat, bix_face;
    std::vector<Ref<PhotoBix>> bixs;
    int i = 0;

    void Start() override;
    void Redress();
    const MethodTable& Methods() const override;
};

}  // namespace bix
