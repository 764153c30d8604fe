// Scenario commands for the boot and the top bar: the app going away and back, a player who already
// plays, and a paid game start.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/backend/Outbox.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/save/OfflineSqlScript.h"
#include "core/startup/SceneNames.h"
#include "core/startup/ServiceEndpoints.h"
#include "core/ui/TopUI.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/script/ScriptRunner.h"
#include "scenes/ScenarioPost.h"

namespace bix {
namespace {

using scenario::Await;
using scenario::Post;

// player EXP ZANUIS: an account on the data service with that experience and balance, adopted by
// this device as a login would.
bool PlayerCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "player EXP ZANUIS", false;
    std::string id;
    if (!Post("/UserData/create",
              {{"nombre", "Tester"}, {"mail", "vacio"}, {"pass", "vacio"}, {"tipo", "0"}, {"app", "5.1"}}, id,
              why))
        return false;
    std::string ignored;
    if (!Post("/UserData/exp", {{"idUser", id}, {"pts", a[1]}, {"tipo", "set"}}, ignored, why)) return false;
    if (!Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", a[2]}}, ignored, why)) return false;
    if (!OfflineSqlScript::_OfflineSave) return why = "no local save yet (run a frame first)", false;
    if (!OfflineSqlScript::_OfflineSave->GuardarData(std::stoi(id), "Tester", "0"))
        return why = "local save failed", false;
    return true;
}

// logro ID COUNT [TIERS]: the player's achievement row on the data service, read at the next boot.
bool LogroCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3 && a.size() != 4) return why = "logro ID COUNT [TIERS]", false;
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (!save) return why = "logro: no local save yet", false;
    auto row = save->GetData();
    if (!row || !row->has_value()) return why = "logro: no player yet (run player first)", false;
    std::string ignored;
    return Post("/Logros/set",
                {{"idUser", std::to_string((*row)->idServer)},
                 {"idLogro", a[1]},
                 {"guardados", a.size() == 4 ? a[3] : "0"},
                 {"interacciones", a[2]}},
                ignored, why);
}

// feels PACK ANSWERS: the player's mood answers of that scale the data service holds, oldest first, as
// it lists them ("-1,1," or "0," when none).
bool FeelsCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "feels PACK ANSWERS", false;
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (!save) return why = "feels: no local save yet", false;
    auto row = save->GetData();
    if (!row || !row->has_value()) return why = "feels: no player yet (run player first)", false;
    std::string text;
    const HttpFields form{{"id", std::to_string((*row)->idServer)}, {"pack", a[1]}, {"tiempo", "1"}};
    if (!Post("/Globales/getfeels", form, text, why)) return false;
    if (text != a[2]) return why = "stored: " + text, false;
    return true;
}

// play: a paid game start, as the game card's Play does, then the bar refreshed.
bool PlayCommand(const std::vector<std::string>&, std::string& why) {
    Bix* bix = Bix::_bix.get();
    if (!bix) return why = "no profile", false;
    if (!bix->CanPlay()) return why = "no lives and no shield", false;
    Log("pago: " + bix->GameHit());
    if (TopUI::_ui) TopUI::_ui->UpdateUI();
    return true;
}

bool PauseCommand(const std::vector<std::string>& a, std::string&) {
    if (Engine* e = Engine::Current()) e->NotifyPause(a[0] == "pause");
    return true;
}

