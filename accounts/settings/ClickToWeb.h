#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// A button that opens a web page. Both addresses are settings (their names here): `URL` serves
// Spanish, and every language when `idioma` is off; `URL2` the other languages.
class ClickToWeb : public Component {
public:
    std::string URL = "web-page-es";
    std::string URL2 = "web-page-en";
    bool idioma = true;

    void CLICKtoWEB();
    // The setting the button opens in this language.
    std::string SettingFor(const std::string& language) const;
    const MethodTable& Methods() const override;
};

}  // namespace bix
