/*
 * Draws the event cards and carries out what their buttons ask of the service. The base card shows
 * an event, counts its time down, takes the player's entry and starts the game; the tournament
 * card adds a ranking and the challenge card adds stars, each loaded when the card is first
 * enabled. The ended card reads or works out a result, shows the prize and closes the
 * participation. Requests are coroutines that resume after co_await, so joining_, asked_ and busy_
 * keep a second join, load or collection from starting meanwhile. Tiers and stars come from
 * EventRules, parsed replies from EventReplies.
 */
#include "home/events/EventCards.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/Screenshake.h"
#include "core/ui/TopUI.h"
#include "game/catalogue/RankingTable.h"
#include "game/catalogue/Ranking_persona.h"
#include "home/events/EventsController.h"
#include "home/menu/MenuController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Text(const Ref<Label>& l, const std::string& t) {
    if (Label* x = l.get()) x->set_text(t);
}
std::string PlayerId() {
    return std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
}
const BixGame* FindGame(int id) {
    // Can be null, and callers then skip the icon, the title or the camera colour.
    return Bix::_bix ? GamesCatalogue::Find(Bix::_bix->tha_games, id) : nullptr;
}
// The band's name in the player's language ("GOLD" is the band's key).
std::string BandText(const EventRules::Band& band) {
    const std::string key = band.label;
    if (key == "GOLD") return Localization::Get("Eventos/banda_oro");
    if (key == "SILVER") return Localization::Get("Eventos/banda_plata");
    if (key == "BRONZE") return Localization::Get("Eventos/banda_bronce");
    if (key == "WOOD") return Localization::Get("Eventos/banda_madera");
    return "";
}
// The page around a card, so a card that changes height lets the list lay out again.
void RelayoutPage(Component& card) {
    // Climbs from the card's parent and stops at the first ancestor holding an EventsController;
    // for a card outside such a page nothing happens.
    for (Transform* t = card.transform().parent(); t; t = t->parent())
        if (auto* page = t->gameObject().GetComponent<EventsController>()) {
            page->Relayout();
            return;
        }
}

}  // namespace

// ------------------------------------------------------------------------------------ event card

const MethodTable& EventCardClass::Methods() const {
    static const auto table = MethodTable::Of<EventCardClass>({
        {"Unirse", &EventCardClass::Unirse},
        {"Play", &EventCardClass::Play},
        {"ViewMore", &EventCardClass::ViewMore},
        {"IrShop", &EventCardClass::IrShop},
    });
    return table;
}

// Puts the card in its not-yet-joined state from infoEvento. Joined() changes the buttons
// afterwards, so it must be called after Set, not before.
void EventCardClass::Set() {
    if (!infoEvento) return;
    const EventClass& e = *infoEvento;
    Text(txt_obj, e.tipo == 1 && e.obj > 0 ? std::to_string(e.obj) : "0");
    for (auto& s : L_Squares)
        if (Sprite* sq = s.get()) sq->color = L_ColoresSquares[0];
    // The sign is dropped because the thumbnail lookup, the text terms and the "gameID" key all
    // use the positive number.
    idJuego = std::abs(e.idJuego);
    Text(txt_zanuis, std::to_string(e.p4));
    Text(txt_exp, std::to_string(e.exp4));
    Text(txt_coste, "-" + std::to_string(e.inscripcion));
    // The countdown runs on this copy; SyncTime refreshes both it and infoEvento->fin.
    remeaning = e.fin;
    Text(txt_fin, EventRules::Countdown(remeaning));
    Text(txt_intentos, std::to_string(e.intentos));
    if (const BixGame* g = FindGame(idJuego)) {
        if (Sprite* s = ico.get()) s->set_path(g->mini_thumbnail);
        Text(txt_Titulo, Localization::Get("Eventos/title_" + std::to_string(idJuego)));
    }
    Text(txt_explicacion, Localization::Get("Eventos/Desc_" + std::to_string(idJuego)));
    Show(btn_Unirse, true);
    Show(btn_Play, false);
    Show(btn_Joining, false);
    if (Label* x = txt_error.get()) x->gameObject().SetActive(false);
    contar = true;
}

void EventCardClass::Joined() {
    Show(btn_Unirse, false);
    Show(btn_Play, true);
    if (TapArea* a = btn_SeeMore.get()) a->set_enabled(true);
    if (infoEvento) Text(txt_intentos, std::to_string(infoEvento->intentos));
}

