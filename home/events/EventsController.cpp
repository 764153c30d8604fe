/*
 * Fills the events page from two service replies and runs its history pop-up. Showing the page
 * empties the old lists and cards, holds the menu and, a second later, starts a coroutine that
 * asks for the running events and then for the player's open participations; Cotejar builds the
 * cards once both answers are in. Done ends the load and gives the menu back, also when the page
 * is hidden midway. The history request overwrites the participation list that matching used, so
 * it is refused while the page loads.
 */
#include "home/events/EventsController.h"

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/UnusedAssets.h"
#include "core/ui/pop.h"
#include "home/events/EventCards.h"
#include "home/menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace bix {
namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
std::string PlayerId() {
    return std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
}
}  // namespace

const MethodTable& EventsController::Methods() const {
    static const auto methods = MethodTable::Of<EventsController>({
        {"BuscarEventos", &EventsController::BuscarEventos},
        {"ViewHistoric", &EventsController::ViewHistoric},
        {"OcultarHistorico", &EventsController::OcultarHistorico},
    });
    return methods;
}

// pedido makes a second enable without a disable in between do nothing; OnDisable clears it, so
// the next showing fetches afresh. The lists must be emptied here because GetActiveEvents appends
// to L_EventosActivos instead of replacing it.
void EventsController::OnEnable() {
    if (pedido) return;
    pedido = true;
    loading_ = true;
    if (MenuController* menu = MenuController::_menu.get()) {
        menu->events_page_loads = true;
        menu->DisableSwipe();
        menu->ManageButtonsColliders(true);
    }
    Clear(L_Clones);
    L_EventosActivos.clear();
    L_EventosAcabados.clear();
    UnusedAssets::Release();  // the old cards' game thumbnails
    Show(noTorunament, false);
    Show(loading, true);
    if (Label* e = txt_error.get()) e->gameObject().SetActive(false);
    if (ScrollView* s = scroll.get()) s->ResetPosition();
    Invoke("BuscarEventos", 1.0f);
}

void EventsController::OnDisable() {
    pedido = false;
    CancelInvoke("BuscarEventos");
    if (loading_) Done();  // a page hidden halfway gives the swipe and the dock back all the same
}

void EventsController::Update() {
    // The pop-up can also close from the back key or the dim: the page comes back either way.
    if (historyOpen_) {
        pop* layer = pop::_pop.get();
        if (!layer || layer->pop_open != kHistoryPanel) OcultarHistorico();
    }
}

void EventsController::BuscarEventos() {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(GetActiveEvents());
}

// The requests run one after the other, and a failed first one does not stop the second: the
// replies are judged separately. Cotejar runs whatever they hold, because it also ends the loading
// state, and the error label comes last if either list could not be read.
Routine EventsController::GetActiveEvents() {
    const std::string events = co_await DataService::Post("/Events/getevents", {}, *this);
    auto running = EventReplies::Events(events);
    if (!running) LogError("Error en el servidor en 1 que es: " + events);
    const HttpFields form1{{"id", PlayerId()}, {"activo", "1"}};
    const std::string parts = co_await DataService::Post("/Events/hevents", form1, *this);
    auto open = EventReplies::Participations(parts);
    if (!open) LogError("Error en el servidor en 1");
    // Records are held by shared_ptr so that Cotejar can hand one to a card and still write
    // intentos and aciertos into it afterwards.
    if (running)
        for (const EventClass& e : *running) L_EventosActivos.push_back(std::make_shared<EventClass>(e));
    if (open) L_EventosAcabados = *open;
    Cotejar(running.has_value());
    if (!running || !open)
        if (Label* e = txt_error.get()) {
            e->set_text(Localization::Get("Eventos/error_lista"));
            e->gameObject().SetActive(true);
        }
}

// match.matched runs parallel to L_EventosActivos and holds an index into L_EventosAcabados,
// negative when the player does not take part; match.ended holds indices into the same
// participation list. With three running events and matched = {-1, 0, -1}, three cards are made
// and only the second gets Joined, with the counts of participation 0. Neither list may change
// order between the match and the loops.
void EventsController::Cotejar(bool listed) {
    Transform* parent = table ? &table->transform() : &transform();
    const EventRules::Match match = EventRules::Cotejar(
        [&] {
            std::vector<EventClass> plain;
            for (const auto& e : L_EventosActivos) plain.push_back(*e);
            return plain;
        }(),
        L_EventosAcabados);
    for (size_t i = 0; i < L_EventosActivos.size(); ++i) {
        const auto& e = L_EventosActivos[i];
        GameObject* card = Prefabs::Instantiate(e->tipo != 0 ? kTorneoPrefab : kRetoPrefab, parent);
        if (!card) continue;
        card->name = "Event_" + std::to_string(e->id);
        card->transform().localScale = Vector3::one();
        if (auto* c = card->GetComponent<EventCardClass>()) {
            // The record is attached before Set, and the counts are written before Joined, so both
            // calls find their data in place.
            c->infoEvento = e;
            c->Set();
            if (int j = match.matched[i]; j >= 0) {
                e->intentos = L_EventosAcabados[static_cast<size_t>(j)].intentos;
                e->aciertos = L_EventosAcabados[static_cast<size_t>(j)].aciertos;
                c->Joined();
            }
        }
        card->SetActive(true);
        L_Clones.emplace_back(*card);
    }
    // Without the list of running events nothing tells a finished event from a running one: the
    // participations wait on the service until a list comes, rather than being shown as ended.
    if (listed)
        for (int j : match.ended) {
            GameObject* card = Prefabs::Instantiate(kEndedPrefab, parent);
            if (!card) continue;
            const HEventClass& h = L_EventosAcabados[static_cast<size_t>(j)];
            card->name = "Ended_" + std::to_string(h.id);
            card->transform().localScale = Vector3::one();
            if (auto* c = card->GetComponent<EndedCard>()) {
                c->infoEvento = h;
                card->SetActive(true);
                c->GetInfo();
            } else {
                card->SetActive(true);
            }
            L_Clones.emplace_back(*card);
        }
    Relayout();
    if (ScrollView* s = scroll.get()) s->ResetPosition();
    Done();
    // A list that did not come says so; "no events" is only said when the service said it.
    Show(noTorunament, L_Clones.empty() && listed);
}

