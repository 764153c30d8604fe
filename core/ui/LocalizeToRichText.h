#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// Fills the rich-text label on its object with a term's text each time it is shown.
class LocalizeToRichText : public Component {
public:
    std::string term;
    void OnEnable() override;
};

}  // namespace bix
