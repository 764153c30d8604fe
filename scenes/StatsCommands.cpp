// Scenario commands for the statistics page: other players on the data service, with their own
// names, looks and plays, so rankings have ties and strangers in them.
#include <string>
#include <vector>

#include "core/profile/Bix.h"
#include "platform/script/ScriptRunner.h"
#include "scenes/ScenarioPost.h"

namespace bix {
namespace {

using scenario::Post;

// rival NAME GAME SCORE LOOK: a new player named NAME (empty for none, "vacio" as the service's "no
// name") wearing LOOK (nine slots, "1,2,..."), with one play of GAME scoring SCORE hits.
bool RivalCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 5) return why = "rival NAME GAME SCORE LOOK", false;
    std::string id, ignored;
    if (!Post("/UserData/create",
              {{"nombre", a[1]}, {"mail", "vacio"}, {"pass", "vacio"}, {"tipo", "0"}, {"app", "5.1"}}, id,
              why))
        return false;
    if (id.empty()) return why = "rival: the service refused the player", false;
    if (!Post("/Bixstyle/updateavatar", {{"idUser", id}, {"partes", a[4]}}, ignored, why)) return false;
    if (ignored != "correcto") return why = "rival: look refused", false;
    const HttpFields play{{"idUser", id},     {"idJuego", a[2]},   {"puntos", a[3]},   {"tiempo", "60"},
                          {"aciertos", a[3]}, {"errores", "1"},    {"rachas", "0"},    {"nivel", "1"},
                          {"zanuis", "0"},    {"principales", ""}, {"secundarias", ""}};
    if (!Post("/Partidas/partida", play, ignored, why)) return false;
    if (ignored != "correcto") return why = "rival: play refused", false;
    return true;
}

// played GAME SCORE: a play of GAME scoring SCORE hits by the player, on the data service, as the end
// of a game records it; the statistics read it at their next visit.
bool PlayedCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "played GAME SCORE", false;
    if (!Bix::_bix || Bix::_bix->get_id() <= 0) return why = "played: no player", false;
    std::string reply;
    const HttpFields play{{"idUser", std::to_string(Bix::_bix->get_id())},
                          {"idJuego", a[1]},
                          {"puntos", a[2]},
                          {"tiempo", "60"},
                          {"aciertos", a[2]},
                          {"errores", "1"},
                          {"rachas", "0"},
                          {"nivel", "1"},
                          {"zanuis", "0"},
                          {"principales", ""},
                          {"secundarias", ""}};
    if (!Post("/Partidas/partida", play, reply, why)) return false;
    if (reply != "correcto") return why = "played: play refused", false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("rival", RivalCommand);
    ScriptRunner::RegisterCommand("played", PlayedCommand);
    return true;
}();

}  // namespace
}  // namespace bix
