/*
 * Builds the boot scene entirely in code: the camera, the services that outlive the scene, the
 * splash, the loading screen and the boot pop-up. BuildBootScene hands most of what it makes to
 * one pass_to_islands component, whose fields are the link between these builders and the startup
 * logic. The order of calls matters: the stored language is applied before any text is made, and
 * the persistent services come before the Christmas look, which searches the root objects for a
 * component they add. Sprite orders climb from 0 for the background to 421 for the pop-up's
 * caption, so the pop-up covers the rest.
 */
#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "core/startup/CamResolution.h"
#include "core/startup/LanguageChoice.h"
#include "core/startup/Load.h"
#include "core/startup/ProfileObjects.h"
#include "core/startup/Restart.h"
#include "core/startup/SceneNames.h"
#include "core/startup/SplashMessages.h"
#include "core/startup/pass_to_islands.h"
#include "core/ui/AudioController.h"
#include "core/ui/BGcolorCamera.h"
#include "core/ui/Screenshake.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "scenes/MenuKit.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {
using menukit::Art;
using menukit::Node;
using menukit::Text;

const Color kInk = Color::FromHex(ScreenServices::kInk);

// The persistent services of the whole run; a later boot keeps the first ones.
void PersistentServices(Scene& scene) {
    // The static pointer doubles as the "already made" flag. This function runs again whenever the
    // boot scene is rebuilt, and without the check a restart would leave a second persistent
    // controller and build the sound bank again.
    if (!AudioController::_AudioControl)
        scene.CreatePersistent("_AudioController").Add<AudioController>().BuildBank();
    if (!Screenshake::_screenshake) scene.CreatePersistent("Screenshake").Add<Screenshake>();
    // The mascot's palettes, before any rig draws.
    if (!BixAvatar_Ctrl::_ctrl) scene.CreatePersistent("BixAvatar_Ctrl").Add<BixAvatar_Ctrl>();
    // Must run before the loop below, which looks for the root named "Vore" and adds nothing if
    // there is none. The GetComponent test there keeps a later boot from putting a second
    // BGcolorCamera on an object that lived on.
    CreateProfileObjects(scene);
    // The camera colour rides on the profile's object.
    for (GameObject* g : World::Get().Roots())
        if (g->name == "Vore" && !g->GetComponent<BGcolorCamera>()) g->Add<BGcolorCamera>();
}

// The pop-up of the boot: frame, icon per case, title, subtitle, body and one button.
GameObject& BootPopUp(Transform& ui, pass_to_islands& splash, Restart& restart) {
    // Everything hangs from this one node, so the pop-up is shown or hidden with a single switch.
    // The parts that change per case are stored in the splash, and the button calls the restart
    // component.
    GameObject& popUp = Node("PopUp", ui, {0, 0});
    Sprite& dim = Art(Node("Dim", popUp.transform(), {0, 0}), "UI/Pop/dim.svg", {4000, 4000}, 390);
    dim.preserveAspect = false;
    dim.color = Color(1, 1, 1, 0.62f);
    // Relies on Dim being the first child made: a node added before it would get the tap area
    // instead. The box is as large as the dim, so taps outside the frame land on it and not on
    // what lies behind.
    popUp.transform().GetChild(0)->gameObject().Add<TapArea>(TapArea::Shape::Box, Vector2{4000, 4000});
    Sprite& frame =
        Art(Node("Frame", popUp.transform(), {0, 0}), "UI/Pop/frame_medium.svg", {900, 1100}, 400);
    frame.preserveAspect = false;
    // Builds one icon, starts its bobbing and leaves it switched off. The four icons share one
    // spot, so one is meant to show at a time. The tween replaces the node's y of 230 with a swing
    // between 220 and 245, 1.1 seconds each way.
    auto icon = [&](const char* name, const char* art, Vector2 size) {
        GameObject& g = Node(name, popUp.transform(), {0, 230});
        Art(g, art, size, 410);
        auto& bob = g.Add<TweenPosition>();
        bob.from = Vector3(0, 220, 0);
        bob.to = Vector3(0, 245, 0);
        bob.duration = 1.1f;
        bob.style = TweenStyle::PingPong;
        bob.curve = AnimationCurve::EaseInOut();
        bob.PlayForward();
        g.SetActive(false);
        return Ref<GameObject>(g);
    };
    splash.NoInternet = icon("NoInternet", "UI/Pop/icon_nowifi.svg", {330, 290});
    splash.Mantenimiento = icon("Mantenimiento", "UI/Pop/icon_maintenance.svg", {320, 320});
    splash.Actualizacion = icon("Actualizacion", "UI/Pop/icon_update.svg", {260, 320});
    splash.ErrorServer = icon("ErrorServer", "UI/Pop/icon_servererror.svg", {360, 285});
    Label& title = Text(Node("Title", popUp.transform(), {0, 470}), "", 62, kInk, 420, 0, true);
    title.maxWidth = 780;
    // With limits of 780 by 90, a long translated title gets smaller instead of reaching the
    // frame's edge; the frame is 900 wide, which leaves at least 60 on each side.
    title.shrinkToFit = true;
    title.maxHeight = 90;
    Label& sub = Text(Node("Subtitle", popUp.transform(), {0, 20}), "", 46, kInk, 420, 0, true);
    sub.maxWidth = 760;
    Label& body =
        Text(Node("Body", popUp.transform(), {0, -130}), "", 38, Color::FromHex("#5C577A"), 420, 0, false);
    body.maxWidth = 740;
    body.maxHeight = 200;
    body.shrinkToFit = true;
    // Both lists are read by position, so the order is part of the contract with pass_to_islands:
    // title, subtitle, body, then red before blue.
    splash.L_Textos = {title, sub, body};
    splash.L_Colores = {Color::FromHex("#E03131"), Color::FromHex("#2E8CCC")};
    GameObject& button = Node("Button", popUp.transform(), {0, -390});
    Art(button, "UI/Pop/btn_primary.svg", {560, 170}, 420);
    button.Add<TapArea>(TapArea::Shape::Box, Vector2{560, 170});
    // The click is bound by method name, so this string has to match the one Restart answers to.
    // The tap area above has the size of the art, so the whole button reacts.
    button.Add<Button>().AddOnClick(restart, "FOO");
    splash.txt_boton =
        Text(Node("Caption", button.transform(), {0, 8}), "", 56, Color::white(), 421, 0, true);
    popUp.SetActive(false);
    return popUp;
}

