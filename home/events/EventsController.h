#pragma once
#include <memory>
#include <vector>

#include "home/events/EventRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class ScrollView;
class Table;
class Transform;

// Page 4 of the menu. Each time it is shown it fetches the running events and the player's open
// participations, matches them, and builds a tournament or challenge card per running event (joined
// when the player takes part) and an ended card per participation whose event no longer runs. The
// history button lists the closed participations in a pop-up. While the lists load, swipes and the
// dock wait.
class EventsController : public Component {
public:
    static constexpr const char* kTorneoPrefab = "Events/TorneoCard";
    static constexpr const char* kRetoPrefab = "Events/RetoCard";
    static constexpr const char* kEndedPrefab = "Events/EndedCard";
    static constexpr const char* kHistoryPrefab = "Events/HistoryCard";  // the same card in the pop-up
    static constexpr int kHistoryPanel = 5;

    std::vector<std::shared_ptr<EventClass>> L_EventosActivos;
    std::vector<HEventClass> L_EventosAcabados;
    std::vector<Ref<GameObject>> L_Clones, L_ClonesAcabados;
    Ref<ScrollView> scroll, historyScroll;
    Ref<Table> table, gridAcabados;
    Ref<GameObject> noTorunament, particulas, txt_NoH, loading, btnHistorico;
    Ref<Label> txt_error;  // a list that did not come: said on the page, nothing made up
    bool pedido = false;

    void BuscarEventos();
    void ViewHistoric();
    void OcultarHistorico();
    void Relayout();
    bool loadingLists() const { return loading_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    Routine GetActiveEvents();
    Routine PedirHistorico();
    void Cotejar(bool listed);
    void PonerHistorico();
    void Done();
    void Clear(std::vector<Ref<GameObject>>& cards);
    bool loading_ = false, historyOpen_ = false, askingHistory_ = false;
};

}  // namespace bix
