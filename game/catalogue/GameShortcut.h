#pragma once
#include "platform/core/Component.h"

namespace bix {

// Buttons on pop-ups that lead to a game's card or to the shop.
class GameShortcut : public Component {
public:
    int gameID = 0;

    void OPEN();   // the games page, then the card of gameID
    void CLOSE();  // just closes the pop-up
    void SHOP();   // the shop page
    const MethodTable& Methods() const override;
};

}  // namespace bix
