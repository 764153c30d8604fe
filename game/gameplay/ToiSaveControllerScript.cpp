/*
 * Carries one finished game's result to the service and then removes its own object. The caller
 * fills the record, partly through Take, and starts one of two coroutines: SubmitInfo sends a
 * normal game through the outbox, SaveEvent posts a tournament score directly. Both wait for the
 * reply, raise OnUploaded with the outcome, clear the record and destroy the object, so an
 * instance serves a single upload.
 */
#include "game/gameplay/ToiSaveControllerScript.h"

#include <cstdio>

#include "core/backend/DataService.h"
#include "core/backend/Outbox.h"
#include "game/gameplay/GameResult.h"
#include "game/gameplay/GameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"

namespace bix {

void ToiSaveControllerScript::Awake() {
    _ToiController = Ref<ToiSaveControllerScript>(this);
    DontDestroyOnLoad(gameObject());
}

void ToiSaveControllerScript::OnDestroy() {
    _ToiController.reset();
}

std::string ToiSaveControllerScript::Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// Reads zanuis from the field, so SubmitInfo refreshes it before calling this. The device fields
// go in between secundarias and ponderacion, and that order is part of the form.
FormFields ToiSaveControllerScript::PartidaForm(const std::string& idUser, const FormFields& device) const {
    FormFields f = {
        {"idUser", idUser},
        {"idJuego", std::to_string(idJuego)},
        {"puntos", Decimal(puntos)},
        {"tiempo", Decimal(tiempo)},
        {"aciertos", std::to_string(aciertos)},
        {"errores", std::to_string(errores)},
        {"rachas", std::to_string(rachas)},
        {"nivel", std::to_string(nivel)},
        {"zanuis", std::to_string(zanuis)},
        {"principales", principales},
        {"secundarias", secundarias},
    };
    for (const auto& d : device) f.push_back(d);
    f.emplace_back("ponderacion", "True");
    return f;
}

FormFields ToiSaveControllerScript::TournamentForm(const std::string& idUser, const std::string& evento,
                                                   const std::string& tipo,
                                                   const std::string& acumulado) const {
    return {{"id", idUser},
            {"evento", evento},
            {"tipo", tipo},
            {"acumulado", acumulado},
            {"aciertos", std::to_string(aciertos)}};
}

// Leaves idJuego, rachas, principales and secundarias as they are; they reach the form only if set
// separately.
void ToiSaveControllerScript::Take(const GameResult& r) {
    aciertos = r.hits;
    puntos = r.points;
    errores = r.errors;
    nivel = r.level;
    tiempo = r.time;
    refrescarAlTerminar = r.record;
}

void ToiSaveControllerScript::PrepararInfo() {
    StartCoroutine(SubmitInfo());
}

void ToiSaveControllerScript::SaveTournament() {
    StartCoroutine(SaveEvent());
}

// Leaves idJuego and refrescarAlTerminar untouched; the latter is overwritten by the next Take.
void ToiSaveControllerScript::Clear() {
    aciertos = errores = rachas = nivel = 0;
    puntos = tiempo = 0;
    principales.clear();
    secundarias.clear();
}

Routine ToiSaveControllerScript::SubmitInfo() {
    zanuis = GameServices::Zanuis();
    Log("[SubmitInfo] zanuis = " + std::to_string(zanuis));
    FormFields device;
    Device::Fields().AddTo(device);
    // The result is stored before it leaves: a failed upload is sent again later, never lost.
    Pending<std::string> reply;
    // The form is built here from the current fields, so clearing the record later doesn't change
    // what was sent. A failed delivery completes the wait with empty text, which the check after
    // it reads as failure.
    Outbox::Send("partida", "/Partidas/partida", PartidaForm(GameServices::PlayerId(), device), *this,
                 [reply](bool delivered, const std::string& text) { reply.Complete(delivered ? text : ""); });
    const std::string text = co_await reply;
    const bool ok = !text.empty();
    if (ok) {
        Log("PARTIDA TOI ENVIADA, VUELTA: " + text);
        if (refrescarAlTerminar) GameServices::UpdateGameData(idJuego);
    } else {
        LogError("Error en el servidor: la partida queda guardada para enviarla más tarde");
    }
    // Raised before Clear, so listeners can still read the result from this record.
    OnUploaded.Raise(idJuego, ok);
    Clear();
    // Comes last because the coroutine itself runs on this component.
    Destroy(gameObject());
}

Routine ToiSaveControllerScript::SaveEvent() {
    // Skips the outbox that SubmitInfo uses: when the reply is empty, the failure is logged and
    // reported through OnUploaded, and this method doesn't try again.
    std::string reply = co_await DataService::Post(
        "/Events/updateScore",
        TournamentForm(GameServices::PlayerId(), GameServices::StoredText("idToreno"),
                       GameServices::StoredText("tipo"), GameServices::StoredText("acumulado")),
        *this);
    const bool ok = !reply.empty();
    if (!ok) LogError("Error en el servidor: la puntuación del evento no se ha guardado");
    OnUploaded.Raise(idJuego, ok);
    Clear();
    Destroy(gameObject());
}

const MethodTable& ToiSaveControllerScript::Methods() const {
    static const MethodTable table = MethodTable::Of<ToiSaveControllerScript>({
        {"PrepararInfo", &ToiSaveControllerScript::PrepararInfo},
        {"SaveTournament", &ToiSaveControllerScript::SaveTournament},
    });
    return table;
}

}  // namespace bix
