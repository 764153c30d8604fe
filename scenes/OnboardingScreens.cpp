/*
 * Builds the first-run overlay from code: language chooser, slides with their landing, login and
 * sign-up forms, the cage with the naming panel, the mascot's island, explanation boxes, guide
 * hands and the closing pop-up. Build makes the IGTutoController first, passes it to the sections
 * that need it and stores what they return in its fields. Buttons then call the controller, or a
 * section's own component, by method name. The sections are handed over switched off, while the
 * common root stays active. They overlap on screen, so the sorting orders counted from kOverlay
 * decide what covers what.
 */
#include "scenes/OnboardingScreens.h"

#include <array>
#include <functional>
#include <string>

#include "accounts/login/Login.h"
#include "accounts/onboarding/CambioIdiomaInicial.h"
#include "accounts/onboarding/FormatTranslation.h"
#include "accounts/onboarding/IGTutoController.h"
#include "accounts/onboarding/LastPop.h"
#include "accounts/onboarding/MiniIntroController.h"
#include "accounts/onboarding/ScrollBGcolorizer.h"
#include "accounts/onboarding/TutoUserCreate.h"
#include "accounts/signup/Registro.h"
#include "core/ui/ListOfStrings.h"
#include "core/ui/LookRig.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/FormKit.h"

