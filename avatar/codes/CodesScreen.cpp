/*
 * Runs the promo code pop from typing to reward. ApplyCode sends the cleaned code to the backend,
 * and the reply comes back through the event subscribed in Awake to Answer, which either shows an
 * error or updates the profile and stores the cards. OpenPresent then starts the Pages routine,
 * which fills the slots page by page through ShowCard and turns owned items with FlipCards. Leave
 * works only after Pages has ended, and flags such as comprobandoCodigo, opened_ and left_ keep
 * each stage from running twice.
 */
#include "avatar/codes/CodesScreen.h"

#include "core/backend/PlayFabController.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenScale.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Play(const char* path) {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(std::string(path), 1);
}
// The backend component sits on the same object as the profile, so without a profile there is no
// backend either.
PlayFabController* Backend() {
    Bix* b = Bix::_bix.get();
    return b ? b->gameObject().GetComponent<PlayFabController>() : nullptr;
}
}  // namespace

const MethodTable& CodesScreen::Methods() const {
    static const auto table = MethodTable::Of<CodesScreen>({
        {"ApplyCode", &CodesScreen::ApplyCode},
        {"OpenPresent", &CodesScreen::OpenPresent},
        {"Leave", &CodesScreen::Leave},
        {"Close", &CodesScreen::Close},
        {"FlipCards", &CodesScreen::FlipCards},
    });
    return table;
}

// Returns false with nothing opened when the pop layer or the prefab is absent. popup_block is set
// only once the instance exists, so a failed open does not leave it set.
bool CodesScreen::Open() {
    pop* layer = pop::_pop.get();
    if (!layer || !Prefabs::Exists(kPrefab)) return false;
    GameObject* instance = Prefabs::Instantiate(kPrefab, &layer->transform());
    if (!instance) return false;
    if (Bix::_bix) Bix::_bix->popup_block = 1;
    layer->Adopt(*instance);
    layer->OpenPop(*instance, 0);
    return true;
}

void CodesScreen::Awake() {
    // The callback captures this, so the handle is kept in answer_ for as long as the screen lives
    // and is replaced in OnDestroy.
    answer_ = PlayFabController::OnCodigoCanjeado.Subscribe(
        [this](bool exito, std::string msg, CodeGrant grant) { Answer(exito, msg, grant); });
    Show(checking, false);
    Show(codeError, false);
    Show(reveal, false);
}

void CodesScreen::OnDestroy() {
    answer_ = {};
}

void CodesScreen::ApplyCode() {
    if (comprobandoCodigo || !input_code) return;
    const std::string code = CodesRules::Clean(input_code->value());
    // Input of nothing but blanks ends here, before any state changes, so an error already on show
    // stays.
    if (code.empty()) return;
    Show(codeError, false);
    PlayFabController* pf = Backend();
    Bix* b = Bix::_bix.get();
    // Set before the login check, because Answer drops any reply that arrives while no check is
    // running, including the direct call just below.
    comprobandoCodigo = true;
    if (!pf || !b) {
        Answer(false, PlayFabController::kNoLogin, CodeGrant{});
        return;
    }
    Show(checking, true);
    // An empty setting falls back to the built-in partner code, since IsPartner would match
    // nothing against an empty one.
    std::string partner = Settings::Get(CodesRules::kPartnerSetting);
    if (partner.empty()) partner = std::string(CodesRules::kPartnerDefault);
    // The partner code is redeemed by player id alone; any other code is sent along with the id.
    if (CodesRules::IsPartner(code, partner))
        pf->CanjeaCodigoVelto(b->get_id());
    else
        pf->RegistraCodigoProducto(code, b->get_id());
}

// Clearing comprobandoCodigo first lets the player try again after an error and makes a second
// reply to the same check fall through.
void CodesScreen::Answer(bool exito, const std::string& msg, const CodeGrant& grant) {
    if (!comprobandoCodigo) return;  // an answer for no check of this screen
    comprobandoCodigo = false;
    Show(checking, false);
    if (!exito) {
        if (Label* l = error_txt.get())
            l->set_text(
                Localization::Get(msg == PlayFabController::kNoLogin ? "Codes/no_login" : "Codes/error"));
        Show(codeError, true);
        if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(7);
        return;
    }
    // The services hold the rewards already; the profile follows what they granted.
    if (Bix* b = Bix::_bix.get()) {
        if (int z = grant.TotalZanuis(); z > 0) b->add_zanuis(z);
        // Only items with pagado 0 are new to the player; the others were owned already and paid
        // out zanuis instead.
        for (const CodeGrant::Item& i : grant.items)
            if (i.pagado == 0) b->OwnGrantedItem(i.tipo, i.idx);
        b->AddGrantedShield(static_cast<float>(grant.escudo));
        MenuFeedback::Event("Registro_codigo", {{"Usuario", std::to_string(b->get_id())}});
    }
    // Stored here for Pages, which reads them once the present is opened. The slots stay hidden
    // until then.
    cards_ = CodesRules::Cards(grant);
    Show(entry, false);
    Show(reveal, true);
    Show(gift_closed, true);
    Show(gift_open, false);
    Show(hint, true);
    Show(confeti, false);
    Show(done, false);
    for (CodeCardSlot& s : slots) Show(s.root, false);
}

void CodesScreen::OpenPresent() {
    // A second tap must not start another Pages routine over the same slots.
    if (opened_) return;
    opened_ = true;
    Show(gift_closed, false);
    Show(gift_open, true);
    Show(hint, false);
    Show(confeti, true);
    Play("audio/beans/gift.ogg");
    StartCoroutine(Pages());
}

