#pragma once
#include "game/catalogue/NTutorial.h"

namespace bix {

// The first how-to-play slides, kept for games whose resources still carry them: the same pages as
// the current slides, with a "page/pages" counter instead of dots and a start that hands over to the
// 3-2-1 count-in.
class Tutorial : public NTutorial {
public:
    Ref<Label> title_text;
    Ref<Label> progress_text;
    Ref<GameObject> toDelete;

    void PLAY();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void ShowProgress();
};

}  // namespace bix
