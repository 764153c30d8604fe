#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/profile/Avatar.h"

namespace bix {

class Bix;
struct Logro;

// Everything the profile sends off the device: data-service requests, game-backend calls and
// analytics. The profile decides when; an implementation decides how, usually as steps on the
// profile object that read the reply and call back into the profile's rules (CountInitStep,
// CompleteInitSteps, OnExpRead, ...). Without one installed the profile plays offline.
class ProfileRemote {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Factory = std::function<std::unique_ptr<ProfileRemote>(Bix&)>;

    virtual ~ProfileRemote() = default;

    // Data service.
    virtual void GetFirstData() {}                       // "/UserData/firstdata"
    virtual void CoExp(const std::string& tipo) {}       // "/UserData/exp", "get" or "set"
    virtual void ActualizarMonedero() {}                 // "/UserData/actualizarMonedero"
    virtual void ActualizarEscudo(float tiempo) {}       // "/UserData/actualizarEscudo"
    virtual void GamesUserData(int idJuego, int pos) {}  // "/UserData/resumenJuego"
    virtual void GetFreeItem(int tipo, int idx, int zanuis, const std::string& producto) {
    }  // "/Bixstyle/compravatar"
    // An item the service gave (a gift, a bean's prize, a code): owned on the device, on the game
    // backend and counted. Reached through Bix::OwnGrantedItem, which calls it once per item.
    virtual void ItemGiven(int tipo, int idx, const std::string& producto) {}
    virtual void Server_UpdateAvatar() {}     // "/Bixstyle/updateavatar"
    virtual void SpinBix(int consulta) {}     // "/Presents/cosecha": 0 read, 1 store, 2 delete
    virtual void SetLogro(const Logro& l) {}  // "/Logros/set"

    // Game backend; an implementation skips them while the client is missing from the profile object.
    virtual void AddZanuis(int n) {}
    virtual void ActualizaAvatar(const Avatar& look) {}
    virtual void ActualizaLogros(const std::vector<Logro>& logros) {}
    // Starts the registration check; false when there is no client to ask. The answer goes to
    // Bix::PlayFabController_OnCheckRegistroPlayFab.
    virtual bool CheckRegistroPlayFab() { return false; }

    // Analytics.
    virtual void Event(const std::string& name, const Pairs& pairs) {}
    virtual void set_alerts_off() {}

    // The implementation the profile creates when it wakes (the last one registered wins).
    static void SetFactory(Factory f);
    static std::unique_ptr<ProfileRemote> Create(Bix& bix);
};

#define BIX_REGISTER_PROFILE_REMOTE(type)                                                       \
    static const bool BIX_REMOTE_CAT(bix_remote_, __LINE__) =                                   \
        (::bix::ProfileRemote::SetFactory(                                                      \
             [](::bix::Bix& b) { return std::unique_ptr<::bix::ProfileRemote>(new type(b)); }), \
         true)
#define BIX_REMOTE_CAT2(a, b) a##b
#define BIX_REMOTE_CAT(a, b) BIX_REMOTE_CAT2(a, b)

}  // namespace bix
