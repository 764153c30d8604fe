/*
 * Builds the settings pop-up and the panels around it: credits, sign-up, profile editor, sign-out
 * warning, rating request and developer tools. Except for the credits, a builder puts a controller
 * component on the root it receives, lays out the nodes and binds the buttons to handlers by
 * method name. The parts a controller must show, hide or rewrite are stored in its fields as they
 * are made. These builders are private to the file and reached through the prefab names registered
 * at its end, while SignOutPanel is called directly to fill one panel of the pop-up layer.
 */
#include "scenes/SettingsScreens.h"

#include <array>
#include <string>

#include "accounts/devtools/DevAccountScripts.h"
#include "accounts/devtools/DevToolsPanel.h"
#include "accounts/login/SignOut.h"
#include "accounts/settings/ClickToWeb.h"
#include "accounts/settings/CreditsList.h"
#include "accounts/settings/LanguageBtn.h"
#include "accounts/settings/OverMenuForm.h"
#include "accounts/settings/QualityLevel.h"
#include "accounts/settings/RegistroWarning.h"
#include "accounts/settings/ReleaseCredits.h"
#include "accounts/settings/UpdateAccount.h"
#include "accounts/settings/Valorapp.h"
#include "core/ui/MusicSFXonoff.h"
#include "core/ui/VibrationBtn.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Localization.h"
#include "scenes/FormKit.h"
#include "scenes/OnboardingScreens.h"

