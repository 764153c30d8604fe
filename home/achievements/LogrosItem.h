#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
struct Logro;

// One row of the achievements list: title, description, the trophies reached, progress toward the next
// tier, the reward waiting and a collect button when a tier is ready. Collecting checks the row on the
// data service, then pays every tier reached and not yet collected at once.
class LogrosItem : public Component {
public:
    static constexpr const char* kRowPrefab = "Logros/Row";
    static constexpr int kCollectEffect = 2;

    Ref<Label> title, desc;
    Ref<GameObject> trophy1, trophy2, trophy3;
    Ref<Label> zanuis_txt, exp_txt, progress_txt;
    Ref<GameObject> progress_bar;
    float progress_maxscale = 1;
    Ref<GameObject> InProgress, Completed, ProgressBar, CollectBtn, load_obj;
    Ref<Label> error_txt;  // says a collect that did not go through, so the row never just goes blank
    int id = -1;

    void SetLogro(int logro_id);
    void Collect();
    void CollectL();
    bool busy() const { return busy_; }

    const MethodTable& Methods() const override;

private:
    Logro* Record() const;
    Routine Confirm();
    Routine Pay(int newTrophy, int zanuis, int exp);
    void Failed();
    bool busy_ = false;
};

}  // namespace bix