void EventCardClass::Update() {
    if (!contar) return;
    remeaning -= Time::deltaTime();
    Text(txt_fin, EventRules::Countdown(remeaning));
    // With contar false the next Update returns at the top. Both buttons go, and Unirse and Play
    // refuse on the same remeaning test if they are called anyway.
    if (remeaning <= 0) {
        contar = false;
        Show(btn_Play, false);
        Show(btn_Unirse, false);
    }
}

void EventCardClass::Unirse() {
    // joining_ refuses a second tap while the first request is out, which would otherwise post the
    // fee twice.
    if (!infoEvento || joining_ || remeaning <= 0) return;
    Bix* b = Bix::_bix.get();
    // A balance equal to the fee is enough: with a fee of 50, 50 joins, while 49 shakes the screen
    // and goes to the shop half a second later.
    if (!b || b->get_zanuis() < infoEvento->inscripcion) {
        if (Screenshake::_screenshake) Screenshake::_screenshake->Set();
        MenuFeedback::Effect(kLockedEffect);
        Invoke("IrShop", 0.5f);
        return;
    }
    joining_ = true;
    Show(btn_Unirse, false);
    Show(btn_Joining, true);
    if (Label* x = txt_error.get()) x->gameObject().SetActive(false);
    StartCoroutine(SingUp());
}

Routine EventCardClass::SingUp() {
    // A copy, so that the fee taken from the balance after the wait is the one that was posted,
    // even if infoEvento changes meanwhile.
    const EventClass e = *infoEvento;
    const HttpFields form1{{"id", PlayerId()},
                           {"evento", std::to_string(e.id)},
                           {"tipo", std::to_string(e.tipo)},
                           {"zanuis", std::to_string(e.inscripcion)}};
    const std::string reply = co_await DataService::Post("/Events/singup", form1, *this);
    // Cleared before the reply is judged, so a refused entry can be tried again.
    joining_ = false;
    Show(btn_Joining, false);
    if (reply != "correcto") {
        // Not taken (no answer, the event closed, already joined elsewhere): no fee leaves the balance.
        LogError("Error en el servidor al unirse al evento: " + reply);
        // The event may have run out during the wait, and Update stops once it has hidden the
        // buttons, so the join button comes back only with time left.
        Show(btn_Unirse, remeaning > 0);
        if (Label* x = txt_error.get()) {
            x->set_text(Localization::Get("Eventos/error_unirse"));
            x->gameObject().SetActive(true);
        }
        MenuFeedback::Effect(kErrorEffect);
        co_return;
    }
    MenuFeedback::Event("Eventos", {{"Event", "Unirse"}, {"Evento", std::to_string(e.id)}});
    if (Bix* b = Bix::_bix.get()) b->add_zanuis(-e.inscripcion);  // the service charged it already
    if (Logros* l = Logros::_o.get()) l->add_interacciones(18, 1);
    if (TopUI* ui = TopUI::_ui.get()) ui->UpdateUI();
    MenuFeedback::Effect(kJoinedEffect);
    Joined();
    // The details open as if tapped, with the prize table and the standing.
    if (!details || !details->activeSelf()) ViewMore();
}

void EventCardClass::IrShop() {
    if (MenuController* m = MenuController::_menu.get()) m->GoShop();
}

void EventCardClass::Play() {
    if (!infoEvento || remeaning <= 0) return;
    const EventClass& e = *infoEvento;
    if (e.intentos <= 0) {
        // No attempt left: nothing is spent, nothing stored, the game is not loaded.
        if (Screenshake::_screenshake) Screenshake::_screenshake->Set();
        MenuFeedback::Effect(kLockedEffect);
        return;
    }
    // An event's game spends the event's attempts, never a life or the shield.
    Prefs::SetInt("gameID", idJuego);
    // Prefs carry the event over to the game scene, so these keys must be written before LoadScene
    // below.
    Prefs::SetInt("idToreno", e.id);
    Prefs::SetInt("tipo", e.tipo);
    // With 3 attempts the game receives 2, while the card's own infoEvento keeps 3.
    Prefs::SetInt("intentos", e.intentos - 1);
    Prefs::SetString("acumulado", e.acumulado ? "True" : "False");
    Prefs::SetFloat("trestante", std::max(0.0f, remeaning));
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) {
        ui->this_tween->transform().localPosition = ui->this_tween->from;
        ui->this_tween->ResetToBeginning();
    }
    if (const BixGame* g = FindGame(idJuego)) MenuFeedback::CameraTo(g->BG_color);
    MenuFeedback::Event("Eventos", {{"Event", "Jugar"}, {"Evento", std::to_string(e.id)}});
    SceneManager::LoadScene(kEventGameScene);
}

