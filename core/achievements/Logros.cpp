/*
 * Holds the achievement list, adds progress by id and passes changes on to the backend and the
 * banner. Load reads the JSON resource and Parse builds a list of the kind the constructor takes.
 * Awake claims the shared _o, sorts the list and points each entry's ctrl back here. From then on
 * add_interacciones runs through Logro::add_ints, which calls back into PopLogro when a threshold
 * is crossed and then into UpdateLogro to store.
 */
#include "core/achievements/Logros.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/profile/Bix.h"
#include "core/profile/ProfileLinks.h"
#include "core/profile/ProfileRemote.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"

namespace bix {

Logros::Logros(std::vector<Logro> list) : logros(std::move(list)) {}

void Logros::Awake() {
    if (_o && _o.get() != this) {
        // A later manager leaves the first one in charge and removes only itself.
        Destroy(*this);
        return;
    }
    _o = Ref<Logros>(this);
    DontDestroyOnLoad(gameObject());
    loaded = true;
    // A stable sort keeps entries with equal sort keys, such as those that give none, in the order
    // of the list.
    std::stable_sort(logros.begin(), logros.end(),
                     [](const Logro& a, const Logro& b) { return a.sort < b.sort; });
    for (auto& l : logros) l.ctrl = Ref<Logros>(this);
    // The profile below asks through these; they reach whichever manager is in charge then.
    ProfileLinks& links = ProfileLinks::Get();
    links.loadableLogros = [] { return _o ? _o->CountLoadable() : 0; };
    links.itemsOwned = [](int owned) {
        if (Logro* l = _o ? _o->Find(16) : nullptr) {
            // The owned count replaces the progress rather than adding to it, and skips add_ints,
            // so no banner is raised here.
            l->interacciones = owned;
            l->update();
        }
    };
}

// The pointer leads into the logros vector, so it must not be kept across a change to the list. An
// unknown id gives null.
Logro* Logros::Find(int id) {
    for (auto& l : logros)
        if (l.id == id) return &l;
    return nullptr;
}

int Logros::CountLoadable() const {
    return static_cast<int>(
        std::count_if(logros.begin(), logros.end(), [](const Logro& l) { return l.id >= 0; }));
}

void Logros::add_interacciones(int logro_id, int no_interacciones) {
    if (Logro* l = Find(logro_id)) l->add_ints(no_interacciones);
}

void Logros::UpdateLogro(Logro& l) {
    ProfileRemote* remote = Bix::_bix ? Bix::_bix->remote() : nullptr;
    // With no profile or no remote nothing is stored, but the progress stays in the list in
    // memory.
    if (!remote) return;
    remote->ActualizaLogros(logros);
    if (l.interacciones > 0) remote->SetLogro(l);
}

void Logros::PopLogro(Logro& l) {
    Prefs::SetInt("Notif_-1", -1);
    OnLogroObtenido.Raise(l);
}

std::vector<Logro> Logros::Load(const std::string& resourcePath) {
    auto text = AtomicFile::Read(Paths::Resource(resourcePath));
    if (!text) {
        LogError("no se pudo leer la lista de logros " + resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

std::vector<Logro> Logros::Parse(const std::string& json, const std::string& origin) {
    std::vector<Logro> out;
    // With exceptions off, malformed text gives a discarded value, which fails the array check
    // below and yields an empty list.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": la lista de logros no es una lista");
        return out;
    }
    for (const auto& j : doc) {
        // The try sits inside the loop so that a bad entry, such as one without the required id,
        // is logged and skipped alone. Other absent fields keep Logro's defaults.
        try {
            Logro l;
            l.id = j.at("id").get<int>();
            l.name = j.value("name", l.name);
            l.title = j.value("title", l.title);
            l.desc = j.value("desc", l.desc);
            l.Int1 = j.value("Int1", l.Int1);
            l.Int2 = j.value("Int2", l.Int2);
            l.Int3 = j.value("Int3", l.Int3);
            l.zanuis1 = j.value("zanuis1", l.zanuis1);
            l.zanuis2 = j.value("zanuis2", l.zanuis2);
            l.zanuis3 = j.value("zanuis3", l.zanuis3);
            l.exp1 = j.value("exp1", l.exp1);
            l.exp2 = j.value("exp2", l.exp2);
            l.exp3 = j.value("exp3", l.exp3);
            l.sort = j.value("sort", l.sort);
            out.push_back(std::move(l));
        } catch (const std::exception& e) {
            LogError(origin + ": logro inválido: " + e.what());
        }
    }
    return out;
}

}  // namespace bix