// The Christmas look, off until the splash's animator is told "Seasonal" 1 (anim/splash_seasonal.json):
// a winter night behind, a garland of lights, falling snow and a Santa hat on the mascot.
void ChristmasLook(GameObject& splashGo, GameObject& mascot, pass_to_islands& splash) {
    // The layers slot between those of the plain splash: night at 1 over the background at 0,
    // garland at 4 under the logo at 5, hat at 7 over the mascot at 6, and snow at 9 in front of
    // them and of the tip at 8.
    GameObject& xmas = Node("Xmas", splashGo.transform(), {0, 0});
    Art(Node("Night", xmas.transform(), {0, 0}), "UI/Splash/xmas_bg.svg", {1080, 1920}, 1).preserveAspect =
        false;
    Art(Node("Garland", xmas.transform(), {0, 875}), "UI/Splash/garland.svg", {1080, 170}, 4);
    GameObject& snow = Node("Snow", xmas.transform(), {0, 0});
    // Three tiles of 960 sit at -480, 480 and 1440 and cover -960 to 1920. After falling 960 they
    // cover -1920 to 960, so the 1920-high splash is still filled, and the loop's jump back by
    // exactly one tile does not show.
    for (int i = 0; i < 3; ++i)
        Art(Node("Flakes" + std::to_string(i), snow.transform(), {0, -480.0f + 960.0f * i}),
            "UI/Splash/snow.svg", {1080, 960}, 9);
    auto& fall = snow.Add<TweenPosition>();
    fall.from = Vector3(0, 0, 0);
    fall.to = Vector3(0, -960, 0);
    fall.duration = 9;
    fall.style = TweenStyle::Loop;
    fall.PlayForward();
    // The hat hangs from the mascot and not from Xmas, so it follows the bobbing, which is also
    // why it needs its own SetActive below. Its art has the mascot's size, 560 by 653, so the two
    // line up at offset zero.
    GameObject& hat = Node("Hat", mascot.transform(), {0, 0});
    Art(hat, "UI/Splash/xmas_hat.svg", {560, 653}, 7);
    xmas.SetActive(false);
    hat.SetActive(false);
    // The animator goes on the splash node, the common ancestor of Xmas and the hat. That node
    // stays active while both are off, so the animator is still there to switch them on.
    splash.seleccionAnimacionSplash =
        splashGo.Add<Animator>(AnimatorController::Load("anim/splash_seasonal.json"));
    // Finds the component that PersistentServices put on this root. If that had not run yet,
    // eventCamera would stay unset.
    for (GameObject* g : World::Get().Roots())
        if (g->name == "Vore")
            if (auto* cam = g->GetComponent<BGcolorCamera>()) splash.eventCamera = Ref<BGcolorCamera>(*cam);
}