// Fills one slot. onPage is the number of cards on this page and i the card's place among them,
// which together decide its position.
void CodesScreen::ShowCard(CodeCardSlot& slot, const CodesRules::Card& card, int onPage, int i) {
    using K = CodesRules::Card::Kind;
    // Shown first: a rig draws the look it is given only while it is in the scene.
    if (GameObject* r = slot.root.get()) {
        // A single card sits in the centre and a pair uses positions2; otherwise cards stand 290
        // apart around the middle one, so three land at -290, 0 and 290.
        const float x = onPage == 1   ? 0.0f
                        : onPage == 2 ? positions2[static_cast<size_t>(i)][0]
                                      : (i - 1) * 290.0f;
        r->transform().localPosition = Vector3(x, 0, 0);
        r->SetActive(true);
    }
    Show(slot.itemFace, card.kind == K::Costume || card.kind == K::Island || card.kind == K::Item);
    Show(slot.zanuisFace, card.kind == K::Zanuis);
    Show(slot.shieldFace, card.kind == K::Shield);
    // An owned item gets its amount now, while its item face is showing, so FlipCards only has to
    // swap the faces.
    if (card.kind == K::Zanuis || card.flip)
        if (Label* l = slot.zanuis.get()) l->set_text("+" + std::to_string(card.zanuis));
    if (card.kind == K::Shield)
        if (Label* l = slot.shield.get()) l->set_text(CodesRules::ShieldLabel(card.seconds));
    // An island is drawn as a sprite and other items on the rig, so just one of the two is active.
    const bool isle = card.avatarType == AvatarCategory::kIsland;
    if (Sprite* s = slot.island.get()) {
        s->gameObject().SetActive(isle);
        if (isle) s->set_path(AvatarCategory::IslandArt(card.idx));
    }
    if (LookRig* rig = slot.rig.get()) rig->gameObject().SetActive(!isle);
    // Zanuis and shield cards keep avatarType -1 and skip the name and the rig.
    if (card.avatarType >= 0) {
        if (Label* l = slot.itemName.get())
            l->set_text(Localization::Get("Avatar/" + std::to_string(card.avatarType)));
        if (LookRig* rig = slot.rig.get(); rig && !isle) {
            // Starts from the look the rig already wears and replaces one piece. For types 3 and 5
            // the costume is cleared too, so the look does not keep it beside the new piece.
            AvatarLook look = rig->Look();
            look.Set(card.avatarType, card.idx);
            if (card.avatarType == 3 || card.avatarType == 5) look.av_costume = -1;
            rig->SetLook(look);
            rig->Swag();
        }
    }
    slot.flip = card.flip;
    // Plays the entrance again, which a reused slot needs after Pages ran it in reverse.
    if (TweenScale* t = slot.appear.get()) t->Restart();
    Play("audio/beans/card.ogg");
}

void CodesScreen::FlipCards() {
    // Owned items on the page turn into what they paid.
    for (CodeCardSlot& s : slots) {
        // Unused or hidden slots are passed over, and clearing flip means a second call leaves a
        // turned card alone.
        if (!s.flip || !s.root || !s.root->activeSelf()) continue;
        s.flip = false;
        Show(s.itemFace, false);
        Show(s.zanuisFace, true);
        Play("audio/beans/flip.ogg");
    }
}

// Shows the cards in pages as large as the slot list: seven cards in three slots make pages of 3,
// 3 and 1. Each page waits a second, then brings its cards in 0.7 seconds apart.
Routine CodesScreen::Pages() {
    const int total = static_cast<int>(cards_.size());
    for (int first = 0; first < total;) {
        const int n = CodesRules::PageSize(total, first, static_cast<int>(slots.size()));
        // Every slot is reset, not just the ones about to be used, since the last page may hold
        // fewer cards than the one before.
        for (CodeCardSlot& s : slots) {
            Show(s.root, false);
            s.flip = false;
        }
        co_await WaitForSeconds{1};
        bool flips = false;
        for (int i = 0; i < n; ++i) {
            ShowCard(slots[static_cast<size_t>(i)], cards_[static_cast<size_t>(first + i)], n, i);
            flips = flips || cards_[static_cast<size_t>(first + i)].flip;
            co_await WaitForSeconds{0.7f};
        }
        if (flips) {
            // Gives the player time to see the owned items before they turn into zanuis.
            co_await WaitForSeconds{2.3f};
            FlipCards();
        }
        first += n;
        // The last page leaves here, before the cards are played out, so it stays on screen behind
        // the done button.
        if (first >= total) break;
        co_await WaitForSeconds{2};
        for (CodeCardSlot& s : slots) {
            if (TweenScale* t = s.appear.get()) t->PlayReverse();
            co_await WaitForSeconds{0.5f};
        }
    }
    // Reached at once when the grant made no cards, so the player can still leave.
    canGo = true;
    Show(done, true);
}

void CodesScreen::Leave() {
    // Once: the old screen asked for the boot scene on every frame the pointer was held.
    if (!canGo || left_) return;
    left_ = true;
    // The pop is closed before the boot scene is loaded.
    if (pop::_pop) pop::_pop->ClosePop();
    SceneManager::LoadScene(kBootScene);
}

void CodesScreen::Close() {
    // Ignored while a reply is awaited and once the reveal is up; from then on Leave is the way
    // out. After a failed code it works again.
    if (comprobandoCodigo || (reveal && reveal->activeSelf())) return;
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
