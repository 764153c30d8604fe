#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class LocalizedLabel;

// The graphics-quality switch of the settings: best ("Fantastic") or fast ("Fastest"), stored as
// "Quality" (1 best, the default; 0 fast) and applied at once and at every start.
class QualityLevel : public Component {
public:
    Ref<LocalizedLabel> label;
    int i = 1;

    void Start() override;
    void SWAP();
    const MethodTable& Methods() const override;

private:
    void Show();
};

}  // namespace bix