GameObject& LoadingScreen(Transform& ui) {
    GameObject& loading = Node("Loading", ui, {0, -640});
    auto& load = loading.Add<Load>();
    Art(Node("Card", loading.transform(), {0, 0}), "UI/Loading/loading_card.svg", {920, 420}, 20);
    GameObject& caption = Node("Caption", loading.transform(), {0, 90});
    Text(caption, "", 54, kInk, 22, 0, true);
    caption.Add<LocalizedLabel>("Splash/Loading");
    GameObject& back = Node("BackFill", loading.transform(), {0, -30});
    Art(back, "UI/Loading/bar_back.svg", {820, 100}, 21);
    GameObject& fill = Node("Fill", loading.transform(), {0, -26});
    Sprite& fs = Art(fill, "UI/Loading/bar_fill.svg", {772, 48}, 22);
    // Filled from one side and starting empty, to match the "0%" below. The 772-wide fill sits
    // inside the 820-wide back, leaving 24 at each end.
    fs.fill = Sprite::Fill::Horizontal;
    fs.fillAmount = 0;
    fs.preserveAspect = false;
    load.Fill = fill;
    load.BackFill = back;
    load.percentil = Text(Node("Percent", loading.transform(), {0, -120}), "0%", 46, kInk, 22, 0, true);
    loading.SetActive(false);
    return loading;
}

// Scene 0: the persistent services, the splash with its status check, the boot pop-ups and the
// loading screen.
void BuildBootScene(Scene& scene) {
    // Every start, and the restart after the first-run choice, comes up in the stored language.
    LanguageChoice::Apply();
    GameObject& cam = scene.Create("Main Camera");
    auto& camera = cam.Add<Camera>();
    camera.backgroundColor = Color::FromHex("#8FDCF5");
    cam.Add<CamResolution>();
    PersistentServices(scene);

    GameObject& ui = ScreenServices::UIRootOf(scene);
    GameObject& splashGo = Node("Splash", ui.transform(), {0, 0});
    Sprite& bg =
        Art(Node("Background", splashGo.transform(), {0, 0}), "UI/Splash/splash_bg.svg", {1080, 1920}, 0);
    bg.preserveAspect = false;
    auto& splash = splashGo.Add<pass_to_islands>();
    splash.Splash_snd = "audio/music_splash.wav";
    // Created here, ahead of the pop-up, because BootPopUp binds its button to it.
    auto& restart = splashGo.Add<Restart>();

    GameObject& logo = Node("Logo", splashGo.transform(), {0, 600});
    Art(logo, "UI/Splash/logo.svg", {640, 285}, 5);
    auto& grow = logo.Add<TweenScale>();
    grow.from = Vector3(0.6f, 0.6f, 1);
    grow.to = Vector3::one();
    grow.duration = 0.6f;
    grow.curve = AnimationCurve::EaseOut();
    grow.PlayForward();

    GameObject& mascot = Node("Bix", splashGo.transform(), {0, -20});
    Art(mascot, "UI/Splash/bix_splash.svg", {560, 653}, 6);
    // The tween takes over the node's y, swinging it between -30 and 0, 1.4 seconds each way; the
    // -20 given above is just where the mascot is built.
    auto& bob = mascot.Add<TweenPosition>();
    bob.from = Vector3(0, -30, 0);
    bob.to = Vector3(0, 0, 0);
    bob.duration = 1.4f;
    bob.style = TweenStyle::PingPong;
    bob.curve = AnimationCurve::EaseInOut();
    bob.PlayForward();

    ChristmasLook(splashGo, mascot, splash);

    GameObject& tip = Node("Tip", splashGo.transform(), {0, -860});
    Label& tipText = Text(tip, "", 40, Color::white(), 8, 0, true);
    tipText.maxWidth = 900;
    tipText.shadowColor = Color(0.18f, 0.16f, 0.31f, 0.6f);
    // The fade is set up but not started here. SplashMessages sits on the same node as this tween
    // and the empty label, so the three must stay together.
    auto& fade = tip.Add<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.6f;
    tip.Add<SplashMessages>();

    GameObject& slow = Node("SlowLoad", splashGo.transform(), {0, -370});
    Text(slow, "", 34, Color::white(), 8, 0, false).maxWidth = 900;
    slow.Add<LocalizedLabel>("Splash/SlowLoad");
    splash.SlowLoad_warning = slow;

    // The loading screen and the pop-up hang from the UI root, beside the splash and not under it,
    // so switching the splash off does not take them along.
    splash.Loading = LoadingScreen(ui.transform());
    splash.popUp = BootPopUp(ui.transform(), splash, restart);
}

}  // namespace
BIX_REGISTER_SCENE(kBootScene, "BootScene", BuildBootScene);
}  // namespace bix
