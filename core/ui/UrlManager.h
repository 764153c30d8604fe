#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// Opens a page in the system browser.
class UrlManager : public Component {
public:
    std::string url;
    void Ir();
    const MethodTable& Methods() const override;
};

}  // namespace bix