// Mirrors the menu calls made in OnEnable; a new hold added there needs its release here, or the
// menu stays held after loading.
void EventsController::Done() {
    loading_ = false;
    Show(loading, false);
    if (MenuController* menu = MenuController::_menu.get()) {
        menu->events_page_loads = false;
        menu->EnableSwipe();
        menu->ManageButtonsColliders(false);
    }
}

void EventsController::Relayout() {
    if (Table* t = table.get()) t->Reposition();
    if (ScrollView* s = scroll.get()) s->RestrictWithinBounds(true);
}

void EventsController::Clear(std::vector<Ref<GameObject>>& cards) {
    for (auto& c : cards)
        if (GameObject* g = c.get()) {
            g->SetActive(false);
            World::Get().Destroy(*g);
        }
    cards.clear();
}

// Refuses while the page loads, while a history request is out or while the pop-up is up, so a
// double tap sends one request. askingHistory_ drops as soon as the reply is in, whether or not it
// can be read.
void EventsController::ViewHistoric() {
    if (loading_ || askingHistory_ || historyOpen_) return;
    askingHistory_ = true;
    StartCoroutine(PedirHistorico());
}

Routine EventsController::PedirHistorico() {
    const HttpFields form2{{"id", PlayerId()}, {"activo", "0"}};
    const std::string reply = co_await DataService::Post("/Events/hevents", form2, *this);
    askingHistory_ = false;
    auto closed = EventReplies::Participations(reply);
    if (!closed) {
        // The pop-up stays closed and the page as it was; the player is told, the profile's start-up
        // status is left alone (it is not a start-up failure, and it would stop the reminders).
        LogError("Error en el servidor en 1");
        if (Label* e = txt_error.get()) {
            e->set_text(Localization::Get("Eventos/error_historial"));
            e->gameObject().SetActive(true);
        }
        if (MenuController* menu = MenuController::_menu.get()) menu->EnableSwipe();
        co_return;
    }
    // The old history cards go only after a good reply. From here L_EventosAcabados holds the
    // closed participations, no longer the open ones Cotejar matched.
    Clear(L_ClonesAcabados);
    L_EventosAcabados = *closed;
    PonerHistorico();
}

void EventsController::PonerHistorico() {
    Show(txt_NoH, L_EventosAcabados.empty());
    if (Label* e = txt_error.get()) e->gameObject().SetActive(false);
    if (pop* layer = pop::_pop.get()) layer->OpenPop(kHistoryPanel);
    // From now on Update watches the pop layer: if there is no layer, or another panel is on it,
    // the next Update calls OcultarHistorico and restores the page.
    historyOpen_ = true;
    Show(particulas, false);
    if (ScrollView* s = scroll.get()) s->set_enabled(false);
    Transform* parent = gridAcabados ? &gridAcabados->transform() : nullptr;
    for (const HEventClass& h : L_EventosAcabados) {
        GameObject* card = Prefabs::Instantiate(kHistoryPrefab, parent);
        if (!card) continue;
        card->name = "History_" + std::to_string(h.id);
        card->transform().localScale = Vector3::one();
        if (auto* c = card->GetComponent<EndedCard>()) {
            c->infoEvento = h;
            c->history = true;
            c->recoger = false;
            card->SetActive(true);
            c->Set();
        } else {
            card->SetActive(true);
        }
        L_ClonesAcabados.emplace_back(*card);
    }
    if (Table* g = gridAcabados.get()) g->Reposition();
    if (ScrollView* s = historyScroll.get()) s->ResetPosition();
}

// Can be called by name or from Update, so the flag is dropped first and a second call does
// nothing. ClosePop is sent only while the layer still shows kHistoryPanel; if another panel has
// taken its place, that one stays open.
void EventsController::OcultarHistorico() {
    if (!historyOpen_) return;
    historyOpen_ = false;
    Show(particulas, true);
    if (ScrollView* s = scroll.get()) s->set_enabled(true);
    if (pop* layer = pop::_pop.get(); layer && layer->pop_open == kHistoryPanel) layer->ClosePop();
}

}  // namespace bix
