#pragma once
#include "platform/core/Component.h"

namespace bix {

// The first-run language chooser: one button per language. The choice is stored (it survives
// restarts, logins and sign-outs) and the app starts again in it.
class CambioIdiomaInicial : public Component {
public:
    // 0 Spanish, 2 Polski, 3 Italiano, anything else English.
    void CambiaIdioma(int code);
    void Reset();
    static const char* LanguageOf(int code);
    const MethodTable& Methods() const override;
};

}  // namespace bix