void EventCardClass::ViewMore() {
    GameObject* d = details.get();
    if (!d) return;
    // This is a toggle, which is why SingUp calls it only when the details are closed; a call on
    // open details would shut them.
    const bool open = !d->activeSelf();
    d->SetActive(open);
    if (GameObject* a = arrowSeeMore.get()) {
        // Negating y turns the arrow over on each toggle, 1 to -1 and back, so it stays in step
        // with the details as long as both change here.
        Vector3 s = a->transform().localScale;
        a->transform().localScale = Vector3(s.x, -s.y, 1);
    }
    MenuFeedback::Effect(kOpenEffect);
    Relayout();
}

void EventCardClass::Relayout() {
    RelayoutPage(*this);
}

void EventCardClass::OnApplicationPause(bool paused) {
    if (paused || !infoEvento) return;
    // Back in the app, the count stops until the service says how much time is left, because the
    // time spent away may be missing from remeaning.
    contar = false;
    StartCoroutine(SyncTime());
}

Routine EventCardClass::SyncTime() {
    const HttpFields form2{{"evento", std::to_string(infoEvento->id)},
                           {"tipo", std::to_string(infoEvento->tipo)}};
    const std::string reply = co_await DataService::Post("/Events/time", form2, *this);
    if (auto left = EventReplies::SecondsLeft(reply)) {
        // A value of zero or less needs no case of its own: the next Update sees it and hides the
        // buttons.
        infoEvento->fin = *left;
        remeaning = *left;
    }
    // A failed request keeps the card's own count going rather than freezing it.
    contar = true;
}

void EventCardClass::FillPrizeTable() {
    if (!infoEvento) return;
    const EventClass& e = *infoEvento;
    const int p[4] = {e.p1, e.p2, e.p3, e.p4}, x[4] = {e.exp1, e.exp2, e.exp3, e.exp4};
    // Each label list is checked on its own, so a card with fewer than four labels in one still
    // fills the other.
    for (size_t i = 0; i < 4; ++i) {
        if (i < L_ZanuisRangos.size()) Text(L_ZanuisRangos[i], std::to_string(p[i]));
        if (i < L_ExpRangos.size()) Text(L_ExpRangos[i], std::to_string(x[i]));
    }
}

void EventCardClass::Light(int square) {
    // Square -1 matches no index and so turns all the squares off, which is how a player without a
    // tier is shown. The palette needs two entries, unlit at 0 and lit at 1.
    for (size_t i = 0; i < L_Squares.size(); ++i)
        if (Sprite* s = L_Squares[i].get())
            s->color = L_ColoresSquares[static_cast<int>(i) == square ? 1 : 0];
}

// ------------------------------------------------------------------------------- tournament card

void TorenoCard::OnEnable() {
    // asked_ lets one load through, so enabling the card again keeps the rows already built.
    if (!infoEvento || asked_) return;
    asked_ = true;
    for (auto& r : L_Clones)
        if (Ranking_persona* row = r.get()) World::Get().Destroy(row->gameObject());
    L_Clones.clear();
    // -1 means the player has no row; otherwise this is an index into L_Clones, and it must follow
    // any reordering of that list.
    iUser = -1;
    FillPrizeTable();
    Text(txt_objRank, infoEvento->obj >= 1 ? "1" : "0");
    Text(txt_rankState, Localization::Get("Eventos/cargando"));
    StartCoroutine(Ranking());
}

