#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class AudioClip;
class AudioSource;

// The drums of the how-to-play slides, played by the slides' animation events.
class TutoPunchPow_sounds : public Component {
public:
    std::shared_ptr<const AudioClip> left, right;
    Ref<AudioSource> Audio;

    void PlayLeft();
    void PlayRight();
    int played() const { return played_; }

    const MethodTable& Methods() const override;

private:
    void Play(const std::shared_ptr<const AudioClip>& clip);
    int played_ = 0;
};

}  // namespace bix
