#pragma once
#include "platform/core/Component.h"

namespace bix {

// Starts the advertising SDK with its key (a setting) and keeps one interstitial preloaded.
class AdsController : public Component {
public:
    static inline Ref<AdsController> _ads;

    void Start() override;
    void Precargar();
    bool Lanzar();
};

}  // namespace bix