Routine TorenoCard::Ranking() {
    const int evento = infoEvento->id;
    const HttpFields form3{{"id", PlayerId()}, {"evento", std::to_string(evento)}, {"tipo", "1"}};
    const std::string reply = co_await DataService::Post("/Events/trank", form3, *this);
    auto rows = EventReplies::Ranking(reply);
    // No value means the reply could not be read as a ranking; an empty list is a valid ranking
    // with nobody in it and goes on below.
    if (!rows) {
        // No list, or one that does not read: no rows, nothing lit, nothing reported.
        if (!EventReplies::Failed(reply)) LogError("Error en la clasificación del evento: " + reply);
        Text(txt_rankState,
             Localization::Get(EventReplies::Failed(reply) && reply.empty() ? "Eventos/sin_ranking"
                                                                            : "Eventos/error_ranking"));
        co_return;
    }
    if (Label* l = txt_rankState.get()) l->gameObject().SetActive(rows->empty());
    Text(txt_rankState, Localization::Get("Eventos/sin_ranking"));
    const int me = Bix::_bix ? Bix::_bix->get_id() : -1;
    Transform* parent = grid ? &grid->transform() : &transform();
    for (size_t j = 0; j < rows->size(); ++j) {
        const EventRankRow& r = (*rows)[j];
        GameObject* go = Prefabs::Instantiate(kRowPrefab, parent);
        // Stopping instead of skipping keeps row j at L_Clones[j], so iUser, taken from j, is
        // valid for both the reply's rows and the clones until the reordering below.
        if (!go) break;
        go->name = "Row_" + std::to_string(j);
        auto* row = go->GetComponent<Ranking_persona>();
        if (!row) break;
        const EventRules::Band band = EventRules::RowBand(static_cast<int>(j));
        Text(row->pos_name, BandText(band));
        if (Sprite* m = row->rank_medal.get()) {
            // The path is looked up even for medal 4, whose sprite is then hidden, so L_Medallas
            // needs an entry at 4 as well.
            m->set_path(L_Medallas[static_cast<size_t>(band.medal)]);
            m->gameObject().SetActive(band.medal != 4);
        }
        Text(row->top_position, std::to_string(r.position));
        const bool mine = r.userId == me;
        if (mine) iUser = static_cast<int>(j);
        if (Sprite* bg = row->background.get()) bg->color = L_Colores[mine ? 1 : 0];
        Text(row->player_name, RankingTable::ShownName(r.name));
        Text(row->score, std::to_string(r.score));
        // Names and looks come from other players: shown as plain text, looks the mascot can draw.
        const AvatarLook look =
            RankingTable::SoundLook({r.look[0], r.look[1], r.look[2], r.look[3], r.look[4], r.look[5]});
        if (LookRig* rig = row->avatar.get()) rig->SetLook(look);
        go->transform().localScale = Vector3::one();
        go->SetActive(true);
        L_Clones.emplace_back(*row);
    }
    if (iUser >= 0) {
        const int position = (*rows)[static_cast<size_t>(iUser)].position;
        // The tier depends on the position and on how many rows were built. Its square may be -1,
        // in which case nothing is lit and the row stays where it is.
        const EventRules::Tier tier = EventRules::PlayerTier(position, static_cast<int>(L_Clones.size()));
        Light(tier.square);
        if (tier.square >= 0) {
            Ranking_persona* row = L_Clones[static_cast<size_t>(iUser)].get();
            if (row) {
                Text(row->pos_name, BandText(tier.band));
                if (Sprite* m = row->rank_medal.get()) {
                    m->set_path(L_Medallas[static_cast<size_t>(tier.band.medal)]);
                    m->gameObject().SetActive(true);
                }
            }
            if (tier.moveTo >= 0 && tier.moveTo < iUser) {
                // The reference is copied first because erase removes its slot. For iUser 7 and
                // moveTo 2, row 7 is taken out and put back at 2, and rows 2 to 6 move down by
                // one. moveTo is below iUser, so the erase does not shift the target. iUser then
                // follows, as Layout uses it to keep the player's row visible.
                auto moved = L_Clones[static_cast<size_t>(iUser)];
                L_Clones.erase(L_Clones.begin() + iUser);
                L_Clones.insert(L_Clones.begin() + tier.moveTo, moved);
                iUser = tier.moveTo;
            }
        }
        // The service keeps the standing from its own records; the report tells it the card saw it.
        const HttpFields form4{{"id", PlayerId()}, {"evento", std::to_string(evento)},
                               {"tipo", "1"},      {"pos", std::to_string(position)},
                               {"activo", "1"},    {"exp", "0"},
                               {"zanuis", "0"},    {"intentos", std::to_string(infoEvento->intentos)}};
        co_await DataService::Post("/Events/update", form4, *this);
    }
    Layout();
}

