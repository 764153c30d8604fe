// Scenario commands of the settings: a registered player (an e-mail account adopted on this device),
// looks at a stored preference, the graphics quality, the language, a drawing and the sound's mutes.
#include <optional>
#include <string>
#include <vector>

#include "accounts/AccountForms.h"
#include "core/profile/Bix.h"
#include "core/save/OfflineSqlScript.h"
#include "core/startup/ServiceEndpoints.h"
#include "core/ui/AudioController.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/render/Sprite.h"
#include "platform/script/ScriptRunner.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

std::optional<std::string> Post(const std::string& path, const HttpFields& form) {
    Engine* e = Engine::Current();
    Pending<HttpReply> p = Http::PostForm(ServiceEndpoints::DataServiceUrl(path), form);
    for (int i = 0; e && !p.IsDone() && i < 1200; ++i) e->StepFixed();
    if (!p.IsDone() || !p.value().ok()) return std::nullopt;
    return p.value().text;
}

// registered-player MAIL PASSWORD NAME EXP ZANUIS: an e-mail account on the data service with that
// experience and balance, adopted by this device as a registered player (read at the next boot).
bool RegisteredPlayerCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 6) return why = "registered-player MAIL PASSWORD NAME EXP ZANUIS", false;
    DeviceFields device{"Handheld", "Linux", "Desktop", "Linux", "scenario-device"};
    auto id = Post("/UserData/create",
                   AccountForms::MailCreate(a[3], a[1], AccountForms::PasswordDigest(a[2]), device));
    const auto created = AccountForms::ParseCreate(id.value_or(""));
    if (created.outcome != AccountForms::Outcome::Ok)
        return why = "create failed: " + id.value_or("no reply"), false;
    const std::string sid = std::to_string(created.id);
    if (!Post("/UserData/exp", {{"idUser", sid}, {"pts", a[4]}, {"tipo", "set"}}))
        return why = "exp failed", false;
    if (!Post("/UserData/actualizarMonedero", {{"idUser", sid}, {"zanuis", a[5]}}))
        return why = "wallet failed", false;
    if (!OfflineSqlScript::_OfflineSave) return why = "no local save yet (run a frame first)", false;
    if (!OfflineSqlScript::_OfflineSave->GuardarData(created.id, a[3], "0"))
        return why = "local save failed", false;
    if (Bix* bix = Bix::_bix.get())
        bix->set_register();
    else
        Prefs::SetInt("registered", 1), Prefs::Save();
    return true;
}

// expect-quality NAME: the graphics quality level the device uses.
bool ExpectQualityCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = "expect-quality NAME", false;
    const auto& names = Device::QualityNames();
    const int level = Device::QualityLevel();
    const std::string got =
        level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)] : "?";
    if (got != a[1]) return why = "quality is " + got, false;
    return true;
}

// expect-language NAME: the language the texts are shown in.
bool ExpectLanguageCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = "expect-language NAME", false;
    if (Localization::CurrentLanguage() != a[1])
        return why = "language is " + Localization::CurrentLanguage(), false;
    return true;
}

// expect-art PATH FILE: the object's drawing is FILE (a switch shows on or off).
bool ExpectArtCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-art PATH FILE", false;
    GameObject* go = World::Get().Find(a[1]);
    Sprite* s = go ? go->GetComponent<Sprite>() : nullptr;
    if (!s) return why = "no drawing on " + a[1], false;
    if (s->path() != a[2]) return why = "drawing is " + s->path(), false;
    return true;
}

// expect-muted music|effects yes|no: the game's music or effects sources are muted, or not.
bool ExpectMutedCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3 || (a[1] != "music" && a[1] != "effects") || (a[2] != "yes" && a[2] != "no"))
        return why = "expect-muted music|effects yes|no", false;
    AudioController* audio = AudioController::_AudioControl.get();
    if (!audio) return why = "no audio controller", false;
    const auto& sources = a[1] == "music" ? audio->L_FuntesMusica : audio->L_FuntesFX;
    for (const auto& r : sources)
        if (AudioSource* src = r.get(); src && src->mute != (a[2] == "yes"))
            return why = a[1] + (src->mute ? " is muted" : " is not muted"), false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("expect-art", ExpectArtCommand);
    ScriptRunner::RegisterCommand("expect-muted", ExpectMutedCommand);
    ScriptRunner::RegisterCommand("registered-player", RegisteredPlayerCommand);
    ScriptRunner::RegisterCommand("expect-quality", ExpectQualityCommand);
    ScriptRunner::RegisterCommand("expect-language", ExpectLanguageCommand);
    return true;
}();

}  // namespace
}  // namespace bix