// reboot [prefs|save|service] [truncate|pages|garbage|missing|blocked]: the app closed and started again, the
// named file damaged in between. The embedded service keeps running, as a remote one would, unless its
// own file is the one damaged: then it stops first and starts again on first use.
bool RebootCommand(const std::vector<std::string>& a, std::string& why) {
    namespace fs = std::filesystem;
    if (a.size() != 1 && a.size() != 3) return why = "reboot [prefs|save|service KIND]", false;
    World& w = World::Get();
    for (const char* name :
         {"Vore", "DB Manager", "_AudioController", "TimeController", "Screenshake", "Logros"})
        if (GameObject* go = w.Find(name, true)) w.Destroy(*go);
    if (Engine* e = Engine::Current()) e->StepFixed();  // the save is closed once its object is gone
    if (a.size() == 3) {
        const bool prefs = a[1] == "prefs", service = a[1] == "service";
        if (!prefs && !service && a[1] != "save") return why = "reboot: prefs, save or service", false;
        const std::string prefsPath = Prefs::path();
        if (prefs) Prefs::Close();
        if (service) ServiceEndpoints::StopEmbedded();
        const fs::path file = prefs     ? fs::path(prefsPath)
                              : service ? fs::path(Paths::Data()) / "localservice.db"
                                        : fs::path(Paths::Data()) / OfflineSqlScript::kFileName;
        std::error_code ec;
        if (service)  // what the stopped service's WAL still held goes with the damage
            for (const char* side : {"-wal", "-shm"}) fs::remove(file.string() + side, ec);
        if (a[2] == "truncate") {
            fs::resize_file(file, fs::file_size(file, ec) / 2 + 7, ec);
        } else if (a[2] == "pages") {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(4096);
            f << std::string(4096, 'Z');
        } else if (a[2] == "garbage") {
            std::ofstream(file, std::ios::trunc | std::ios::binary) << "\x01garbage, not what was saved";
        } else if (a[2] == "missing") {
            fs::remove(file, ec);
        } else if (a[2] == "blocked") {  // a directory in its place: the file can be neither read nor made
            fs::remove(file, ec);
            fs::create_directory(file, ec);
        } else {
            return why = "reboot: truncate, pages, garbage, missing or blocked", false;
        }
        if (ec) return why = "reboot: " + ec.message(), false;
        if (prefs) Prefs::Open(prefsPath);
    }
    SceneManager::LoadScene(kBootScene);
    // The start happens now, not at the end of whatever frame comes next: otherwise the script's next
    // line still finds the closed app's scene (an `await-scene` of it returns at once, a `load` of
    // another scene replaces the start and the app runs without its profile).
    if (Engine* e = Engine::Current()) e->StepFixed();
    return true;
}

// wait-real S: frames go on until S seconds of wall time have passed (a hanging request's timeout runs
// on the wall clock, not the game's).
bool WaitRealCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = "wait-real SECONDS", false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::stod(a[1]));
    Engine* e = Engine::Current();
    while (e && std::chrono::steady_clock::now() < end) {
        e->StepFixed();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// await-active PATH S and await-scene NAME S: frames on until the object at PATH is active, or the scene
// is loaded, for at most S s of wall time (what they wait for comes over the network, whose replies take
// wall time whatever the game's clock says).
bool AwaitCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = a[0] + " WHAT SECONDS", false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::stod(a[2]));
    auto done = [&] {
        // A scene about to be replaced (a load asked for this frame) has not come yet.
        if (a[0] == "await-scene") return SceneManager::activeName() == a[1] && !SceneManager::HasPending();
        GameObject* go = World::Get().Find(a[1]);
        return go && go->activeInHierarchy();
    };
    Engine* e = Engine::Current();
    for (;;) {
        if (done()) return true;
        if (!e || std::chrono::steady_clock::now() >= end) return why = a[1] + " did not come", false;
        e->StepFixed();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// fault-proxy arm: the scenario's fault proxy (the data service it talks to) starts misbehaving.
bool FaultProxyCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2 || a[1] != "arm") return why = "fault-proxy arm", false;
    const std::string url = ServiceEndpoints::DataServiceUrl("/__faultproxy/arm");
    Pending<HttpReply> p = Http::Get(url);
    HttpReply r;
    if (!Await(p, r) || r.text != "armed") return why = "no fault proxy answered", false;
    return true;
}

// expect-outbox N: N writes wait in the save's outbox.
bool ExpectOutbox(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = "expect-outbox N", false;
    Outbox* box = Outbox::_outbox.get();
    if (!box) return why = "no outbox", false;
    if (box->Pending() != std::stoi(a[1]))
        return why = std::to_string(box->Pending()) + " writes wait", false;
    return true;
}

// expect-service-balance: the data service holds the balance the profile shows.
bool ExpectServiceBalance(const std::vector<std::string>&, std::string& why) {
    Bix* bix = Bix::_bix.get();
    if (!bix) return why = "no profile", false;
    std::string text;
    if (!Post("/UserData/firstdata", {{"idUser", std::to_string(bix->get_id())}}, text, why)) return false;
    const size_t a = text.find(','), b = text.find(',', a + 1);
    const std::string held = a == std::string::npos ? "" : text.substr(a + 1, b - a - 1);
    if (held != std::to_string(bix->zanuis))
        return why = "the service holds " + held + ", the profile shows " + std::to_string(bix->zanuis),
               false;
    return true;
}