namespace bix::OnboardingScreens {

namespace {
using namespace formkit;

// Drawing orders: the overlay sits over the pages and the top bar, under the pop-up layer (390+),
// except the language chooser, which covers everything until a language is chosen.
constexpr int kOverlay = 200;
// The chooser's own orders run from 600 to 608. That clears even the raised shop hand, whose
// highest order is 200 + 45 + 260 = 505.
constexpr int kLanguage = 600;

// The player's mascot, drawn by the mascot rig from the look, in a 490-high box centred here.
void Rig(GameObject& at, int order) {
    // The base order is passed in because the mascot appears both behind the overlay's backdrops,
    // on the island, and in front of one, in the cage scene.
    LookRigOptions o;
    o.height = 490;
    o.base_order = order;
    o.petting = true;
    // Create may give null, and then the node simply stays empty. The offset of -245 is half the
    // height of 490, which centres the box on the node; change the two together.
    if (LookRig* rig = LookRig::Create(at.transform(), o))
        rig->transform().localPosition = Vector3(0, -245, 0);
}
// A pointing hand that bobs, with its caption in a bubble; a tap on it calls `method`.
GameObject& Hand(const std::string& name, Transform& parent, Vector2 pos, const std::string& term,
                 float bubbleY, IGTutoController& ctrl, const std::string& method) {
    // The root keeps the position and only its child moves, so the bubble beside it stays still
    // while the hand bobs.
    GameObject& root = Node(name, parent, pos);
    GameObject& hand = Node("Hand", root.transform(), {0, 0});
    Art(hand, "Onboarding/guide_hand.svg", {200, 240}, kOverlay + 40);
    auto& bob = hand.Add<TweenPosition>();
    // These ends are local to the root: the hand dips 40 units and comes back, 0.6 seconds each
    // way, wherever the root is placed.
    bob.from = Vector3(0, 0, 0);
    bob.to = Vector3(0, -40, 0);
    bob.duration = 0.6f;
    bob.style = TweenStyle::PingPong;
    bob.curve = AnimationCurve::EaseInOut();
    bob.PlayForward();
    // The tap area belongs to the moving node, so it follows the hand. It is 30 units larger than
    // the drawing on each side.
    Tap(hand, {260, 300}, kOverlay + 45);
    hand.Add<Button>().AddOnClick(ctrl, method);
    GameObject& bubble = Node("Bubble", root.transform(), {0, bubbleY});
    Stretched(bubble, "Onboarding/bubble.svg", {640, 150}, kOverlay + 38, Color::white(), 60);
    Label& l = Term(Node("Text", bubble.transform(), {0, 4}), term, 38, kInk, kOverlay + 39, true, 580);
    // Translations differ in length, so the caption shrinks to stay within 580 by 120 inside the
    // 640 by 150 bubble.
    l.maxHeight = 120;
    l.shrinkToFit = true;
    // Each hand starts hidden; the returned root is the one switch for hand, bubble and tap area
    // together.
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------------- language chooser
GameObject& LanguagePanel(Transform& ui) {
    // The chooser component sits on the panel itself, so the four buttons below share a single
    // target.
    GameObject& panel = Node("Language", ui, {0, 0});
    auto& chooser = panel.Add<CambioIdiomaInicial>();
    Backdrop("Sky", panel.transform(), "Onboarding/slides_bg.svg", kLanguage, Color::white());
    Panel("Frame", panel.transform(), {0, 0}, {900, 1300}, kLanguage + 1);
    Art(Node("Globe", panel.transform(), {0, 470}), "Onboarding/globe.svg", {260, 260}, kLanguage + 2);
    // Before a choice the title speaks every language.
    Label& t = Text(Node("Title", panel.transform(), {0, 280}), "Idioma · Language\nJęzyk · Lingua", 54, kInk,
                    kLanguage + 2, true);
    t.maxWidth = 800;
    // One language button. The label is fixed text in the language itself, since no language is
    // chosen yet to translate it into; the code is what CambiaIdioma receives.
    struct Choice {
        const char* name;
        const char* label;
        const char* flag;
        int code;
    };
    // The codes are written out instead of taken from the position, so the buttons can be
    // reordered without changing which language each one selects.
    constexpr std::array<Choice, 4> kChoices = {{{"Spanish", "Español", "flag_es", 0},
                                                 {"English", "English", "flag_en", 1},
                                                 {"Polski", "Polski", "flag_pl", 2},
                                                 {"Italiano", "Italiano", "flag_it", 3}}};
    for (size_t i = 0; i < kChoices.size(); ++i) {
        const Choice& c = kChoices[i];
        // The buttons stand at y 90, -80, -250 and -420. With a height of 140 and a step of 170,
        // 30 units remain between them.
        GameObject& b = Node(c.name, panel.transform(), {0, 90.0f - 170.0f * static_cast<float>(i)});
        Stretched(b, "ui/button.svg", {680, 140}, kLanguage + 3, kOrange, 64);
        // Ordered above the flag and label at +4, so the whole face of the button takes the tap.
        Tap(b, {680, 140}, kLanguage + 8);
        auto& btn = b.Add<Button>();
        btn.normal = kOrange;
        btn.pressed = Color(kOrange.r * 0.8f, kOrange.g * 0.8f, kOrange.b * 0.8f, 1);
        // The click runs long after this function has returned, so the handler must not hold on to
        // its locals. The code is copied as a plain int, and the chooser is held through a Ref
        // that is tested before the call.
        Ref<CambioIdiomaInicial> target(chooser);
        const int code = c.code;
        btn.AddOnClick([target, code] {
            if (target) target->CambiaIdioma(code);
        });
        Art(Node("Flag", b.transform(), {-240, 2}), std::string("Onboarding/") + c.flag + ".svg", {120, 84},
            kLanguage + 4);
        Text(Node("Label", b.transform(), {40, 6}), c.label, 50, Color::white(), kLanguage + 4, true)
            .shadowColor = kShadow;
    }
    panel.SetActive(false);
    return panel;
}

// ------------------------------------------------------------------ slides and landing
GameObject& Slides(Transform& ui, IGTutoController& ctrl) {
    GameObject& root = Node("Slides", ui, {0, 0});
    // The pager lives on the root, outside the strip, so the sky, the dots and the button stay put
    // while the slides move.
    auto& pager = root.Add<ScrollBGcolorizer>();
    Backdrop("Sky", root.transform(), "Onboarding/slides_bg.svg", kOverlay, Color::white());
    GameObject& strip = Node("Strip", root.transform(), {0, 0});
    // One tween moves the whole strip, not each slide. Duration and curve are set here; the end
    // positions are left to the pager.
    auto& slide = strip.Add<TweenPosition>();
    slide.duration = 0.35f;
    slide.curve = AnimationCurve::EaseOut();
    pager.my_tween = slide;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The slides lie side by side, 1080 apart, at x 0, 1080 and 2160. Moving the strip to x
        // -1080 therefore brings the second slide to the middle.
        GameObject& s = Node("Slide" + n, strip.transform(), {1080.0f * static_cast<float>(i), 0});
        Art(Node("Art", s.transform(), {0, 260}), "Onboarding/slide_" + n + ".svg", {820, 820}, kOverlay + 2);
        Label& title = Term(Node("Title", s.transform(), {0, -260}), "Onboarding/slide" + n + "_title", 66,
                            Color::white(), kOverlay + 3, true, 900);
        title.shadowColor = kShadow;
        Label& body = Term(Node("Text", s.transform(), {0, -420}), "Onboarding/slide" + n + "_text", 42,
                           kCream, kOverlay + 3, false, 860);
        body.maxHeight = 200;
        body.shrinkToFit = true;
    }
    GameObject& dotRow = Node("Dots", root.transform(), {0, -600});
    pager.dotRow = dotRow;
    for (int i = 0; i < 3; ++i) {
        // Every dot is two drawings on one spot, the lit one an order above the unlit one. The
        // pager receives just the lit ones: hiding one uncovers the unlit dot below, so no picture
        // has to be swapped. They stand at x -60, 0 and 60.
        GameObject& d = Node("Dot" + std::to_string(i + 1), dotRow.transform(), {-60.0f + 60.0f * i, 0});
        Art(d, "Onboarding/dot_on.svg", {40, 40}, kOverlay + 4);
        Art(Node("Off" + std::to_string(i + 1), dotRow.transform(), {-60.0f + 60.0f * i, 0}),
            "Onboarding/dot_off.svg", {40, 40}, kOverlay + 3);
        pager.dots.emplace_back(d);
    }
    pager.next_btn = PillButton("Next", root.transform(), {0, -760}, {420, 130}, kOrange, "Onboarding/next",
                                kOverlay + 5, pager, "Next");

    // The landing: the way into the game, and the account entries.
    GameObject& landing = Node("Landing", root.transform(), {0, 0});
    Art(Node("Logo", landing.transform(), {0, 640}), "UI/Splash/logo.svg", {700, 300}, kOverlay + 6);
    Art(Node("Bix", landing.transform(), {0, 180}), "UI/Splash/bix_splash.svg", {480, 560}, kOverlay + 6);
    Label& lt = Term(Node("Title", landing.transform(), {0, -180}), "Onboarding/landing_title", 50,
                     Color::white(), kOverlay + 6, true, 900);
    lt.shadowColor = kShadow;
    PillButton("Play", landing.transform(), {0, -330}, {640, 150}, kGreen, "Onboarding/landing_play",
               kOverlay + 7, ctrl, "LandingPlay");
    PillButton("Signup", landing.transform(), {0, -520}, {640, 130}, kOrange, "Onboarding/landing_signup",
               kOverlay + 7, ctrl, "OpenSignup");
    PillButton("Login", landing.transform(), {0, -690}, {640, 130}, kPurple, "Onboarding/landing_login",
               kOverlay + 7, ctrl, "OpenLogin");
    // Hidden apart from its root, so that switching the slides on does not bring up the landing at
    // once; the pager holds the reference that shows it.
    landing.SetActive(false);
    pager.landing = landing;
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------ login and the forgot face
GameObject& LoginPanel(Transform& ui, IGTutoController& ctrl) {
    // One panel carries two faces, login and forgotten password. Several controls share a place,
    // and Login decides which of them is visible, so moving one means moving its partner too.
    const int o = kOverlay + 60;
    GameObject& root = Modal("LoginPanel", ui, o, {0, 40}, {960, 1240});
    auto& login = root.Add<Login>();
    // Login receives the LocalizedLabel, not the drawn Label. The dereference here, and the
    // similar ones below, rely on Term having put that component on its node.
    login.Title =
        *Term(Node("Title", root.transform(), {0, 560}), "Welcome/LogIn", 58, kPurple, o + 2, true, 860)
             .GetComponent<LocalizedLabel>();
    Label& sub = Term(Node("SubTitle", root.transform(), {0, 460}), "Welcome/IntroduceDatos", 38, kInkSoft,
                      o + 2, false, 840);
    sub.maxHeight = 110;
    sub.shrinkToFit = true;
    login.SubTitle = *sub.GetComponent<LocalizedLabel>();
    login.mail_input = Field("Mail", root.transform(), {0, 300}, "Welcome/mail_placeholder", false, o + 3);
    // The password field gets a row of its own, so it can be switched off as a unit without
    // disturbing the mail field.
    GameObject& passRow = Node("PassRow", root.transform(), {0, 140});
    login.pass_input = Field("Pass", passRow.transform(), {0, 0}, "Welcome/pass_placeholder", true, o + 3);
    login.pass_row = passRow;
    login.ErrorLog = ErrorLine("ErrorLog", root.transform(), {0, 20}, o + 3);
    login.ErrorLog2 = ErrorLine("ErrorLog2", root.transform(), {0, -60}, o + 3);
    // The login button, the send button and the loading sign all stand at y -200. The first two
    // are left active here, and the loading sign starts hidden.
    login.login_btn = PillButton("LoginButton", root.transform(), {0, -200}, {520, 140}, kGreen,
                                 "Welcome/LogIn", o + 4, login, "LogIn");
    login.send_btn = PillButton("SendButton", root.transform(), {0, -200}, {520, 140}, kOrange,
                                "Welcome/enviar", o + 4, login, "ForgotPassword_send");
    GameObject& wait = Node("Loading", root.transform(), {0, -200});
    Art(wait, "Onboarding/loading.svg", {110, 110}, o + 4);
    wait.SetActive(false);
    login.load_svg = wait;
    // Shares y -340 with the BackToLogin button below: one link leads to each face, so they are
    // not meant to be seen together.
    GameObject& forgot = Node("Forgot", root.transform(), {0, -340});
    Term(forgot, "Welcome/olvide_pass", 38, kPurple, o + 4, true, 800);
    Tap(forgot, {700, 90}, o + 5);
    auto& fb = forgot.Add<Button>();
    fb.normal = kPurple;
    fb.pressed = kInk;
    fb.AddOnClick(login, "ForgotPassword_in");
    login.forgot_link = forgot;
    // This button goes to the controller and closes the whole panel, whereas BackToLogin goes to
    // Login and merely changes the face.
    GameObject& back = PillButton("Back", root.transform(), {0, -460}, {380, 110}, kPink, "Onboarding/back",
                                  o + 4, ctrl, "CloseLogin");
    login.back_btn = back;
    // On the forgot face the same button goes back to the login face.
    GameObject& toLogin = PillButton("BackToLogin", root.transform(), {0, -340}, {380, 100}, kPurple,
                                     "Welcome/LogIn", o + 4, login, "BackToLogin");
    login.to_login = toLogin;
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------ the sign-up form
GameObject& Tick(const std::string& name, Transform& parent, Vector2 pos, const std::string& term, int order,
                 Component& target, const std::string& method, Ref<GameObject>& mark) {
    // The button is on the row, not the box, so a tap on the text toggles the tick as well. The
    // 80-wide box at x -340 lies inside the 860-wide tap area, which reaches from -430 to 430.
    GameObject& row = Node(name, parent, pos);
    GameObject& box = Node("Box", row.transform(), {-340, 0});
    Stretched(box, "Onboarding/tick_box.svg", {80, 80}, order, Color::white(), 0);
    GameObject& tick = Node("Tick", box.transform(), {0, 4});
    Art(tick, "Onboarding/tick.svg", {70, 70}, order + 1);
    // The mark starts hidden, so a consent begins unticked. It is returned through the reference
    // parameter, because the return value is the row.
    tick.SetActive(false);
    mark = tick;
    Label& l = Term(Node("Text", row.transform(), {40, 0}), term, 32, kInk, order + 1, false, 640);
    l.align = Label::Align::Left;
    l.maxHeight = 90;
    l.shrinkToFit = true;
    Tap(row, {860, 100}, order + 3);
    row.Add<Button>().AddOnClick(target, method);
    return row;
}
}  // namespace

// Shared by screens with different owners: the caller names the component and method that the Back
// button runs, while everything else in the form answers to Registro. Like the other panels it is
// returned switched off, for the caller to show.
GameObject& SignupForm(Transform& ui, Component& closer, const std::string& closeMethod) {
    // Starts at 260, above the end pop-up's 250 to 254, because that pop-up has a sign-up button
    // and this form has to appear over it.
    const int o = kOverlay + 60;
    GameObject& root = Modal("SignupPanel", ui, o, {0, 20}, {980, 1640});
    auto& form = root.Add<Registro>();

    // Step 1.
    GameObject& p1 = Node("Step1", root.transform(), {0, 0});
    // Both steps sit at the same place, with their titles at y 740. Registro holds the two roots
    // and has to show one at a time.
    form.paso1 = p1;
    Term(Node("Title", p1.transform(), {0, 740}), "Welcome/registro_title", 56, kPurple, o + 2, true, 860);
    auto fieldWithError = [&](const char* name, float y, const char* placeholder, bool password,
                              Ref<InputField>& input, Ref<LocalizedLabel>& error) {
        input = Field(name, p1.transform(), {0, y}, placeholder, password, o + 3);
        error = ErrorLine(std::string(name) + "Error", p1.transform(), {0, y - 85}, o + 3);
    };
    fieldWithError("Name", 580, "Welcome/name_placeholder", false, form.name_input, form.name_errorLog);
    fieldWithError("Mail", 380, "Welcome/mail_placeholder", false, form.mail_input, form.mail_errorLog);
    fieldWithError("Pass", 180, "Welcome/pass_placeholder", true, form.pass_input, form.pass_errorLog);
    // The two consents differ in text, method and mark, so accepting one never ticks the other by
    // way of this wiring.
    Tick("Privacy", p1.transform(), {0, 20}, "Welcome/acepto_lopd", o + 3, form, "CheckUncheck_LOPD",
         form.tick_LOPD);
    Tick("MailConsent", p1.transform(), {0, -100}, "Welcome/acepto_mail", o + 3, form, "CheckUncheck_MAIL",
         form.tick_MAIL);
    form.step1_errorLog = ErrorLine("Error", p1.transform(), {0, -220}, o + 3);
    // The loading sign below has the same position as this button and takes its place during the
    // wait; keep the two aligned.
    form.AccountBtn = PillButton("Send", p1.transform(), {0, -360}, {560, 140}, kGreen,
                                 "Welcome/crear_cuenta", o + 4, form, "PASO1_REGISTRO");
    GameObject& wait1 = Node("Loading", p1.transform(), {0, -360});
    Art(wait1, "Onboarding/loading.svg", {110, 110}, o + 4);
    form.AccountLoad = wait1;
    // The one button in the form that does not go to Registro: it calls the method the caller
    // passed in.
    form.closeBtn = PillButton("Close", p1.transform(), {0, -520}, {380, 110}, kPink, "Onboarding/back",
                               o + 4, closer, closeMethod);

    // Step 2.
    GameObject& p2 = Node("Step2", root.transform(), {0, 0});
    form.paso2 = p2;
    Term(Node("Title", p2.transform(), {0, 740}), "Welcome/registro2_title", 52, kPurple, o + 2, true, 860);
    Label& s2 = Term(Node("SubTitle", p2.transform(), {0, 650}), "Welcome/registro2_subtitle", 34, kInkSoft,
                     o + 2, false, 860);
    s2.maxHeight = 90;
    s2.shrinkToFit = true;
    GenderButtons(p2.transform(), {0, 520}, o, form);
    form.gender_errorLog = ErrorLine("GenderError", p2.transform(), {0, 450}, o + 3);
    DatePickers(p2.transform(), {0, 340}, o, form);
    form.date_errorLog = ErrorLine("DateError", p2.transform(), {0, 200}, o + 3);
    form.pais_label =
        ChoiceButton("Country", p2.transform(), {0, 80}, "Welcome/pais", o + 3, form, "OpenPais");
    form.pais_errorLog = ErrorLine("CountryError", p2.transform(), {0, 10}, o + 3);
    form.job_label =
        ChoiceButton("Job", p2.transform(), {0, -90}, "Welcome/profesion", o + 3, form, "OpenJob");
    form.job_errorLog = ErrorLine("JobError", p2.transform(), {0, -160}, o + 3);
    form.estudios_label =
        ChoiceButton("Studies", p2.transform(), {0, -260}, "Welcome/estudios", o + 3, form, "OpenEstudios");
    form.estudios_errorLog = ErrorLine("StudiesError", p2.transform(), {0, -330}, o + 3);
    form.step2_errorLog = ErrorLine("Error", p2.transform(), {0, -400}, o + 3);
    // Moved left to make room for Skip: this button spans x -410 to 10 and Skip 50 to 410. Its
    // loading sign has to use the same -200.
    form.RegisterBtn = PillButton("Send", p2.transform(), {-200, -520}, {420, 130}, kGreen, "Welcome/guardar",
                                  o + 4, form, "PASO2_REGISTRO");
    PillButton("Skip", p2.transform(), {230, -520}, {360, 130}, kGrey, "Welcome/luego", o + 4, form,
               "SkipRegistro2");
    GameObject& wait2 = Node("Loading", p2.transform(), {-200, -520});
    Art(wait2, "Onboarding/loading.svg", {110, 110}, o + 4);
    form.RegisterLoad = wait2;

    // A child of the root rather than of the second step, and 20 orders above the form's base, so
    // an open list covers the fields it was called from.
    PickerPanel(root.transform(), o + 20, form);
    root.SetActive(false);
    return root;
}

namespace {

// ------------------------------------------------------------------ cage and name
GameObject& Cage(Transform& ui, IGTutoController& ctrl) {
    // Both parts of this section, freeing the mascot and naming it, are run by the single
    // TutoUserCreate on the root, which gets references to the pieces it shows, hides or moves.
    GameObject& root = Node("Intro", ui, {0, 0});
    auto& user = root.Add<TutoUserCreate>();
    Backdrop("Sky", root.transform(), "Onboarding/cage_bg.svg", kOverlay, Color::white());
    Art(Node("Island", root.transform(), {0, -120}), "Onboarding/island.svg", {820, 360}, kOverlay + 1);

    // The sad picture and the live mascot below stand at the same point, so exchanging them does
    // not make the figure jump sideways.
    GameObject& caged = Node("CagedBix", root.transform(), {0, 170});
    Art(caged, "Onboarding/bix_sad.svg", {420, 490}, kOverlay + 2);
    user.falsaBix = caged;
    GameObject& free = Node("Bix", root.transform(), {0, 170});
    Rig(free, kOverlay + 2);
    auto& jump = free.Add<TweenScale>();
    // Grows the freed mascot from 80 percent to full size. Nothing starts the tween here;
    // TutoUserCreate holds it for the moment of release.
    jump.from = Vector3(0.8f, 0.8f, 1);
    jump.to = Vector3::one();
    jump.duration = 0.35f;
    jump.curve = AnimationCurve::EaseOut();
    user.realBix = free;
    user.bix_jump = jump;

    GameObject& cage = Node("Cage", root.transform(), {0, 190});
    Art(cage, "Onboarding/cage.svg", {600, 700}, kOverlay + 3);
    // Reaches 20 units beyond the cage on each side and lies above the cage, its bars and the
    // hint, yet below the name panel at +20, which must get its own taps.
    Tap(cage, {640, 740}, kOverlay + 10);
    cage.Add<Button>().AddOnClick(user, "PokePrison");
    user.cage = cage;
    for (int i = 0; i < 4; ++i) {
        GameObject& shard = Node("Shard" + std::to_string(i + 1), root.transform(), {0, 190});
        Art(shard, "Onboarding/cage_bar.svg", {60, 420}, kOverlay + 4);
        auto& fly = shard.Add<TweenPosition>();
        // The bars start side by side at x -150, -50, 50 and 150 and fan out to -900, -300, 300
        // and 900 while falling to y -1400. The easing starts slowly, as a fall does.
        fly.from = Vector3(-150.0f + 100.0f * i, 190, 0);
        fly.to = Vector3(-900.0f + 600.0f * i, -1400, 0);
        fly.duration = 0.7f;
        fly.curve = AnimationCurve::EaseIn();
        // Hidden until the cage breaks, since until then the whole cage drawing stands in for
        // them. The list holds the tweens, through which the bars are set flying.
        shard.SetActive(false);
        user.shards.emplace_back(fly);
    }
    GameObject& hint = Node("Hint", root.transform(), {0, 720});
    Stretched(hint, "Onboarding/bubble.svg", {820, 170}, kOverlay + 5, Color::white(), 60);
    Term(Node("Text", hint.transform(), {0, 4}), "Onboarding/cage_hint", 44, kInk, kOverlay + 6, true, 760);
    user.hint = hint;

    // The name panel rises from below once the mascot is free.
    GameObject& name = Node("NamePanel", root.transform(), {0, -560});
    auto& rise = name.Add<TweenPosition>();
    // The panel is built at its resting place, y -560, and the tween begins 740 units lower. The
    // end must equal the position given to Node, or the panel would come to rest somewhere else.
    rise.from = Vector3(0, -1300, 0);
    rise.to = Vector3(0, -560, 0);
    rise.duration = 0.4f;
    rise.curve = AnimationCurve::EaseOut();
    user.name_tween = rise;
    user.obtain_a_bix = name;
    Panel("Frame", name.transform(), {0, 0}, {940, 620}, kOverlay + 20);
    Term(Node("Title", name.transform(), {0, 220}), "Onboarding/name_title", 50, kInk, kOverlay + 21, true,
         860);
    GameObject& field = Node("Field", name.transform(), {0, 70});
    Stretched(field, "Onboarding/input.svg", {780, 130}, kOverlay + 21, Color::white(), 60);
    Tap(field, {780, 130}, kOverlay + 24);
    Label& typed = Text(Node("Text", field.transform(), {0, 4}), "", 48, kInk, kOverlay + 22, true);
    // The text node only draws; the InputField on the frame holds the value and writes it there.
    // That component, not the label, is what TutoUserCreate reads the name from.
    auto& input = field.Add<InputField>();
    input.label = typed;
    // Limits the name while it is being typed. The placeholder beside it is plain text, not a
    // translation key.
    input.characterLimit = 14;
    input.placeholder = "Bix";
    user.name_label = input;
    GameObject& err = Node("Error", name.transform(), {0, -40});
    Label& errLabel = Term(err, "Welcome/error002", 34, kPink, kOverlay + 22, true, 860);
    errLabel.maxHeight = 80;
    errLabel.shrinkToFit = true;
    user.ErrorLog = *err.GetComponent<LocalizedLabel>();
    // Accept and the loading sign share y -180, so the sign can replace the button while the name
    // is being dealt with.
    user.rdy_button = PillButton("Accept", name.transform(), {0, -180}, {480, 130}, kGreen,
                                 "Onboarding/name_ok", kOverlay + 23, user, "AcceptName");
    GameObject& wait = Node("Loading", name.transform(), {0, -180});
    Art(wait, "Onboarding/loading.svg", {110, 110}, kOverlay + 23);
    wait.Add<TweenScale>();
    user.btn_load = wait;
    (void)ctrl;
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------ the mascot on its island
GameObject& MainScene(Transform& ui, IGTutoController& ctrl) {
    // The root is 250 below the middle and the children are relative to it. The orders, 180 to
    // 183, lie under the backdrops at 200, so the slides and the cage scene hide the island even
    // while it is active.
    GameObject& root = Node("TutoBix", ui, {0, -250});
    Art(Node("Island", root.transform(), {0, -200}), "Onboarding/island.svg", {820, 360}, kOverlay - 20);
    Rig(Node("Bix", root.transform(), {0, 80}), kOverlay - 19);
    GameObject& plate = Node("NamePlate", root.transform(), {0, -290});
    Stretched(plate, "ui/button.svg", {420, 100}, kOverlay - 18, kPurple, 50);
    Label& n = Text(Node("Name", plate.transform(), {0, 4}), "", 44, Color::white(), kOverlay - 17, true);
    n.shadowColor = kShadow;
    // Built with empty text; the controller holds the label so that it can write the name once
    // there is one.
    ctrl.name_Player = n;
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------ mini intro
GameObject& MiniIntro(Transform& ui, IGTutoController& ctrl, GameObject& topBar) {
    GameObject& root = Node("MiniIntro", ui, {0, 0});
    auto& mini = root.Add<MiniIntroController>();
    // The lower edge is at 330 - 220 = 110. The mascot's box on the island reaches up to -250 + 80
    // + 245 = 75, so the explanation does not cover it.
    GameObject& box = Panel("Box", root.transform(), {0, 330}, {940, 440}, kOverlay + 20);
    Label& title = Term(Node("Title", box.transform(), {0, 140}), "Tutorial/exp_title", 52, kPurple,
                        kOverlay + 21, true, 860);
    (void)title;
    Label& desc = Term(Node("Desc", box.transform(), {0, 10}), "Tutorial/exp_desc", 38, kInk, kOverlay + 21,
                       false, 840);
    desc.maxHeight = 160;
    desc.shrinkToFit = true;
    // The two texts are found again by node name and dereferenced unchecked, so "Title" and "Desc"
    // must match the names given above.
    mini.title = *box.transform().Find("Title")->gameObject().GetComponent<LocalizedLabel>();
    mini.desc = *box.transform().Find("Desc")->gameObject().GetComponent<LocalizedLabel>();
    mini.btn_Next = PillButton("Next", box.transform(), {0, -150}, {380, 110}, kOrange, "Onboarding/next",
                               kOverlay + 22, mini, "AddStep");
    // The pointer is an empty anchor to be moved onto the thing explained. The hand hangs below it
    // and bobs between -190 and -150; at 180 high, its tip stays at least 60 units under the
    // anchor.
    GameObject& pointer = Node("Pointer", root.transform(), {0, 0});
    GameObject& hand = Node("Hand", pointer.transform(), {0, -190});
    Art(hand, "Onboarding/guide_hand_up.svg", {150, 180}, kOverlay + 30);
    auto& bob = hand.Add<TweenPosition>();
    bob.from = Vector3(0, -190, 0);
    bob.to = Vector3(0, -150, 0);
    bob.duration = 0.5f;
    bob.style = TweenStyle::PingPong;
    bob.PlayForward();
    pointer.SetActive(false);
    mini.pointer = pointer;
    // The list follows this order: experience, lives, carrots. An item the bar does not have is
    // skipped without a gap, so the later ones move up and the list gets shorter.
    for (const char* item : {"Bar/Exp", "Bar/Lives", "Bar/Carrots"})
        if (Transform* t = topBar.transform().Find(item)) mini.L_Fakes.emplace_back(t->gameObject());
    root.SetActive(false);
    // This section registers itself with the controller, which is why Build ignores the value
    // returned here.
    ctrl.miniTuto = root;
    return root;
}

// ------------------------------------------------------------------ welcome mission
GameObject& Welcome(Transform& ui, IGTutoController& ctrl) {
    GameObject& root = Node("Welcome", ui, {0, 0});
    // The lower edge is at 360 - 250 = 110, the same as the mini intro's box, so the mascot
    // remains visible beneath it.
    GameObject& box = Panel("Box", root.transform(), {0, 360}, {940, 500}, kOverlay + 20);
    Term(Node("Title", box.transform(), {0, 170}), "Onboarding/welcome_title", 52, kPurple, kOverlay + 21,
         true, 860);
    Label& d = Term(Node("Desc", box.transform(), {0, 40}), "Onboarding/welcome_desc", 38, kInk,
                    kOverlay + 21, false, 820);
    d.maxHeight = 150;
    d.shrinkToFit = true;
    Art(Node("Thumb", box.transform(), {-300, -140}), "Menu/Thumbs/game_01.svg", {150, 150}, kOverlay + 22);
    PillButton("Play", box.transform(), {60, -140}, {460, 130}, kGreen, "Onboarding/welcome_play",
               kOverlay + 22, ctrl, "StartFirstGame");
    root.SetActive(false);
    return root;
}

// ------------------------------------------------------------------ end-of-tutorial pop
GameObject& EndPop(Transform& ui, IGTutoController& ctrl) {
    GameObject& root = Node("LastPop", ui, {0, 0});
    auto& last = root.Add<LastPop>();
    // A dark sheet of 60 percent at order 250. It covers the welcome box and the ordinary guide
    // hands, which reach 245, so attention stays on the pop-up.
    Backdrop("Dim", root.transform(), "UI/Pop/dim.svg", kOverlay + 50, Color(0.17f, 0.14f, 0.31f, 0.6f));
    Panel("Frame", root.transform(), {0, 0}, {940, 1200}, kOverlay + 51);
    Art(Node("Ribbon", root.transform(), {0, 560}), "UI/Pop/ribbon.svg", {820, 190}, kOverlay + 52);
    Label& t = Term(Node("Title", root.transform(), {0, 576}), "Onboarding/end_title", 56, Color::white(),
                    kOverlay + 53, true, 700);
    t.shadowColor = kShadow;
    t.maxHeight = 110;
    t.shrinkToFit = true;
    Art(Node("Trophy", root.transform(), {0, 290}), "Onboarding/trophy.svg", {360, 360}, kOverlay + 52);
    Art(Node("Badge", root.transform(), {150, 190}), "UI/TopBar/level_badge.svg", {170, 170}, kOverlay + 53);
    // The "2" is just the starting text; LastPop keeps the label and can replace it. It is centred
    // on the badge at the same point, one order above.
    Label& level =
        Text(Node("Level", root.transform(), {150, 190}), "2", 70, Color::white(), kOverlay + 54, true);
    level.shadowColor = kShadow;
    last.level = level;
    Label& d = Term(Node("Desc", root.transform(), {0, 20}), "Onboarding/end_desc", 40, kInk, kOverlay + 52,
                    false, 820);
    d.maxHeight = 220;
    d.shrinkToFit = true;
    last.desc = *d.GetComponent<LocalizedLabel>();
    GameObject& rewards = Node("Rewards", root.transform(), {0, -300});
    // This replaces the position given to Node, so the row stands at y -110; move it here.
    rewards.transform().localPosition = Vector3(0, -110, 0);
    Art(Node("Coin", rewards.transform(), {-90, 0}), "ui/coin.svg", {90, 90}, kOverlay + 53);
    last.counter = Text(Node("Counter", rewards.transform(), {50, 4}), "0/25", 50, kInk, kOverlay + 53, true);
    Label& offer = Term(Node("Offer", root.transform(), {0, -230}), "Onboarding/end_offer", 34, kInkSoft,
                        kOverlay + 52, false, 820);
    offer.maxHeight = 100;
    offer.shrinkToFit = true;
    // The number of coins comes from LastPop, so the list always has the length its owner expects.
    // They stand 40 apart from x -250, the first three at -250, -210 and -170, and begin hidden.
    for (int i = 0; i < LastPop::kSlots; ++i) {
        GameObject& paid = Node("Paid" + std::to_string(i), rewards.transform(), {-250.0f + 40.0f * i, -70});
        Art(paid, "ui/coin.svg", {36, 36}, kOverlay + 54);
        paid.SetActive(false);
        last.L_Zanuis.emplace_back(paid);
    }
    // Sign-up goes to the controller because it opens another section; Continue goes to LastPop,
    // which ends the pop-up itself.
    PillButton("Signup", root.transform(), {0, -370}, {640, 120}, kOrange, "Onboarding/end_signup",
               kOverlay + 54, ctrl, "OpenSignupFromEnd");
    PillButton("Continue", root.transform(), {0, -505}, {480, 110}, kGreen, "Onboarding/end_continue",
               kOverlay + 54, last, "IrseTuto");
    root.SetActive(false);
    return root;
}
}  // namespace

// Call it once the top bar has been built: the mini intro and the controller look up the bar's
// items by name here and do not search again in this code.
GameObject& Build(Scene& scene, Transform& uiRoot, GameObject& topBar) {
    (void)scene;
    GameObject& root = Node("Onboarding", uiRoot, {0, 0});
    // Has to come first, since most of the builders below bind their buttons to it or write into
    // its fields.
    auto& ctrl = root.Add<IGTutoController>();
    ctrl.mainScene = MainScene(root.transform(), ctrl);
    MiniIntro(root.transform(), ctrl, topBar);
    ctrl.toWelcome = Welcome(root.transform(), ctrl);
    // The hands enter the list as wardrobe, games, shop. Keep that order, since the position is
    // the only key the list itself offers.
    ctrl.L_Manos.emplace_back(Hand("WardrobeHand", root.transform(), {150, -40}, "Onboarding/hand_wardrobe",
                                   330, ctrl, "WardrobeHand"));
    GameObject& gamesHand =
        Hand("GamesHand", root.transform(), {216, -620}, "Onboarding/hand_games", 330, ctrl, "GamesHand");
    ctrl.L_Manos.emplace_back(gamesHand);
    // Above its bubble, the tutorial games still to play.
    GameObject& left = Node("GamesLeft", gamesHand.transform(), {-40, 450});
    // A child of the games hand, so it shows and hides with it. The bubble reaches up to 330 + 75
    // = 405, and this 90-high plate centred at 450 starts exactly there.
    Stretched(left, "ui/button.svg", {600, 90}, kOverlay + 38, kPurple, 45);
    Label& leftText =
        Text(Node("Text", left.transform(), {0, 4}), "", 34, Color::white(), kOverlay + 39, true);
    leftText.shadowColor = kShadow;
    FitIn(leftText, 560, 60);
    // The label starts empty and is handed to FormatTranslation, which supplies the text with its
    // number.
    left.Add<FormatTranslation>().txt_TM = leftText;
    // Over the no-lives panel, pointing at the shop's square of the dock.
    GameObject& shopHand =
        Hand("ShopHand", root.transform(), {-432, -620}, "Onboarding/hand_shop", 330, ctrl, "ShopHand");
    std::vector<Sprite*> sprites;
    std::vector<Label*> labels;
    std::vector<TapArea*> taps;
    // The root is already switched off at this point, so the lookups pass true to take in inactive
    // objects.
    shopHand.GetComponentsInChildren(sprites, true);
    shopHand.GetComponentsInChildren(labels, true);
    shopHand.GetComponentsInChildren(taps, true);
    // Every part rises by the same 260, which keeps their order among themselves: bubble 498, text
    // 499, hand 500, tap area 505. Raising the drawing without the tap area would leave a visible
    // hand that the panel blocks.
    for (auto* r : sprites) r->sortingOrder += 260;
    for (auto* r : labels) r->sortingOrder += 260;
    for (auto* a : taps) a->sortingOrder += 260;
    // Beside the hand, under the no-lives panel: over the panel it would hide the panel's shop button.
    shopHand.transform().Find("Bubble")->localPosition = Vector3(440, 20, 0);
    ctrl.L_Manos.emplace_back(shopHand);
    ctrl.lastPop = EndPop(root.transform(), ctrl);
    ctrl.slides = Slides(root.transform(), ctrl);
    ctrl.intro = Cage(root.transform(), ctrl);
    ctrl.loginPanel = LoginPanel(root.transform(), ctrl);
    // Here the controller is the closer, so Back in the form runs its CloseSignup.
    ctrl.signupPanel = SignupForm(root.transform(), ctrl, "CloseSignup");
    ctrl.panelIdiomas = LanguagePanel(root.transform());
    // The controller gets the "Bar" child, not the whole top bar. If there is no such child, the
    // reference stays unset.
    if (Transform* items = topBar.transform().Find("Bar")) ctrl.topBar = items->gameObject();
    return root;
}

}  // namespace bix::OnboardingScreens
