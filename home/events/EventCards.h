#pragma once
#include <memory>
#include <string>
#include <vector>

#include "home/events/EventRecords.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Grid;
class Label;
class Sprite;
class TapArea;
class Ranking_persona;

// The card of one running event on the events page: the game, the top prize, the fee, the attempts
// and a live countdown. Joining pays the fee on the service, and the balance shown drops only once
// the service took it; playing spends one of the event's attempts (never a life or the shield) and
// hands the event to EventGameScene through the stored keys "gameID", "idToreno", "tipo",
// "intentos", "acumulado" and "trestante".
class EventCardClass : public Component {
public:
    static constexpr int kTapEffect = 0, kOpenEffect = 1, kJoinedEffect = 2, kErrorEffect = 7,
                         kLockedEffect = 10;

    std::shared_ptr<EventClass> infoEvento;  // the same record as in the page's list
    Ref<Sprite> ico;
    Ref<Label> txt_Titulo, txt_explicacion, txt_zanuis, txt_exp, txt_obj, txt_coste, txt_fin, txt_intentos;
    Ref<Label> txt_error;  // why a join did not go through
    Ref<GameObject> btn_Unirse, btn_Play, btn_Joining, details;
    Ref<TapArea> btn_SeeMore;
    Ref<GameObject> arrowSeeMore;
    std::vector<Ref<Label>> L_ZanuisRangos, L_ExpRangos;
    std::vector<Ref<Sprite>> L_Squares;
    std::vector<Color> L_ColoresSquares{Color::FromHex("#FFFFFF"), Color::FromHex("#FFC928")};
    int idJuego = 0;
    float remeaning = 0;
    bool contar = false;

    void Set();
    void Joined();  // the page found the player's participation
    void Unirse();
    void Play();
    void ViewMore();
    void IrShop();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    const MethodTable& Methods() const override;

    bool joining() const { return joining_; }

protected:
    void FillPrizeTable();
    void Light(int square);
    void Relayout();

private:
    Routine SingUp();
    Routine SyncTime();
    bool joining_ = false;
};

// A running tournament: the prize tiers, the live ranking with its medal bands, and the player's own
// tier lit, with the player's row moved into the band it reached.
class TorenoCard : public EventCardClass {
public:
    static constexpr const char* kRowPrefab = "Events/RankRow";
    static constexpr int kShownRows = 8;  // the banded rows; the player's own row is shown below them

    Ref<GameObject> grid;  // the rows, laid out by sibling order
    std::vector<Ref<Ranking_persona>> L_Clones;
    std::vector<Color> L_Colores{Color::FromHex("#5C7CFA"), Color::FromHex("#FF8A1F")};
    std::vector<std::string> L_Medallas;  // drawings: wood, bronze, silver, gold, none
    Ref<Label> txt_objRank, txt_rankState;
    float rowSpacing = 100;
    int iUser = -1;

    void OnEnable() override;

private:
    Routine Ranking();
    void Layout();
    bool asked_ = false;
};

// A running challenge: the prize tiers by stars, the four thresholds, the stars earned so far and the
// progress bar across them.
class RetoCard : public EventCardClass {
public:
    std::vector<Ref<Label>> L_TxtPuntos;
    std::vector<Ref<GameObject>> L_Checks;
    std::vector<Ref<Sprite>> L_Estrellas;
    std::vector<std::string> L_ImgEstrellas;  // not earned, earned
    Ref<Sprite> barrita;                      // a horizontal fill: the bar's length of the full 770
    Ref<Label> txt_Aciertos;
    int pos = 0;
    static constexpr int kBarFull = 770;

    void OnEnable() override;
    void ShowStars();

private:
    Routine Thresholds();
    bool asked_ = false;
};

// An event that ended for the player: an open participation whose event no longer runs, settled and
// collected here, or a closed one in the history, shown as stored. Collecting asks the service to
// close the participation; the prize it answers with is credited, and only then.
class EndedCard : public Component {
public:
    static constexpr int kCollectEffect = 9, kErrorEffect = 7;
    static constexpr const char* kPlaceDrawing = "Events/result.svg";
    static constexpr const char* kStarsDrawing = "Events/star_on.svg";

    Ref<Sprite> icoJuego, icoPos;
    HEventClass infoEvento;
    Ref<Label> txt_recompensa, txt_exp, txt_objetos, txt_Posicion, txt_Conseguido, txt_Title, txt_juego,
        txt_error;
    Ref<GameObject> P_recoger, tic, ticGroup, loading;
    std::vector<Color> L_ColoresTexto{Color::FromHex("#2F9E44"), Color::FromHex("#C2255C")};
    std::vector<Color> L_Medallas{Color::FromHex("#CD7F32"), Color::FromHex("#C0C7D6"),
                                  Color::FromHex("#FFC928"), Color::FromHex("#9AA3B5")};
    int obj = 0;
    bool recoger = false;
    bool reGet = false;
    bool history = false;  // a closed participation: shown as stored, never collectable
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;

    void GetInfo();
    void Set();
    void Recoger();

    void OnEnable() override;
    const MethodTable& Methods() const override;

private:
    Routine Settle();
    Routine Close();
    void Failed(const char* term);
    bool busy_ = false;
};

}  // namespace bix
