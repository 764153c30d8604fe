#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The notice a button opens while the screen it leads to is not in this version: the feature's name
// on the ribbon, a line saying it comes later and an OK. A button that leads somewhere unbuilt opens
// this rather than doing nothing.
class SoonNotice : public Component {
public:
    static constexpr const char* kPrefab = "Notifs/NotInVersion";

    Ref<Label> title;

    // Opens the notice hosted in the pop-up layer, titled with this term; false while a pop-up blocks
    // or without a pop-up layer.
    static bool Open(const std::string& titleTerm);

    void CloseThePop();
    const MethodTable& Methods() const override;
};

// A button's way to the notice above, for a button whose screen is not in this version: "Open"
// opens the notice titled with `titleTerm`.
class SoonButton : public Component {
public:
    std::string titleTerm;
    void Open() { SoonNotice::Open(titleTerm); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
