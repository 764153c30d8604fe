/*
 * Runs one button of the menu's dock: its lock, its badge, its selected look and the move to its
 * page. A tap enters at OnPointerClick, which sends an unlocked button through MenuChange to
 * IniMenuChange, where the strip slides, the other buttons are deselected and MenuController
 * learns the new page. LockReCheck repeats itself until the player's level opens the button, and
 * then starts the events check if the button has one. `Bix::popup_block` above 0 stops taps, and
 * MenuController's current page tells a change of page from a repeated tap.
 */
#include "home/menu/BottomButts.h"

#include "core/backend/CommaReply.h"
#include "core/backend/DataService.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/ui/LockEXPnotif.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "home/menu/GameOfTheDayButton.h"
#include "home/menu/MenuController.h"
#include "home/menu/MenuRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
bool Tutorial() {
    return Bix::_bix && Bix::_bix->tuto;
}
int Lock() {
    return Bix::_bix ? Bix::_bix->popup_block : 0;
}

// The drawing order of a square and of the shading drawn just below it.
void Order(Sprite& square, int order) {
    square.sortingOrder = order;
    // Only the first child is taken as the shading; a square at order 5 puts it at 4.
    if (square.transform().childCount() > 0)
        if (auto* under = square.transform().GetChild(0)->gameObject().GetComponent<Sprite>())
            under->sortingOrder = order - 1;
}
}  // namespace

const MethodTable& BottomButts::Methods() const {
    static const auto table = MethodTable::Of<BottomButts>({
        {"MenuChange", &BottomButts::MenuChange},
        {"IniMenuChange", &BottomButts::IniMenuChange},
        {"LockReCheck", &BottomButts::LockReCheck},
        {"ChekEvents", &BottomButts::ChekEvents},
        {"ChangeBGdelay", &BottomButts::ChangeBGdelay},
        {"ChangeBGColor", &BottomButts::ChangeBGColor},
        {"DelayedBGchange", &BottomButts::DelayedBGchange},
        {"ActivaCollidersMenu", &BottomButts::ActivaCollidersMenu},
    });
    return table;
}

void BottomButts::Start() {
    if (idx == MenuRules::kHome) Invoke("ChangeBGdelay", 0.05f);
    if (push_svg) push_svg->SetActive(!btn_push.empty() && Prefs::GetString(PushKey(idx)) != btn_push);
    // Has to follow the badge line: a locked button hides its badge, which the line above would
    // otherwise show again.
    LockReCheck();
}

void BottomButts::LockReCheck() {
    const int level = Bix::_bix ? Bix::_bix->get_level() : 0;
    // With `lvl_unlock` 5, level 4 keeps the button locked and looks again in half a second, while
    // level 5 opens it. A button without a lock picture is open at any level. Setting `lvl_unlock`
    // to 0 keeps it open in later checks, and this branch schedules no further one.
    if (!lock_svg || level >= lvl_unlock) {
        locked = false;
        lvl_unlock = 0;
        SetActive(lock_svg, false);
        // Once per scene: at start, or the moment the level opens the button.
        if (events && !Tutorial() && !eventsChecked_) {
            eventsChecked_ = true;
            StartCoroutine(ChekEvents());
        }
        return;
    }
    locked = true;
    SetActive(lock_svg, true);
    SetActive(push_svg, false);
    Invoke("LockReCheck", 0.5f);
}

Routine BottomButts::ChekEvents() {
    const HttpFields fields{{"id", std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1)}};
    const std::string text = co_await DataService::Post("/Events/check", fields, *this);
    Log("Consulta de si hay torneos " + text);
    const MenuRules::EventsCheck check = MenuRules::ReadEventsCheck(text);
    if (check.badge) SetActive(push_svg, true);
    // The badge does not depend on the game: it is already lit when the reply names no game, or
    // when the profile or the card is absent. The profile is tested again because it may have gone
    // during the wait.
    if (!check.gameId || !Bix::_bix || !btnJuegoDia) co_return;
    if (const BixGame* g = GamesCatalogue::Find(Bix::_bix->tha_games, *check.gameId))
        btnJuegoDia->Fill(g->mini_thumbnail,
                          Localization::Get("Eventos/title_" + std::to_string(*check.gameId)), g->id);
}

void BottomButts::ChangeBGdelay() {
    // The home colour at start is for the home page; a start that slid on to another page keeps its own.
    if (MenuController::_menu && MenuController::_menu->get_curr() != idx) return;
    ChangeBGColor();
}
void BottomButts::ChangeBGColor() {
    MenuFeedback::CameraTo(bg_col);
}
void BottomButts::DelayedBGchange() {
    Invoke("ChangeBGColor", 0.05f);
}
void BottomButts::ActivaCollidersMenu() {
    if (Bix::_bix) Bix::_bix->ActivarCollidersMenuInferior();
}

