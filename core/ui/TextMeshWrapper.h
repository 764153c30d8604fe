#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// Wraps a plain text to a width by the printed size of the text, word by word, breaking a word that is
// too wide on its own. NEWLINE in the unwrapped text can stand for a line break.
class TextMeshWrapper : public Component {
public:
    Ref<Label> TheMesh;
    std::string UnwrappedText;
    float MaxWidth = 0;  // the half-width a text may take (the printed bounds' extent)
    bool NeedsLayout = true;
    bool ConvertNewLines = false;
    bool UseLocalizedText = false;

    void ToNeedLayout();

    // The wrapping itself, given how wide a text prints (full width); testable without a font.
    using Measure = std::function<float(const std::string&)>;
    static std::string Wrap(const std::string& text, float maxHalfWidth, const Measure& measure);

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
