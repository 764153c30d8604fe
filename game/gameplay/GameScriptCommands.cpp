// Scenario commands that look at a game's results from outside:
//   remember-profile                 notes the profile's zanuis and experience
//   expect-profile-gain ZANUIS EXP   the profile gained exactly that much since then
//   expect-summary GAME MIN_HITS     the data service's summary of the player's games of GAME counts
//                                    at least MIN_HITS hits and some time played
#include <string>
#include <vector>

#include "core/backend/GameSummaryReply.h"
#include "core/profile/Bix.h"
#include "core/startup/ServiceEndpoints.h"
#include "platform/app/Engine.h"
#include "platform/net/Http.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

int rememberedZanuis = 0, rememberedExp = 0;

bool RememberProfile(const std::vector<std::string>&, std::string& why) {
    Bix* b = Bix::_bix.get();
    if (!b) return why = "no profile", false;
    rememberedZanuis = b->zanuis;
    rememberedExp = b->exp;
    return true;
}

bool ExpectProfileGain(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-profile-gain ZANUIS EXP", false;
    Bix* b = Bix::_bix.get();
    if (!b) return why = "no profile", false;
    int z = b->zanuis - rememberedZanuis, e = b->exp - rememberedExp;
    if (z != std::stoi(a[1]) || e != std::stoi(a[2]))
        return why = "gained " + std::to_string(z) + " zanuis and " + std::to_string(e) + " experience",
               false;
    return true;
}

bool ExpectSummary(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-summary GAME MIN_HITS", false;
    Bix* b = Bix::_bix.get();
    if (!b) return why = "no profile", false;
    const std::string url = ServiceEndpoints::DataServiceUrl("/UserData/resumenJuego");
    if (url.empty()) return why = "no data service", false;
    Pending<HttpReply> p = Http::PostForm(url, {{"idUser", std::to_string(b->get_id())}, {"idJuego", a[1]}});
    Engine* e = Engine::Current();
    for (int i = 0; e && !p.IsDone() && i < 1200; ++i) e->StepFixed();
    if (!p.IsDone() || !p.value().ok()) return why = "no summary from the data service", false;
    auto summary = GameSummaryReply::Parse(p.value().text);
    if (!summary) return why = "unreadable summary: " + p.value().text.substr(0, 80), false;
    if (summary->aciertosTotales < std::stoi(a[2]) || summary->tiempoTotal <= 0)
        return why = "the summary has " + std::to_string(summary->aciertosTotales) + " hits in " +
                     std::to_string(summary->tiempoTotal) + " s",
               false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("remember-profile", RememberProfile);
    ScriptRunner::RegisterCommand("expect-profile-gain", ExpectProfileGain);
    ScriptRunner::RegisterCommand("expect-summary", ExpectSummary);
    return true;
}();

}  // namespace
}  // namespace bix
