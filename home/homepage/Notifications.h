#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localservice/GiftCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class AvatarItem;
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
// Other screens open notices through Shoot (-1 the achievements list). It also shows the dated gift's
// box while the gift holds an item the player does not own; the service gives the gift (once, on its
// own clock) and the gift shows only once it has.
class Notifications : public Component {
public:
    static inline Ref<Notifications> _n;

    int current_notif = 0;
    std::vector<NotificationHolder> notifs;
    Ref<GameObject> notif_bubble, notif_emo;
    bool newTrophy = false;
    // The dated gift: the first of resources/data/gifts.json whose dates hold now, or none.
    std::optional<localservice::Gift> gift;
    Ref<GameObject> gift_box;
    Ref<GameObject> gift_error;  // says a claim failed, for a few seconds
    std::string open_gift_sound;
    Ref<GameObject> game_of_day;  // hidden while the gift box shows

    void Shoot(int notif_id);
    void CheckNotif();
    void InMouseDown();
    void EmotionalIN();
    void InGiftDown();
    void ShootGift();
    void HideGiftError();
    static bool pop_gift(const std::vector<AvatarItem>& stock, int idx_to_check);
    Routine ConsultarDato(std::string query);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    Routine ClaimGift(localservice::Gift g);
    void GiftCheck();
    bool claiming_ = false;
};

}  // namespace bix