// The banded rows stand in order; the player's row, when it stands lower, follows them.
void TorenoCard::Layout() {
    // y moves only for shown rows, so hidden ones leave no gap: with a spacing of 50 the shown
    // rows stand at 0, -50, -100 and so on, and a player's row from further down comes right after
    // the last of them.
    float y = 0;
    for (size_t j = 0; j < L_Clones.size(); ++j) {
        Ranking_persona* row = L_Clones[j].get();
        if (!row) continue;
        const bool shown = static_cast<int>(j) < kShownRows || static_cast<int>(j) == iUser;
        row->gameObject().SetActive(shown);
        row->transform().SetSiblingIndex(static_cast<int>(j));
        if (!shown) continue;
        row->transform().localPosition = Vector3(0, y, 0);
        y -= rowSpacing;
    }
    Relayout();
}

// -------------------------------------------------------------------------------- challenge card

void RetoCard::OnEnable() {
    if (!infoEvento || asked_) return;
    asked_ = true;
    FillPrizeTable();
    if (infoEvento->aciertos <= 0) pos = 0;
    if (Sprite* b = barrita.get()) b->fillAmount = 0;
    for (auto& s : L_Estrellas)
        if (Sprite* st = s.get()) st->set_path(L_ImgEstrellas[0]);
    for (auto& c : L_Checks) Show(c, false);
    StartCoroutine(Thresholds());
}

Routine RetoCard::Thresholds() {
    const HttpFields form5{{"idEvento", std::to_string(infoEvento->id)}};
    const std::string reply = co_await DataService::Post("/Events/getretoinfo", form5, *this);
    auto t = EventReplies::RetoInfo(reply);
    if (!t) {
        LogError("Error del servidor " + reply);
        co_return;
    }
    // The order matters: the thresholds are stored first, ShowStars turns them into pos, and only
    // then is the second request built, which sends pos to the service.
    infoEvento->r1 = t->r1;
    infoEvento->r2 = t->r2;
    infoEvento->r3 = t->r3;
    infoEvento->r4 = t->r4;
    ShowStars();
    const HttpFields form6{{"id", PlayerId()},
                           {"evento", std::to_string(infoEvento->id)},
                           {"tipo", std::to_string(infoEvento->tipo)},
                           {"pos", std::to_string(pos)},
                           {"activo", "1"},
                           {"exp", "0"},
                           {"zanuis", "0"},
                           {"intentos", std::to_string(infoEvento->intentos)}};
    co_await DataService::Post("/Events/update", form6, *this);
}

void RetoCard::ShowStars() {
    const EventClass& e = *infoEvento;
    const int thresholds[4] = {e.r1, e.r2, e.r3, e.r4};
    for (size_t i = 0; i < 4 && i < L_TxtPuntos.size(); ++i)
        Text(L_TxtPuntos[i], std::to_string(thresholds[i]));
    Text(txt_Aciertos, std::to_string(e.aciertos));
    // pos is the number of stars earned, so star i is lit when i is below it: a pos of 3 lights
    // stars 0, 1 and 2 and shows the checks that go with them.
    pos = EventRules::Stars(e.aciertos, e.r1, e.r2, e.r3, e.r4);
    for (size_t i = 0; i < L_Estrellas.size(); ++i) {
        const bool earned = static_cast<int>(i) < pos;
        if (Sprite* s = L_Estrellas[i].get()) s->set_path(L_ImgEstrellas[earned ? 1 : 0]);
        if (i < L_Checks.size()) Show(L_Checks[i], earned);
    }
    // Lights only the square of the highest star: 3 stars light square 2, and 0 stars give -1,
    // which lights none.
    Light(pos - 1);
    const int length = EventRules::BarLength(e.aciertos, e.r2, e.r3, e.r4);
    // Both sides become floats before the division; as integers, a partly filled bar would round
    // down to 0.
    if (Sprite* b = barrita.get()) b->fillAmount = static_cast<float>(length) / static_cast<float>(kBarFull);
}

// ------------------------------------------------------------------------------------ ended card

const MethodTable& EndedCard::Methods() const {
    static const auto table = MethodTable::Of<EndedCard>({
        {"Recoger", &EndedCard::Recoger},
    });
    return table;
}