namespace bix {
using namespace formkit;

namespace {

// The prefab builders below count their draw orders from here: the frame of the smaller notices is
// at 419, the editor starts at 430 and the credits at 460.
constexpr int kOrder = 420;  // the pop-up layer's band

// Translations differ in length, so the label is bounded in width and height and shrinks to fit.
// Callers that fetch a LocalizedLabel from go afterwards rely on Term having put one on the same
// object.
Label& FitTerm(GameObject& go, const std::string& term, float px, Color c, int order, bool bold, float w,
               float h) {
    Label& l = Term(go, term, px, c, order, bold, w);
    l.maxHeight = h;
    l.shrinkToFit = true;
    return l;
}
void Ribbon(Transform& t, const char* term, float y) {
    GameObject& ribbon = Node("Ribbon", t, {0, y});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, kOrder);
    Label& title = FitTerm(Node("Title", ribbon.transform(), {0, 16}), term, 58, Color::white(), kOrder + 1,
                           true, 680, 80);
    title.shadowColor = kShadow;
}
GameObject& CloseCross(Transform& t, Vector2 pos, Component& target, const std::string& method, int order) {
    GameObject& close = Node("Close", t, pos);
    Art(close, "UI/Pop/btn_close.svg", {130, 130}, order);
    Tap(close, {130, 130}, order + 2);
    close.Add<Button>().AddOnClick(target, method);
    return close;
}
// A settings row: its icon, its name and, at the right, the control.
Transform& Row(Transform& t, const char* name, float y, const char* icon, const char* term) {
    // The name starts at x -280 and shrinks rather than pass 100, while a switch's drawing begins
    // at 200. The row's transform is returned so that the control can hang from it and share its
    // height.
    GameObject& row = Node(name, t, {0, y});
    Art(Node("Icon", row.transform(), {-350, 0}), std::string("UI/Settings/") + icon + ".svg", {100, 100},
        kOrder + 1);
    Label& l = FitTerm(Node("Name", row.transform(), {-280, 2}), term, 42, kInk, kOrder + 1, true, 380, 60);
    l.align = Label::Align::Left;
    l.pivot = {0, 0.5f};
    return row.transform();
}
// Toggle must be a component with a btn field that takes a Sprite and a handler called CLICK. The
// caller sets flags such as SFX on the returned toggle, after it was added, so a toggle can't
// settle its kind in its constructor.
template <class Toggle>
Toggle& Switch(Transform& row, int order) {
    GameObject& go = Node("Switch", row, {300, 0});
    Sprite& art = Art(go, "UI/Settings/toggle_on.svg", {200, 110}, order);
    Tap(go, {220, 120}, order + 2);
    auto& toggle = go.Add<Toggle>();
    toggle.btn = art;
    go.Add<Button>().AddOnClick(toggle, "CLICK");
    return toggle;
}
// A pill with an icon at its left and its caption.
GameObject& IconPill(const std::string& name, Transform& t, Vector2 pos, Color color, const char* icon,
                     const char* term, Component& target, const std::string& method) {
    // The pill centres its caption, so the caption is moved to make room for the icon. The icon
    // covers x -196 to -104; a caption 280 wide around 36 covers -104 to 176, starting just where
    // the icon ends.
    GameObject& b = PillButton(name, t, pos, {400, 116}, color, term, kOrder + 2, target, method);
    if (Transform* label = b.transform().Find("Label")) {
        label->localPosition = Vector3(36, 6, 0);
        if (auto* l = label->gameObject().GetComponent<Label>()) l->maxWidth = 280;
    }
    Art(Node("Icon", b.transform(), {-150, 0}), std::string("UI/Settings/") + icon + ".svg", {92, 92},
        kOrder + 4);
    return b;
}

// ------------------------------------------------------------------------------ the settings pop-up
void BuildSettings(GameObject& root) {
    root.name = "Settings";
    auto& rc = root.Add<ReleaseCredits>();
    Transform& t = root.transform();
    // Rows and buttons hang from page, the two close crosses from the root. ReleaseCredits can
    // therefore hide the page while the credits roll and still show a cross.
    GameObject& page = Node("Page", t, {0, 0});
    rc.settings = page;
    Transform& p = page.transform();
    Ribbon(p, "Settings/title", 680);
    rc.settings_exit = CloseCross(t, {420, 700}, rc, "EXIT", kOrder + 6);

    // One class serves three rows, told apart by flags: music sets neither, effects sets SFX and
    // reminders sets notifs.
    auto& music = Switch<MusicSFXonoff>(Row(p, "Music", 500, "icon_music", "Settings/music"), kOrder + 2);
    (void)music;
    auto& effects =
        Switch<MusicSFXonoff>(Row(p, "Effects", 380, "icon_effects", "Settings/effects"), kOrder + 2);
    effects.SFX = true;
    auto& reminders =
        Switch<MusicSFXonoff>(Row(p, "Reminders", 260, "icon_reminders", "Settings/reminders"), kOrder + 2);
    reminders.notifs = true;
    Switch<VibrationBtn>(Row(p, "Vibration", 140, "icon_vibration", "Settings/vibration"), kOrder + 2);

    // The language: its flag and name on a button that steps to the next one.
    Transform& lang = Row(p, "Language", 20, "icon_web", "Settings/language");
    // One click does three things: rc plays the sound, LanguageBtn gets CLICK, and the lambda
    // below shows the note. The caption is moved right for the flag: at its widest it spans -60 to
    // 140, the flag -158 to -62.
    GameObject& lb = PillButton("Button", lang, {230, 0}, {340, 110}, kOrange, "Settings/language_name",
                                kOrder + 2, rc, "PlaySoundLight");
    if (Transform* label = lb.transform().Find("Label")) {
        label->localPosition = Vector3(40, 6, 0);
        if (auto* l = label->gameObject().GetComponent<Label>()) l->maxWidth = 200;
    }
    GameObject& flag = Node("Flag", lb.transform(), {-110, 0});
    Sprite& flagArt = Art(flag, "Onboarding/flag_es.svg", {96, 68}, kOrder + 4);
    auto& language = lb.Add<LanguageBtn>();
    language.svg_renderer = flagArt;
    language.flags = {"Onboarding/flag_es.svg", "Onboarding/flag_en.svg", "Onboarding/flag_pl.svg",
                      "Onboarding/flag_it.svg"};
    lb.GetComponent<Button>()->AddOnClick(language, "CLICK");
    GameObject& note = Node("LanguageNote", p, {0, -56});
    FitTerm(note, "Settings/language_note", 30, kInkSoft, kOrder + 1, false, 820, 44);
    note.SetActive(false);
    // The click handler keeps a Ref instead of a plain reference, so it can tell that the note is
    // gone and do nothing. Once shown, the note is not hidden again by this handler.
    Ref<GameObject> noteRef(note);
    lb.GetComponent<Button>()->AddOnClick([noteRef] {
        if (GameObject* n = noteRef.get()) n->SetActive(true);
    });

    // Graphics quality.
    Transform& quality = Row(p, "Quality", -150, "icon_quality", "Settings/quality");
    GameObject& qb = Node("Button", quality, {230, 0});
    Stretched(qb, "ui/button.svg", {340, 110}, kOrder + 2, kPurple, 55);
    Tap(qb, {340, 110}, kOrder + 6);
    Label& ql = FitTerm(Node("Label", qb.transform(), {0, 6}), "Settings/quality_best", 38, Color::white(),
                        kOrder + 3, true, 300, 60);
    ql.shadowColor = kShadow;
    auto& q = qb.Add<QualityLevel>();
    // QualityLevel gets the LocalizedLabel, not the Label, so what it has in hand is the term. The
    // wording set above is a starting value.
    q.label = *ql.GetComponent<LocalizedLabel>();
    auto& qbutton = qb.Add<Button>();
    // The same purple the drawing was given; another value here would make the button change
    // colour on its own. Pressed is that purple at 80 percent, with alpha kept at 1.
    qbutton.normal = kPurple;
    qbutton.pressed = Color(kPurple.r * 0.8f, kPurple.g * 0.8f, kPurple.b * 0.8f, 1);
    qbutton.AddOnClick(q, "SWAP");

    // Credits and the web page; the account entries; the developer tools when the option is set.
    IconPill("Credits", p, {-215, -300}, kOrange, "icon_credits", "Settings/credits", rc, "CLICK");
    GameObject& web = IconPill("Web", p, {215, -300}, Color::FromHex("#2E8CCC"), "icon_web", "Settings/web",
                               rc, "PlaySoundLight");
    auto& link = web.Add<ClickToWeb>();
    web.GetComponent<Button>()->AddOnClick(link, "CLICKtoWEB");
    // Account and Signup stand on the same spot, (-215, -430), so just one of them may be visible
    // at a time. ReleaseCredits holds both and has to choose.
    rc.btn_TuCuenta = IconPill("Account", p, {-215, -430}, kPurple, "icon_account", "Settings/account", rc,
                               "ActivarUpdate");
    rc.btn_Registrar =
        IconPill("Signup", p, {-215, -430}, kGreen, "icon_signup", "Settings/signup", rc, "ActivarRegistro");
    rc.btn_Desconectar =
        IconPill("Signout", p, {215, -430}, kPink, "icon_signout", "Settings/signout", rc, "Desconectar");
    GameObject& dev = IconPill("Developer", p, {0, -560}, kInkSoft, "icon_developer", "Settings/developer",
                               rc, "Developer");
    // Widens the pill from 400 to 640. Caption and icon are children and would stretch too, so the
    // next lines scale them by 1 / 1.6 = 0.625, which brings them back to their own proportions.
    dev.transform().localScale = Vector3(1.6f, 1, 1);
    if (Transform* label = dev.transform().Find("Label")) label->localScale = Vector3(1 / 1.6f, 1, 1);
    if (Transform* icon = dev.transform().Find("Icon")) icon->localScale = Vector3(1 / 1.6f, 1, 1);
    rc.btn_Developer = dev;
    rc.versioning = Text(Node("Version", p, {0, -680}), "", 32, kInkSoft, kOrder + 1, false);

    // While the credits roll: their own close button.
    rc.credits_exit = CloseCross(t, {420, 820}, rc, "CloseCredits", kOrder + 60);
    rc.credits_exit->name = "CreditsClose";  // its own name: the settings' cross is "Close"
    rc.credits_exit->SetActive(false);
}

// ------------------------------------------------------------------------------ the credits
// A name or licence of the roll that is a term of the tables (the team, "Public domain") is shown in
// the player's language; the others (libraries, licences) are proper names.
Label& CreditText(GameObject& go, const std::string& text, float px, Color c, int order, bool bold) {
    return Localization::Find(text) ? Term(go, text, px, c, order, bold) : Text(go, text, px, c, order, bold);
}

void BuildCredits(GameObject& root) {
    root.name = "ScrollingCredits";
    const int o = kOrder + 40;
    Backdrop("Sky", root.transform(), "UI/Settings/credits_sky.svg", o, Color::white());
    GameObject& roll = Node("Roll", root.transform(), {0, -1100});
    Transform& r = roll.transform();
    float y = 0;
    // Moves a node to the current y and hands it back, so it can wrap the Node call inside a text
    // call. It replaces the {0, 0} given to Node and reads y at that moment, so y has to be
    // lowered before the next line is made, not after.
    auto line = [&](GameObject& go) {
        go.transform().localPosition = Vector3(0, y, 0);
        return &go;
    };
    Art(*line(Node("Logo", r, {0, 0})), "UI/Splash/logo.svg", {600, 260}, o + 1);
    y -= 260;
    Art(*line(Node("Bix", r, {0, 0})), "UI/Splash/bix_splash.svg", {300, 350}, o + 1);
    y -= 300;
    std::string section;
    int n = 0;
    for (const CreditsEntry& e : CreditsList::Load()) {
        // A heading appears when the section differs from the previous entry's, so entries of one
        // section must stand together in the list or the heading repeats. The first heading lands
        // at y -630 and its first name at -720. An entry with a licence then takes 136, one
        // without 86.
        if (e.section != section) {
            section = e.section;
            y -= 70;
            Label& h =
                FitTerm(*line(Node("Heading_" + section, r, {0, 0})), CreditsList::HeadingTerm(section), 52,
                        Color::FromHex("#FFC928"), o + 1, true, 900, 70);
            h.shadowColor = kShadow;
            y -= 90;
        }
        const std::string id = std::to_string(n++);
        Label& name = CreditText(*line(Node("Name" + id, r, {0, 0})), e.name, 44, kCream, o + 1, true);
        FitIn(name, 900, 60);
        y -= 56;
        if (!e.licence.empty()) {
            CreditText(*line(Node("Licence" + id, r, {0, 0})), e.licence, 34, Color::FromHex("#BFD9F2"),
                       o + 1, false);
            y -= 50;
        }
        y -= 30;
    }
    y -= 120;
    Label& thanks = FitTerm(*line(Node("Thanks", r, {0, 0})), "Settings/credits_thanks", 60, Color::white(),
                            o + 1, true, 900, 80);
    thanks.shadowColor = kShadow;
    // The roll rises from under the screen until the thanks stand in the middle, in 50 s.
    auto& rise = roll.Add<TweenPosition>();
    // The start equals the roll's own position, so there is no jump. The thanks sit at y inside
    // the roll, so raising the roll to -y puts them at 0: with y at -5000 the roll stops at 5000.
    // Nothing may lower y between placing the thanks and this line. The time is fixed, so a longer
    // list rolls faster.
    rise.from = Vector3(0, -1100, 0);
    rise.to = Vector3(0, -y, 0);
    rise.duration = 50;
    rise.PlayForward();
}

// ------------------------------------------------------------------------------ sign-up over the menu
void BuildSignup(GameObject& root) {
    root.name = "Registrate";
    auto& closer = root.Add<OverMenuForm>();
    // The form closes through closer's Close and is switched on here, whatever state its builder
    // leaves it in.
    OnboardingScreens::SignupForm(root.transform(), closer, "Close").SetActive(true);
}

// ------------------------------------------------------------------------------ the profile editor
void BuildEditor(GameObject& root) {
    root.name = "UpdateAccount";
    const int o = kOrder + 10;
    // Two components share the work: OverMenuForm on the root closes the whole thing,
    // UpdateAccount on the modal handles the data. The cross is bound to the first, but the second
    // keeps a reference to it.
    auto& closer = root.Add<OverMenuForm>();
    GameObject& modal = Modal("Editor", root.transform(), o, {0, 20}, {980, 1640});
    auto& form = modal.Add<UpdateAccount>();
    Transform& m = modal.transform();
    FitTerm(Node("Title", m, {0, 740}), "Settings/editor_title", 56, kPurple, o + 2, true, 760, 80);
    form.closeBtn = CloseCross(m, {420, 760}, closer, "Close", o + 8);

    // Loading, and a load or save that could not reach the service.
    GameObject& wait = Node("Cargando", m, {0, 80});
    Art(wait, "Onboarding/loading.svg", {140, 140}, o + 3);
    auto& turn = wait.Add<TweenRotation>();
    turn.to = Vector3(0, 0, -360);
    turn.duration = 1.0f;
    turn.style = TweenStyle::Loop;
    turn.PlayForward();
    FitTerm(Node("Text", wait.transform(), {0, -140}), "Settings/editor_loading", 40, kInk, o + 3, true, 800,
            60);
    form.Cargando = wait;
    // Hangs from the modal, not from content, so that the message can show while the fields are
    // hidden. The loading sign is placed outside content for the same use.
    GameObject& error = Node("ServerError", m, {0, -640});
    Art(Node("Icon", error.transform(), {-380, 0}), "UI/Pop/icon_nowifi.svg", {90, 90}, o + 9);
    Label& el = FitTerm(Node("Text", error.transform(), {40, 0}), "Settings/server_error", 32, kPink, o + 9,
                        true, 760, 90);
    (void)el;
    form.server_error = error;

    GameObject& content = Node("Content", m, {0, 0});
    form.content = content;
    Transform& c = content.transform();
    // Name.
    Label& nameCap =
        Term(Node("NameCaption", c, {-380, 660}), "Settings/editor_name", 32, kInkSoft, o + 2, true);
    nameCap.pivot = {0, 0.5f};
    form.name_input = Field("Name", c, {0, 590}, "Welcome/name_placeholder", false, o + 3);
    form.name_input->characterLimit = 14;
    form.name_errorLog = ErrorLine("NameError", c, {0, 510}, o + 3);
    GenderButtons(c, {0, 390}, o, form);
    form.gender_errorLog = ErrorLine("GenderError", c, {0, 320}, o + 3);
    DatePickers(c, {0, 210}, o, form);
    form.date_errorLog = ErrorLine("DateError", c, {0, 80}, o + 3);
    form.pais_label = ChoiceButton("Country", c, {0, -40}, "Welcome/pais", o + 3, form, "OpenPais");
    form.pais_errorLog = ErrorLine("CountryError", c, {0, -110}, o + 3);
    form.job_label = ChoiceButton("Job", c, {0, -210}, "Welcome/profesion", o + 3, form, "OpenJob");
    form.job_errorLog = ErrorLine("JobError", c, {0, -280}, o + 3);
    form.estudios_label =
        ChoiceButton("Studies", c, {0, -380}, "Welcome/estudios", o + 3, form, "OpenEstudios");
    form.estudios_errorLog = ErrorLine("StudiesError", c, {0, -450}, o + 3);
    // This line and the next share one spot, level with the server error as well, so the form
    // should show one of these messages at a time.
    form.save_refused = ErrorLine("Refused", c, {0, -640}, o + 3);
    form.step2_errorLog = ErrorLine("Error", c, {0, -640}, o + 3);
    form.RegisterBtn = PillButton("Save", c, {-210, -545}, {400, 120}, kGreen, "Welcome/guardar", o + 4, form,
                                  "UPDATE_DATA");
    // Stands exactly where the Save button is, so the form can swap one for the other during a
    // save.
    GameObject& saving = Node("Saving", c, {-210, -545});
    Art(saving, "Onboarding/loading.svg", {110, 110}, o + 4);
    form.RegisterLoad = saving;
    PillButton("ChangePass", c, {220, -545}, {420, 120}, kOrange, "Settings/editor_pass", o + 4, form,
               "ChangePassword");
    GameObject& passResult = Node("PassResult", c, {0, -720});
    FitTerm(passResult, "Welcome/mandadasInstrucciones", 30, kInkSoft, o + 3, true, 860, 44);
    form.change_pass_label = *passResult.GetComponent<LocalizedLabel>();
    // Made on the modal at order 450, so the open list covers the fields, which draw lower.
    PickerPanel(m, o + 20, form);
}

// ------------------------------------------------------------------------------ the sign-out warning
// A medium pop-up's own frame, drawn over the layer's smaller one.
void Frame(Transform& t) {
    // At 940 by 1080 it hides the layer's small and medium frames, which draw at 400. Order 419
    // keeps it under the notice's own ribbon and text.
    Sprite& frame = Art(Node("Frame", t, {0, -20}), "UI/Pop/frame_medium.svg", {940, 1080}, kOrder - 1);
    frame.preserveAspect = false;
}

void BuildWarning(GameObject& root) {
    root.name = "RegistroWarning";
    auto& w = root.Add<RegistroWarning>();
    Transform& t = root.transform();
    Frame(t);
    Ribbon(t, "Settings/signout", 480);
    CloseCross(t, {410, 500}, w, "Cancel", kOrder + 6);
    Art(Node("Icon", t, {0, 230}), "UI/Settings/icon_signout.svg", {150, 150}, kOrder + 1);
    FitTerm(Node("Title", t, {0, 100}), "Settings/warning_title", 46, kPink, kOrder + 1, true, 800, 70);
    // The height limit keeps the text off the buttons: its box ends at y -115 and the Register
    // button begins at -140.
    FitTerm(Node("Text", t, {0, -30}), "Settings/warning_text", 36, kInk, kOrder + 1, false, 780, 170);
    PillButton("Register", t, {0, -200}, {620, 120}, kGreen, "Settings/warning_register", kOrder + 2, w,
               "registroNew");
    PillButton("Lose", t, {0, -340}, {620, 110}, kPink, "Settings/warning_lose", kOrder + 2, w, "inicioNew");
}

// ------------------------------------------------------------------------------ rate the app
void BuildRate(GameObject& root) {
    root.name = "RateMindaroo";
    // There is no close cross on this notice; the three answers, all handled by Valorapp, are the
    // ways out it offers.
    auto& v = root.Add<Valorapp>();
    Transform& t = root.transform();
    Frame(t);
    Ribbon(t, "Settings/rate_title", 480);
    Art(Node("Star", t, {0, 210}), "UI/Settings/rate_star.svg", {260, 250}, kOrder + 1);
    FitTerm(Node("Text", t, {0, 10}), "Settings/rate_text", 38, kInk, kOrder + 1, false, 780, 150);
    PillButton("Rate", t, {0, -160}, {560, 120}, kGreen, "Settings/rate_now", kOrder + 2, v, "RATE");
    PillButton("Later", t, {-190, -310}, {340, 110}, kPurple, "Settings/rate_later", kOrder + 2, v, "LATER");
    PillButton("Never", t, {190, -310}, {340, 110}, kGrey, "Settings/rate_never", kOrder + 2, v, "NEVER");
}

// ------------------------------------------------------------------------------ developer tools
void BuildDevTools(GameObject& root) {
    root.name = "DevTools";
    auto& panel = root.Add<DevToolsPanel>();
    Transform& t = root.transform();
    Ribbon(t, "Dev/title", 680);
    CloseCross(t, {420, 700}, panel, "Close", kOrder + 6);
    FitTerm(Node("Note", t, {0, 520}), "Dev/note", 32, kInkSoft, kOrder + 1, false, 820, 90);
    Label& out = Text(Node("Output", t, {0, -560}), "", 30, kInk, kOrder + 1, true);
    FitIn(out, 820, 120);
    panel.output = out;
    auto& login = root.Add<LogScript>();
    auto& create = root.Add<CreateUserScript>();
    auto& update = root.Add<UpdateLogScript>();
    auto& list = root.Add<OptimizeTextList>();
    // The scripts and the panel write to the same label. A new script has to be added to this list
    // as well as to the table below, or it has no output.
    for (DevAccountScript* script : std::initializer_list<DevAccountScript*>{&login, &create, &update, &list})
        script->output = out;
    struct Tool {
        const char* name;
        const char* term;
        Component* target;
        const char* method;
        const char* tint;
    };
    const Tool tools[] = {
        {"TestLogin", "Dev/test_login", &login, "Run", "#2E8CCC"},
        {"TestAccount", "Dev/test_account", &create, "Run", "#2E8CCC"},
        {"TestUpdate", "Dev/test_update", &update, "Run", "#2E8CCC"},
        {"PrintList", "Dev/print_list", &list, "Run", "#8E5BD9"},
        {"AddExp", "Dev/exp_add", &panel, "AddExp", "#4CC35A"},
        {"ResetExp", "Dev/exp_reset", &panel, "ResetExp", "#FF5C8A"},
        {"FrameReport", "Dev/frame_report", &panel, "FrameReport", "#FF8A1F"},
        {"LoadTest", "Dev/load_test", &panel, "LoadTest", "#FF8A1F"},
    };
    // Fills two columns row by row. Tool 5 goes right, at x 215, and to row 2, at y 360 - 380 =
    // -20. The division i / 2 must stay in whole numbers, before the cast, or the right column
    // would sit half a row lower. Eight tools end at y -280 and the output box begins at -500, so
    // one more row fits.
    for (size_t i = 0; i < std::size(tools); ++i) {
        const Tool& tool = tools[i];
        const float x = i % 2 == 0 ? -215.0f : 215.0f;
        const float y = 360.0f - 190.0f * static_cast<float>(i / 2);
        PillButton(tool.name, t, {x, y}, {400, 140}, Color::FromHex(tool.tint), tool.term, kOrder + 2,
                   *tool.target, tool.method);
    }
}

}  // namespace

