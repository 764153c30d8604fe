#pragma once
#include <string>
#include <vector>

#include "core/startup/StatusCheck.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class BGcolorCamera;
class GameObject;
class Label;

// The splash: asks the data service whether the app may run, shows the seasonal look and a tip while
// the profile loads, turns start-up failures into a pop-up with a retry button, and hands over to the
// loading screen.
class pass_to_islands : public Component {
public:
    Ref<GameObject> Loading;
    Ref<GameObject> NoInternet;
    Ref<GameObject> Actualizacion;
    Ref<GameObject> Mantenimiento;
    Ref<GameObject> ErrorServer;
    Ref<GameObject> SlowLoad_warning;
    std::string Splash_snd;            // music clip path; empty for none
    std::vector<Ref<Label>> L_Textos;  // title, subtitle, body
    std::vector<Color> L_Colores;      // 0 failures, 1 update
    Ref<Label> txt_boton;              // the button's caption; its parent carries the button
    Ref<GameObject> popUp;
    Ref<Animator> seleccionAnimacionSplash;
    Ref<BGcolorCamera> eventCamera;

    float slowLoadSeconds = 15;  // the slow-loading notice's timer

    void SlowLoad();
    void SlowLoadCheck();
    void CheckServerError();
    void Continue();  // the player has read a notice that lets the start go on

    void Start() override;
    const MethodTable& Methods() const override;

private:
    Routine StatusRoutine();
    Routine ShowNotice(const std::string& title, const std::string& body);
    bool continued_ = false;
    void ShowPopUp(const std::string& title, int colour, const std::string& sub, const std::string& body,
                   const std::string& caption, const std::string& method, Ref<GameObject> content);
};

}  // namespace bix