void EndedCard::OnEnable() {
    if (reGet) GetInfo();
}

void EndedCard::GetInfo() {
    // A hidden card only notes the request in reGet; OnEnable makes it again when the card
    // appears.
    if (!gameObject().activeInHierarchy()) {
        reGet = true;
        return;
    }
    reGet = false;
    if (busy_) return;
    recoger = true;
    Show(P_recoger, false);
    Show(ticGroup, false);
    Show(loading, true);
    if (Label* x = txt_error.get()) x->gameObject().SetActive(false);
    busy_ = true;
    StartCoroutine(Settle());
}

// The result comes settled from the service; a participation it has not settled is worked out from
// the ranking or the thresholds, by the same rule as the service's.
Routine EndedCard::Settle() {
    // A reference, not a copy: the rank and prize found here stay in infoEvento, where Set shows
    // them and Close sends them.
    HEventClass& h = infoEvento;
    // A rank of 0 means not settled yet. With tipo other than 0 the rank comes from the player's
    // position in the ranking, with tipo 0 from the stars, and a rank already present skips both
    // requests.
    if (h.rango == 0 && h.tipo != 0) {
        const HttpFields form7{
            {"id", PlayerId()}, {"evento", std::to_string(h.id)}, {"tipo", std::to_string(h.tipo)}};
        const std::string reply = co_await DataService::Post("/Events/trank", form7, *this);
        auto rows = EventReplies::Ranking(reply);
        if (!rows) {
            // busy_ is released on each way out, or the card would refuse later calls to GetInfo
            // and Recoger.
            busy_ = false;
            Failed("Eventos/error_premio");
            co_return;
        }
        const int me = Bix::_bix ? Bix::_bix->get_id() : -1;
        for (const EventRankRow& r : *rows)
            if (r.userId == me) {
                h.rango = r.position;
                break;
            }
        // Not in the ranking: no tier reached, and the participation can still be closed.
    } else if (h.rango == 0) {
        const HttpFields form8{{"idEvento", std::to_string(h.id)}};
        const std::string reply = co_await DataService::Post("/Events/getretoinfo", form8, *this);
        auto t = EventReplies::RetoInfo(reply);
        if (!t) {
            LogError("Error del servidor " + reply);
            busy_ = false;
            Failed("Eventos/error_premio");
            co_return;
        }
        r1 = t->r1;
        r2 = t->r2;
        r3 = t->r3;
        r4 = t->r4;
        // For a challenge the number of stars serves as the rank, so 3 stars go to PrizeQuery as
        // rank 3.
        h.rango = EventRules::Stars(h.aciertos, r1, r2, r3, r4);
    }
    const HttpFields form9{{"evento", std::to_string(h.id)},
                           {"tipo", std::to_string(h.tipo)},
                           {"query", EventRules::PrizeQuery(h.tipo, h.rango)}};
    const std::string reply = co_await DataService::Post("/Events/premios", form9, *this);
    busy_ = false;
    auto prize = EventReplies::Premios(reply);
    if (!prize) {
        LogError("Error en consulta " + reply);
        Failed("Eventos/error_premio");
        co_return;
    }
    h.exp = prize->exp;
    h.zanuis = prize->zanuis;
    obj = prize->obj;
    Set();
}

void EndedCard::Failed(const char* term) {
    // The collect button is not shown here: GetInfo hid it, and without a known prize there is
    // nothing to collect.
    Show(loading, false);
    Show(ticGroup, false);
    if (Label* x = txt_error.get()) {
        x->set_text(Localization::Get(term));
        x->gameObject().SetActive(true);
    }
}

