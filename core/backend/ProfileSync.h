#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/backend/WriteChannel.h"
#include "core/profile/ProfileRemote.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpRequest.h"

namespace bix {

class Bix;
class PlayFabController;

// The profile mirrored to the data service and the game backend: every request the profile sends,
// how its reply is read and what it changes. The economy's writes all pass through here, one
// request at a time per value (wallet, experience, shield, look, bean, each achievement), and a read
// of a value waits for the writes already made, so replies arriving late or out of order never lose
// or roll back the player's progress.
class ProfileSync : public ProfileRemote, public Object {
public:
    explicit ProfileSync(Bix& bix);
    ~ProfileSync() override;

    // Data service.
    void GetFirstData() override;
    void CoExp(const std::string& tipo) override;
    void ActualizarMonedero() override;
    void ActualizarEscudo(float tiempo) override;
    void GamesUserData(int idJuego, int pos) override;
    void GetFreeItem(int tipo, int idx, int zanuis, const std::string& producto) override;
    void ItemGiven(int tipo, int idx, const std::string& producto) override;
    void Server_UpdateAvatar() override;
    void SpinBix(int consulta) override;
    void SetLogro(const Logro& l) override;
    void GetLogro(int idLogro);
    void Call_Inventario(int tipo);

    // Game backend.
    void AddZanuis(int n) override;
    void ActualizaAvatar(const Avatar& look) override;
    void ActualizaLogros(const std::vector<Logro>& logros) override;
    bool CheckRegistroPlayFab() override;

    // Analytics.
    void Event(const std::string& name, const Pairs& pairs) override;
    void set_alerts_off() override;

    // Requests that belong to the profile although nothing sends them yet.
    void ActualizarEvento();
    // One-off copy of the profile into the backend, part by part, each part remembered once done.
    void TransferDataToPlayFab();
    // The profile read back from the backend: owned items, experience, look and achievements.
    void GetFirstDataFromPlayFab();

    // The backend item text of one granted wardrobe item: prefix + idx + ";", empty for the
    // categories the backend does not keep.
    static std::string BackendItemText(const std::string& producto, int idx);

private:
    PlayFabController* Backend() const;
    void Post(const std::string& path, HttpFields fields, std::function<void(const std::string&)> done);
    HttpFields User() const;  // the "idUser" field
    void ReadFirstData();
    static Routine CountStepNextFrame(Ref<Bix> bix);

    Bix& bix_;
    WriteChannel wallet_{WriteChannel::Kind::Absolute};
    WriteChannel exp_{WriteChannel::Kind::Absolute};
    WriteChannel look_{WriteChannel::Kind::Absolute};
    WriteChannel shield_{WriteChannel::Kind::Delta};  // seconds added, each one counts
    WriteChannel bean_{WriteChannel::Kind::Delta};    // store and delete, in the order made
    std::map<int, WriteChannel> logros_;              // one per achievement id
    Subscription checkRegistro_;
    Subscription expLogged_, grantLogged_;
};

}  // namespace bix