// event-score EVENTO ACIERTOS: one attempt of the player in that event with that many correct answers,
// uploaded as the event game's end does ("acumulado" as the event's own list says is up to the service:
// a best-attempt event keeps the higher one).
bool EventScoreCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "event-score EVENTO ACIERTOS", false;
    Bix* bix = Bix::_bix.get();
    if (!bix) return why = "no profile", false;
    std::string text;
    if (!Post("/Events/updateScore",
              {{"id", std::to_string(bix->get_id())},
               {"evento", a[1]},
               {"tipo", "1"},
               {"acumulado", "False"},
               {"aciertos", a[2]}},
              text, why))
        return false;
    if (text != "correcto") return why = "the service refused the score: " + text, false;
    return true;
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// expect-look SLOT VALUE: the profile wears VALUE in look slot SLOT (0 body colour ... 8 island), and
// the data service holds the same.
bool ExpectLook(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-look SLOT VALUE", false;
    Bix* bix = Bix::_bix.get();
    const int slot = std::atoi(a[1].c_str());
    int* worn = bix ? AvatarCategory::Slot(*bix, slot) : nullptr;
    if (!worn) return why = "no profile or no such slot", false;
    if (std::to_string(*worn) != a[2]) return why = "the profile wears " + std::to_string(*worn), false;
    std::string text;
    if (!Post("/UserData/firstdata", {{"idUser", std::to_string(bix->get_id())}}, text, why)) return false;
    const auto f = Fields(text);
    const size_t at = 2 + static_cast<size_t>(slot);
    if (f.size() <= at || f[at] != a[2])
        return why = "the service holds " + (f.size() > at ? f[at] : "nothing"), false;
    return true;
}

// expect-owned TIPO IDX yes|no: the profile's stock and the data service's inventory both say so.
bool ExpectOwned(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 4 || (a[3] != "yes" && a[3] != "no")) return why = "expect-owned TIPO IDX yes|no", false;
    Bix* bix = Bix::_bix.get();
    const int tipo = std::atoi(a[1].c_str()), idx = std::atoi(a[2].c_str());
    std::vector<AvatarItem>* stock = bix ? AvatarCategory::Stock(*bix, tipo) : nullptr;
    if (!stock || idx < 0 || idx >= static_cast<int>(stock->size())) return why = "no such item", false;
    const bool want = a[3] == "yes";
    if ((*stock)[static_cast<size_t>(idx)].owned != want)
        return why = "the profile's stock says otherwise", false;
    std::string text;
    if (!Post("/Bixstyle/iventario", {{"idUser", std::to_string(bix->get_id())}, {"tipo", a[1]}}, text, why))
        return false;
    bool held = false;
    for (const std::string& f : Fields(text)) held = held || f == a[2];
    if (held != want) return why = "the service's inventory reads " + text, false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("event-score", EventScoreCommand);
    ScriptRunner::RegisterCommand("player", PlayerCommand);
    ScriptRunner::RegisterCommand("play", PlayCommand);
    ScriptRunner::RegisterCommand("logro", LogroCommand);
    ScriptRunner::RegisterCommand("feels", FeelsCommand);
    ScriptRunner::RegisterCommand("pause", PauseCommand);
    ScriptRunner::RegisterCommand("reboot", RebootCommand);
    ScriptRunner::RegisterCommand("expect-outbox", ExpectOutbox);
    ScriptRunner::RegisterCommand("wait-real", WaitRealCommand);
    ScriptRunner::RegisterCommand("await-active", AwaitCommand);
    ScriptRunner::RegisterCommand("await-scene", AwaitCommand);
    ScriptRunner::RegisterCommand("fault-proxy", FaultProxyCommand);
    ScriptRunner::RegisterCommand("expect-service-balance", ExpectServiceBalance);
    ScriptRunner::RegisterCommand("resume", PauseCommand);
    ScriptRunner::RegisterCommand("expect-look", ExpectLook);
    ScriptRunner::RegisterCommand("expect-owned", ExpectOwned);
    return true;
}();

}  // namespace
}  // namespace bix