void EndedCard::Set() {
    const HEventClass& h = infoEvento;
    const int game = std::abs(h.idJuego);
    if (const BixGame* g = FindGame(game)) {
        if (Sprite* s = icoJuego.get()) s->set_path(g->mini_thumbnail);
        Text(txt_juego, Localization::Get("Eventos/title_" + std::to_string(game)));
    }
    Text(txt_Title, Localization::Get(h.tipo != 0 ? "Eventos/finalizado_torneo" : "Eventos/finalizado_reto"));
    Show(loading, false);
    // Close clears recoger and calls Set again, and this test then swaps P_recoger for ticGroup.
    const bool collectable = recoger && !history;
    Show(P_recoger, collectable);
    Show(ticGroup, !collectable);
    Text(txt_exp, std::to_string(h.exp));
    Text(txt_objetos, obj != 0 && h.rango == 1 ? "1" : std::to_string(obj));
    Text(txt_recompensa, std::to_string(h.zanuis));
    // A tournament rank of 3 reads "#3"; a challenge's 3 stars read "3", and a rank of 0 reads "0"
    // in both.
    Text(txt_Posicion, h.tipo != 0 && h.rango > 0 ? "#" + std::to_string(h.rango) : std::to_string(h.rango));
    const bool won = h.zanuis >= 1;
    Show(tic, won);
    if (Label* l = txt_Conseguido.get()) {
        l->set_text(Localization::Get(won ? "Eventos/conseguido" : "Eventos/cenutrio"));
        l->color = L_ColoresTexto[won ? 0 : 1];
    }
    if (Sprite* s = icoPos.get()) {
        // A tournament's place on a medal tinted by its band; a challenge's stars on a star.
        if (h.tipo != 0) {
            s->set_path(kPlaceDrawing);
            s->color = L_Medallas[static_cast<size_t>(EventRules::PositionTint(h.rango))];
        } else {
            s->set_path(kStarsDrawing);
            // The same sprite serves both kinds, so white clears a tint left by a tournament.
            s->color = Color::white();
        }
    }
}

void EndedCard::Recoger() {
    // Refuses once the prize is collected, for a card in the history, and while a request is out,
    // so one tap leads to one closing request.
    if (!recoger || history || busy_) return;
    busy_ = true;
    Show(P_recoger, false);
    Show(loading, true);
    if (Label* x = txt_error.get()) x->gameObject().SetActive(false);
    StartCoroutine(Close());
}

Routine EndedCard::Close() {
    // The values posted are a snapshot, and the analytics event at the end uses the same one
    // whatever infoEvento holds by then.
    const HEventClass h = infoEvento;
    // The other cards post to this same route with "activo" 1; the 0 here asks for the
    // participation to be closed.
    const HttpFields form10{{"id", PlayerId()},
                            {"evento", std::to_string(h.id)},
                            {"tipo", std::to_string(h.tipo)},
                            {"pos", std::to_string(h.rango)},
                            {"activo", "0"},
                            {"exp", std::to_string(h.exp)},
                            {"zanuis", std::to_string(h.zanuis)},
                            {"intentos", std::to_string(h.intentos)}};
    const std::string reply = co_await DataService::Post("/Events/update", form10, *this);
    busy_ = false;
    auto paid = EventReplies::Closed(reply);
    if (!paid) {
        // Not closed: nothing is credited, and the prize waits for another tap or the next visit.
        LogError("Error en el servidor al recoger el evento: " + reply);
        Show(loading, false);
        Show(P_recoger, true);
        if (Label* x = txt_error.get()) {
            x->set_text(Localization::Get("Eventos/error_recoger"));
            x->gameObject().SetActive(true);
        }
        MenuFeedback::Effect(kErrorEffect);
        co_return;
    }
    // The service paid what its own records say: the card shows and credits exactly that.
    infoEvento.rango = paid->rango;
    infoEvento.exp = paid->exp;
    infoEvento.zanuis = paid->zanuis;
    // Cleared before Set, so the redraw shows the prize as taken and Recoger refuses further taps.
    recoger = false;
    reGet = false;
    Set();
    if (Bix* b = Bix::_bix.get()) {
        // The amounts are those of the reply, and a zero adds nothing. A refused close has
        // returned above, so nothing is credited without a good answer.
        if (paid->zanuis > 0) b->add_zanuis(paid->zanuis);
        if (paid->exp > 0) b->add_exp(paid->exp);
    }
    if (TopUI* ui = TopUI::_ui.get()) ui->UpdateUI();
    // The burst starts just below the prize label, and only when zanuis were paid.
    if (ObjExplosion* burst = ObjExplosion::_obj.get(); burst && paid->zanuis > 0 && txt_recompensa) {
        Vector3 at = txt_recompensa->transform().position();
        burst->SetExplosion(Vector3(at.x, at.y - 0.1f, 0), 10, 1);
    }
    MenuFeedback::Effect(kCollectEffect);
    MenuFeedback::Event("Eventos", {{"Event", "Recoger"}, {"Evento", std::to_string(h.id)}});
}

}  // namespace bix
