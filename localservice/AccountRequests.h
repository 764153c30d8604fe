#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// Accounts: e-mail login, profile and e-mail upgrade, the stored profile form, the password-reset
// request and the mail notices, and the picker lists. No mail is ever sent: requests that would send
// one are recorded in the outbox table and answered as the real service does.
class AccountRequests {
public:
    static constexpr int64_t kMaxOutbox = 10000;  // mail records kept

public:
    explicit AccountRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string Login(const FormFields& form);
    std::string UpdateLoging(const FormFields& form);
    std::string GetForm(const FormFields& form);
    std::string NeedPass(const FormFields& form);
    std::string Mail(const FormFields& form);
    std::string AceptarMail(const FormFields& form);
    std::string Criba(const FormFields& form);

    static constexpr const char* kNoUser = "No existe el usuario";
    static constexpr const char* kMailTaken = "el mail ya existe";

    // The shield stamp of a login reply: 100-ns ticks since 0001-01-01 with bit 62 set (UTC).
    static int64_t UtcStamp(double epochSeconds);
    // "M/d/yyyy hh:mm:ss tt" for a stored birth date "M/D/YYYY" (either with leading zeros or not).
    static std::string BirthDateText(std::string_view edad);

private:
    SqlStatus Record(const std::string& kind, std::optional<int64_t> player, const std::string& mail,
                     const std::string& detail);
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
