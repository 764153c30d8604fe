#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;

// One notice the bubble can announce and open: a pop-up template with an id and a date window.
struct NotificationHolder {
    std::string name;
    int id = 0;  // -1 the achievements list, 0 the bean prize, 1218 the notice panel
    std::string notif_path;
    bool isNew = false;
    bool shotout = false;
    int pop_size = 2;
    double startTime = 0, endTime = 0;  // epoch seconds
};

// The notice bubble beside the home page's mascot: it lights for the first new notice inside its
// window, asks the mood question once a day when nothing is pending, and otherwise asks the data
// service (at most one fixed question at a time) whether the player's profile has a field filled.
// Other screens open notices through Shoot (-1 the achievements list).
class Notifications : public Component {
public:
    static inline Ref<Notifications> _n;

    int current_notif = 0;
    std::vector<NotificationHolder> notifs;
    Ref<GameObject> notif_bubble, notif_emo;
    bool newTrophy = false;

    void Shoot(int notif_id);
    void CheckNotif();
    void InMouseDown();
    void EmotionalIN();
    Routine ConsultarDato(std::string query);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
