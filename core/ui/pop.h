#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class TapArea;
class GameObject;

// The menu scene's one modal layer: twelve fixed panels and hosted pop-ups, the shared modal lock
// Bix.popup_block, the dim background in three sizes and what must come back when a dialog closes.
class pop : public Component {
public:
    static inline Ref<pop> _pop;
    static constexpr int kHosted = 1024;

    Ref<GameObject> largeBG, medBG, smallBG;
    Color darken_color{0, 0, 0, 0.6f};
    int pop_open = -1;                         // -1 nothing, 0..11 a fixed panel, 1024 a hosted pop-up
    std::vector<Ref<TapArea>> dock_colliders;  // the dock's tap areas, off while a dialog is open
    bool not_bg_click = false;
    std::vector<Ref<GameObject>> pops;  // the twelve fixed panels by index
    std::vector<Ref<GameObject>> to_reactivate;
    Ref<GameObject> toDestroy;
    Ref<Component> script;
    std::string method;

    // Fixed panels.
    void OpenPop();
    void OpenPop(int pop_to_open);
    void OpenPop(int pop_to_open, const std::vector<Ref<GameObject>>& objects_to_hide_and_activate);
    void OpenPop(int pop_to_open, const std::vector<Ref<GameObject>>& objects_to_hide_and_activate,
                 int pop_size);
    void OpenPop_med(int pop_to_open);
    void OpenPop_small(int pop_to_open);
    void OpenNoLevel(int nivel);
    void ChangePop(int pop_to_open);

    // Hosted pop-ups: an instance the manager adopts and destroys on close.
    void OpenPop(GameObject& notifPop);
    void OpenPop(GameObject& notifPop, int pop_size);
    void OpenPop(GameObject& notifPop, const std::vector<Ref<GameObject>>& objects_to_hide_and_activate,
                 int pop_size);
    void OpenPop(GameObject& notifPop, Component& notifscript, std::string method_toInvoke);
    void OpenPop(GameObject& notifPop, Component& notifscript, std::string method_toInvoke, int pop_size);
    GameObject* OpenPop(std::string_view notif_path, int pop_size);

    // The player file above whatever is open.
    void OpenPlayerFile(int id);
    void ClosePlayerFile();

    void ClosePop();
    void ExitApp();
    void boop();
    void Hide();
    void HideIfIdle();  // Hide, unless a panel or hosted pop-up is open

    // Parents a template instance to the layer as every opener does (scale 1, position 0).
    void Adopt(GameObject& instance);

    void Awake() override;
    void Start() override;
    const MethodTable& Methods() const override;

private:
    void CommonOpen();
    void Show(int index);
    void Background(int code, bool allowNone);
    void HideAll(const std::vector<Ref<GameObject>>& list);
    void Hosted(GameObject& instance, int pop_size);
    bool started_ = false;
};

}  // namespace bix
