#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

struct GameResult;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The result record of one game and its upload. It lives on an object of its own that survives scene
// loads, so the upload ends even when the player leaves at once; it destroys itself afterwards.
class ToiSaveControllerScript : public Component {
public:
    static inline Ref<ToiSaveControllerScript> _ToiController;
    // Raised when an upload has ended: the game id and whether the service took it.
    static inline Event<int, bool> OnUploaded;

    int idJuego = 0;
    std::string nombreJuego;
    float puntos = 0;
    float tiempo = 0;
    int aciertos = 0;
    int errores = 0;
    int rachas = 0;
    int nivel = 0;
    int zanuis = 0;
    std::string principales;
    std::string secundarias;
    bool ponderacion = true;
    bool refrescarAlTerminar = false;  // a new record: reload the game's statistics once it is stored

    // The finished game's result, as the record uploads it; a new best reloads the game's statistics
    // once the service has it (a reload before would bring back the old best and undo the record).
    void Take(const GameResult& r);
    void PrepararInfo();
    void SaveTournament();

    // The two forms, fields in the order the service reads them.
    FormFields PartidaForm(const std::string& idUser, const FormFields& device) const;
    FormFields TournamentForm(const std::string& idUser, const std::string& evento, const std::string& tipo,
                              const std::string& acumulado) const;
    static std::string Decimal(float v);  // up to seven significant digits, as the service expects

    void Awake() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    Routine SubmitInfo();
    Routine SaveEvent();
    void Clear();
};

}  // namespace bix
