#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// "/UserData/..." requests of the player's own state: account creation, first data, experience,
// wallet and shield. Also "/AppStatus/vm2", which the boot scene asks before anything else.
class UserDataRequests {
public:
    explicit UserDataRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string AppStatus(const FormFields& form);
    std::string Create(const FormFields& form);
    std::string FirstData(const FormFields& form);
    std::string Exp(const FormFields& form);
    std::string ActualizarMonedero(const FormFields& form);
    std::string ActualizarEscudo(const FormFields& form);
    std::string BubblesDatos(const FormFields& form);

    static constexpr const char* kMailTaken = "el mail ya existe";
    static constexpr size_t kMaxText = 200;  // longest name, mail or profile value we keep

private:
    double ShieldLeft(double until) const;
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