void BottomButts::Select(bool on, const Color& squareColor) {
    if (own_scale) own_scale->Play(on);
    if (btn_tween_scale) btn_tween_scale->Play(on);
    if (btn_tween_pos) btn_tween_pos->Play(on);
    if (Square) {
        Square->color = squareColor;
        Order(*Square, on ? kOrderSelected : kOrderOthers);
    }
    if (ico) ico->set_path(on ? ico_on : ico_off);
}

void BottomButts::IniMenuChange() {
    if (TweenPosition* strip = tween_pos.get()) {
        // Starting from the present position lets a slide be interrupted without a jump: a strip
        // caught at 300 on its way to 600 leaves from 300 for the new target.
        strip->from = strip->value();
        strip->to = Camera_focus;
        strip->ResetToBeginning();
        strip->PlayForward();
    }
    ChangeBGColor();
    if (GameObject* home = Home.get())
        if (auto* t = home->GetComponent<TweenPosition>()) t->PlayReverse();
    Select(true, select_color);
    // `others` must not contain this button, or this loop would undo the selection made just
    // above.
    for (auto& o : others)
        if (BottomButts* b = o.get()) b->Select(false, band_color);
    MenuController* menu = MenuController::_menu.get();
    if (menu) {
        menu->Activator(idx);
        // MenuChange compares `idx` with this value, so from here on another tap counts as a tap
        // on the current page.
        menu->set_curr(idx);
    }
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) {
        if (idx == MenuRules::kStats)
            ui->this_tween->PlayReverse();
        else
            ui->this_tween->PlayForward();
    }
    if (menu && menu->botUI_tween) menu->botUI_tween->PlayReverse();
    if (idx == MenuRules::kStats) ChangeBGColor();
    if (!btn_push.empty() && push_svg) {
        // Start compares the stored text with `btn_push`, so the badge returns at a later start
        // only if that text differs.
        Prefs::SetString(PushKey(idx), btn_push);
        push_svg->SetActive(false);
    }
    Invoke("ActivaCollidersMenu", 2.0f);
}

void BottomButts::MenuChange() {
    MenuController* menu = MenuController::_menu.get();
    // With no menu the page is -1, which differs from a real page index, so the change goes ahead.
    const int curr = menu ? menu->get_curr() : -1;
    if (Lock() <= 0 && idx != curr) {
        MenuFeedback::Effect(0);
        IniMenuChange();
        // The first move to a page with events also opens an information panel; the stored flag
        // keeps it from opening again.
        if (events && Prefs::GetInt("InfoEvents") != 1) {
            Prefs::SetInt("InfoEvents", 1);
            if (pop::_pop) pop::_pop->OpenPop_med(7);
        }
        return;
    }
    // A tap on the page already shown does nothing, except on the games page, which is activated
    // again.
    if (menu && curr == MenuRules::kGames) menu->ReActivator(MenuRules::kGames);
}

void BottomButts::OnPointerClick(const PointerEvent&) {
    // Comes before the lock test so that the tutorial's shop tap can close the pop-up even while
    // `popup_block` is above 0.
    if (Tutorial() && gameObject().name == "Shop_square" && pop::_pop) pop::_pop->ClosePop();
    if (Lock() > 0) return;
    if (!locked) {
        // Also clears a badge lit by ChekEvents, which IniMenuChange leaves alone when `btn_push`
        // is empty.
        SetActive(push_svg, false);
        MenuChange();
        const std::string page = MenuRules::PageName(idx);
        // Pages named "null" are not reported; for the others the events go out even if the tap
        // did not change the page.
        if (page != "null") {
            MenuFeedback::Event("Menu", {{"Pantalla", page}, {"Acceso_desde", "Dock"}});
            MenuFeedback::StandardEvent("select_content", {{"content_type", "Pantalla"}, {"item_id", page}});
        }
        return;
    }
    // A locked button leads back to the home page with the rankings closed, then tells the player
    // the level it needs. `lvl_unlock` still holds that level, as only opening the button sets it
    // to 0.
    if (MenuController* menu = MenuController::_menu.get()) menu->GoHome();
    if (auto& out = ScreenHooks::Get().homeRankingsOut) out();
    LockEXPnotif::Open(Localization::Get(lock_title), lvl_unlock);
}

}  // namespace bix
