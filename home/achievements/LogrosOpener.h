#pragma once
#include "platform/core/Component.h"

namespace bix {

// Opens the achievements list over the home page: the menu's "MenuGoTo" -1, the top bar's trophy and
// the in-game shortcut all arrive here through ScreenHooks::homeLogrosPop. Does nothing while another
// pop-up holds the modal lock.
class LogrosOpener : public Component {
public:
    void LogrosPop();
    void Awake() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
