#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DeviceFields.h"
#include "platform/net/HttpRequest.h"

namespace bix {

// The data service's account requests: the forms the screens send, field by field, and the reading of
// their replies. Every e-mail goes through NormaliseMail once, the same on every path, so an address
// typed with a space or a capital on one screen is the same account on another.
class AccountForms {
public:
    static constexpr const char* kPlaceholder = "vacio";
    static constexpr const char* kNoChoice = "-1";
    static constexpr const char* kNoBirthDate = "1/1/1753";
    static constexpr const char* kMailTaken = "el mail ya existe";
    static constexpr const char* kNoUser = "No existe el usuario";

    // Tabs, line breaks and spaces removed wherever they stand, ASCII letters lower-cased.
    static std::string NormaliseMail(std::string_view typed);
    // Tabs and line breaks removed (spaces kept): the name as it is stored.
    static std::string StripName(std::string_view typed);
    // MD5 of the UTF-8 bytes, 32 lower-case hex digits: what the client sends in place of a password.
    static std::string PasswordDigest(std::string_view password);
    // "ES" for Spanish, "EN" for every other language.
    static std::string LanguageCode(std::string_view language);
    // The typed password padded with "C" to six characters: the game backend's password.
    static std::string BackendPassword(std::string_view password);

    // The forms. `creation` is a key the client keeps until the reply is in: a repeated anonymous
    // creation with the same key (a restart after a lost reply) gets the same account, never a second.
    static HttpFields AnonymousCreate(const std::string& name, const DeviceFields& device,
                                      const std::string& creation);
    static HttpFields MailCreate(const std::string& name, const std::string& mail, const std::string& digest,
                                 const DeviceFields& device);
    static HttpFields Upgrade(int id, const std::string& name, const std::string& mail,
                              const std::string& digest);
    struct ProfileData {
        int day = -1, month = -1, year = -1;
        std::string pais = kNoChoice, sexo = kPlaceholder, estudios = kNoChoice, profesion = kNoChoice;
    };
    static std::string BirthDate(int day, int month, int year);  // MM/DD/YYYY
    static HttpFields Profile(int id, const ProfileData& p, const std::string& name, const std::string& mail,
                              const std::string& digest);
    // A new name alone: every other field is the "keep what is stored" placeholder.
    static HttpFields Rename(int id, const std::string& name);
    static HttpFields Login(const std::string& mail, const std::string& digest, const DeviceFields& device);
    static HttpFields NeedPass(const std::string& mail, const std::string& language);
    static HttpFields Mail(int id, const std::string& mail, const std::string& language);
    static HttpFields AceptarMail(int id, bool consent);
    static HttpFields Criba(const std::string& media);

    // The replies. A reply that should carry an id and does not, a short login reply and an empty
    // one are failures: nothing is adopted from them.
    enum class Outcome { Ok, MailTaken, NoUser, Failed };
    struct Created {
        Outcome outcome = Outcome::Failed;
        int id = -1;
    };
    static Created ParseCreate(std::string_view reply);
    static Outcome ParseUpgrade(std::string_view reply);
    struct LoggedIn {
        Outcome outcome = Outcome::Failed;
        int id = -1;
        std::string alias;
        std::string shield;
    };
    static LoggedIn ParseLogin(std::string_view reply);
    static Outcome ParseNeedPass(std::string_view reply);
    // The profile form of "/UserData/getForm": twelve fields (id, kind, app, social id, gender, birth
    // date, country, profession, studies, e-mail, password token, name). Fewer, an empty reply or an
    // id that is not one is a failure.
    struct StoredProfile {
        int id = -1;
        std::string sexo;                     // "Mujer", "Hombre", "Otro", or kPlaceholder for anything else
        int day = -1, month = -1, year = -1;  // -1: no date stored, or not in the form's shape
        std::string pais, profesion, estudios;  // kNoChoice: none chosen
        std::string mail, token, nombre;
    };
    static std::optional<StoredProfile> ParseForm(std::string_view reply);
    // "M/d/yyyy hh:mm:ss tt", exactly (month first, a 12-hour clock): the day, month and year, or
    // nullopt. The service's "no date" (1753) reads as none.
    struct Date {
        int day, month, year;
    };
    static std::optional<Date> ParseStoredDate(std::string_view text);
    // A profile save: only "correcto" saved it; the taken e-mail and every other answer refused it;
    // the empty text is a request that failed.
    enum class Saved { Yes, Refused, MailTaken, Failed };
    static Saved ParseProfileSave(std::string_view reply);
    // Every field but the last (the reply ends with ","); nullopt for an empty reply.
    static std::optional<std::vector<std::string>> ParseCriba(std::string_view reply);
};

}  // namespace bix
