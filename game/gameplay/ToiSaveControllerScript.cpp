#include "game/gameplay/ToiSaveControllerScript.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bix {

void ToiSaveControllerScript::Awake() {
    _ToiController = Ref<ToiSaveControllerScript>(this);
    DontDestroyOnLoad(gameObject());
}

void ToiSaveControllerScript::OnDestroy() { _ToiController.reset(); }

std::string ToiSaveControllerScript::Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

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
                                                   const std::string& tipo, const std::string& acumulado) const {
    return {{"id", idUser}, {"evento", evento}, {"tipo", tipo}, {"acumulado", acumulado},
            {"aciertos", std::to_string(aciertos)}};
}

void ToiSaveControllerScript::PrepararInfo() { StartCoroutine(SubmitInfo()); }

void ToiSaveControllerScript::SaveTournament() { StartCoroutine(SaveEvent()); }

void ToiSaveControllerScript::Clear() {
    aciertos = errores = rachas = nivel = 0;
    puntos = tiempo = 0;
    principales.clear();
    secundarias.clear();
}

Routine ToiSaveControllerScript::SubmitInfo() {
    co_return;
}

Routine ToiSaveControllerScript::SaveEvent() {
    co_return;
}

const MethodTable& ToiSaveControllerScript::Methods() const {
    static const MethodTable table = MethodTable::Of<ToiSaveControllerScript>({
        {"PrepararInfo", &ToiSaveControllerScript::PrepararInfo},
        {"SaveTournament", &ToiSaveControllerScript::SaveTournament},
    });
    return table;
}

}  // namespace bix