// The confirmation of a registered player's sign-out, on the pop-up layer's small frame.
void SettingsScreens::SignOutPanel(Transform& panel, int order, Component& layer) {
    // Confirm goes to the SignOut added here, Cancel to the layer, which must therefore have a
    // ClosePop method. No cross is made, since PopLayer has already given the panel one.
    auto& s = panel.gameObject().Add<SignOut>();
    FitTerm(Node("Title", panel, {0, 210}), "Settings/signout_title", 50, kPurple, order, true, 720, 70);
    FitTerm(Node("Text", panel, {0, 60}), "Settings/signout_text", 34, kInk, order, false, 720, 160);
    PillButton("Confirm", panel, {-180, -170}, {320, 110}, kPink, "Settings/signout_yes", order + 1, s,
               "Click");
    PillButton("Cancel", panel, {180, -170}, {320, 110}, kGrey, "Settings/cancel", order + 1, layer,
               "ClosePop");
}

BIX_REGISTER_PREFAB(ReleaseCredits::kCreditsPrefab, BuildCredits);
// This name and the rating notice's are plain strings, so code that opens them must spell them the
// same way. The other five come from constants in ReleaseCredits.
BIX_REGISTER_PREFAB("Settings", BuildSettings);
BIX_REGISTER_PREFAB(ReleaseCredits::kSignupPrefab, BuildSignup);
BIX_REGISTER_PREFAB(ReleaseCredits::kEditorPrefab, BuildEditor);
BIX_REGISTER_PREFAB(ReleaseCredits::kWarningPrefab, BuildWarning);
BIX_REGISTER_PREFAB("Notifs/RateMindaroo", BuildRate);
BIX_REGISTER_PREFAB(ReleaseCredits::kDeveloperPrefab, BuildDevTools);

}  // namespace bix
