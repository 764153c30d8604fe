#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The developer panel, opened from the settings only with the developer option ("--developer 1" or
// the setting "developer"). Its tools run when their button is pressed, never by themselves.
class DevToolsPanel : public Component {
public:
    Ref<Label> output;

    void AddExp();  // the experience cheats run once the panel (a modal) is closed
    void ResetExp();
    void FrameReport();  // on, or off again
    void LoadTest();     // on, or off again
    void Close();
    const MethodTable& Methods() const override;
};

}  // namespace bix
