/*
 * Builds the field lists that the account requests send and turns the text replies into typed
 * results. The methods are static and keep no state: a caller builds a form, posts it itself and
 * hands the reply to the matching Parse method. A reply is either a fixed phrase, compared whole,
 * or a list of fields read by position through CommaReply, with account ids checked by AccountId.
 * ParseForm falls back on the same placeholders that Profile sends.
 */
#include "accounts/AccountForms.h"

#include <cstdio>

#include "core/backend/CommaReply.h"
#include "core/save/DeadlineText.h"
#include "platform/crypto/Digest.h"

namespace bix {

namespace {
bool IsBreak(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}
// An account id: a positive decimal integer and nothing else.
std::optional<int> AccountId(std::string_view field) {
    auto id = CommaReply::ParseInt(field);
    // Zero and negative numbers are refused here, so the -1 that the result types use for "no id"
    // can never be read from a reply as an account.
    if (!id || *id <= 0) return std::nullopt;
    return id;
}
}  // namespace

// Works byte by byte and builds a new text: "A B@C" becomes "ab@c". The account is looked up by
// this result, so creation, login and profile changes must all use the same rule.
std::string AccountForms::NormaliseMail(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        if (IsBreak(c) || c == ' ') continue;
        // Only the ASCII capitals are changed, by their distance from 'A'; the bytes of a
        // multi-byte UTF-8 letter lie outside that range and pass unchanged.
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

std::string AccountForms::StripName(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (!IsBreak(c)) out += c;
    return out;
}

std::string AccountForms::PasswordDigest(std::string_view password) {
    return Digest::Md5Hex(password);
}

std::string AccountForms::LanguageCode(std::string_view language) {
    return language == "Spanish" ? "ES" : "EN";
}

std::string AccountForms::BackendPassword(std::string_view password) {
    std::string p(password);
    while (p.size() < 6) p += 'C';
    // The length is counted in bytes: "abcd" becomes "abcdCC", and a password of six bytes or more
    // stays as typed.
    return p;
}

// The account starts without a mail or password, so both carry the placeholder; Upgrade sends real
// ones for an existing id.
HttpFields AccountForms::AnonymousCreate(const std::string& name, const DeviceFields& device,
                                         const std::string& creation) {
    HttpFields f = {{"nombre", name},         {"edad", kNoBirthDate},
                    {"pais", kNoChoice},      {"sexo", kPlaceholder},
                    {"profesion", kNoChoice}, {"estudios", kNoChoice},
                    {"mail", kPlaceholder},   {"pass", kPlaceholder},
                    {"tipo", "adulto"},       {"app", "2"}};
    device.AddTo(f);
    f.emplace_back("faceId", kNoChoice);
    f.emplace_back("creacion", creation);
    return f;
}

// The digest goes into the form as it is given: the caller must pass the result of PasswordDigest,
// not the typed password.
HttpFields AccountForms::MailCreate(const std::string& name, const std::string& mail,
                                    const std::string& digest, const DeviceFields& device) {
    // The country is sent as "no" here and not as kNoChoice; ParseForm reads either text back as
    // no choice.
    HttpFields f = {{"nombre", StripName(name)},
                    {"edad", kNoBirthDate},
                    {"pais", "no"},
                    {"mail", NormaliseMail(mail)},
                    {"pass", digest},
                    {"tipo", "adulto"},
                    {"app", "2"}};
    device.AddTo(f);
    f.emplace_back("faceId", kNoChoice);
    return f;
}

HttpFields AccountForms::Upgrade(int id, const std::string& name, const std::string& mail,
                                 const std::string& digest) {
    return {{"id", std::to_string(id)}, {"nombre", StripName(name)},   {"edad", kNoBirthDate},
            {"pais", kNoChoice},        {"sexo", kPlaceholder},        {"profesion", kNoChoice},
            {"estudios", kNoChoice},    {"mail", NormaliseMail(mail)}, {"pass", digest}};
}

std::string AccountForms::BirthDate(int day, int month, int year) {
    char buf[16];
    // The month is printed before the day although the day is the first parameter: BirthDate(5, 2,
    // 1989) gives "02/05/1989".
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", month, day, year);
    return buf;
}

HttpFields AccountForms::Profile(int id, const ProfileData& p, const std::string& name,
                                 const std::string& mail, const std::string& digest) {
    // The date needs all three parts; with one of them still at -1, kNoBirthDate goes out instead
    // of a half-filled date.
    return {
        {"id", std::to_string(id)},
        {"edad", p.day > 0 && p.month > 0 && p.year > 0 ? BirthDate(p.day, p.month, p.year) : kNoBirthDate},
        {"pais", p.pais},
        {"sexo", p.sexo},
        {"estudios", p.estudios},
        {"profesion", p.profesion},
        {"nombre", StripName(name)},
        {"mail", mail == kPlaceholder ? mail : NormaliseMail(mail)},
        {"pass", digest}};
}

HttpFields AccountForms::Rename(int id, const std::string& name) {
    // A default ProfileData has -1 in each date part, so Profile writes kNoBirthDate, and its
    // other fields already hold kNoChoice or kPlaceholder.
    return Profile(id, ProfileData{}, name, kPlaceholder, kPlaceholder);
}

HttpFields AccountForms::Login(const std::string& mail, const std::string& digest,
                               const DeviceFields& device) {
    HttpFields f = {{"mail", NormaliseMail(mail)}, {"pass", digest}, {"app", "2"}, {"serial", device.serial}};
    device.AddTo(f);
    return f;
}

HttpFields AccountForms::NeedPass(const std::string& mail, const std::string& language) {
    return {{"mail", NormaliseMail(mail)}, {"idioma", LanguageCode(language)}};
}

HttpFields AccountForms::Mail(int id, const std::string& mail, const std::string& language) {
    return {{"idProfe", std::to_string(id)},
            {"mailProfe", NormaliseMail(mail)},
            {"tipo", "B1"},
            {"idioma", LanguageCode(language)}};
}

HttpFields AccountForms::AceptarMail(int id, bool consent) {
    return {{"id", std::to_string(id)}, {"valor", consent ? "1" : "0"}};
}

HttpFields AccountForms::Criba(const std::string& media) {
    return {{"media", media}};
}

AccountForms::Created AccountForms::ParseCreate(std::string_view reply) {
    // The phrase is compared before the id is read, since it holds no number and would otherwise
    // end up as a plain failure.
    if (reply == kMailTaken) return {Outcome::MailTaken, -1};
    if (reply.empty()) return {};
    CommaReply r(reply);
    // Only the first field matters: a reply starting with "123," gives id 123, and whatever
    // follows is ignored.
    if (auto id = AccountId(r.field(0))) return {Outcome::Ok, *id};
    return {};
}

AccountForms::Outcome AccountForms::ParseUpgrade(std::string_view reply) {
    if (reply == "correcto") return Outcome::Ok;
    if (reply == kMailTaken) return Outcome::MailTaken;
    return Outcome::Failed;
}

// Reads the id from field 0, the alias from field 1 and the shield time from field 3; field 2 is
// not used. The result is filled only when all three hold, so a caller never sees an id beside a
// missing alias or an unreadable shield.
AccountForms::LoggedIn AccountForms::ParseLogin(std::string_view reply) {
    if (reply == kNoUser) return {Outcome::NoUser, -1, {}, {}};
    CommaReply r(reply);
    if (reply.empty() || r.size() < 4) return {};
    auto id = AccountId(r.field(0));
    // Trimmed once, so the text that is checked by DeadlineText is the very text that is returned.
    std::string_view shield = CommaReply::Trim(r.field(3));
    if (!id || r.field(1).empty() || !DeadlineText::Parse(shield)) return {};
    return {Outcome::Ok, *id, std::string(r.field(1)), std::string(shield)};
}

AccountForms::Outcome AccountForms::ParseNeedPass(std::string_view reply) {
    if (reply.empty()) return Outcome::Failed;
    if (reply == "no") return Outcome::NoUser;
    // The wording of other replies is not looked at: whatever is neither empty nor "no" counts as
    // done.
    return Outcome::Ok;
}

// Walks through the text once with a shared position: number and expect each move it past what
// they accept, and the first mismatch ends the reading. "2/5/1989 12:00:00 AM" gives day 5, month
// 2, year 1989; the clock is checked but not returned.
std::optional<AccountForms::Date> AccountForms::ParseStoredDate(std::string_view text) {
    // M/d/yyyy hh:mm:ss tt: one or two digits of month and day, four of year, two of each clock part.
    size_t i = 0;
    // Takes digits up to maxDigits and fails when there are fewer than minDigits. With at most
    // four digits per call the value cannot overflow.
    auto number = [&](size_t minDigits, size_t maxDigits) -> std::optional<int> {
        size_t start = i;
        int v = 0;
        while (i < text.size() && i - start < maxDigits && text[i] >= '0' && text[i] <= '9')
            v = v * 10 + (text[i++] - '0');
        if (i - start < minDigits) return std::nullopt;
        return v;
    };
    auto expect = [&](char c) {
        if (i >= text.size() || text[i] != c) return false;
        ++i;
        return true;
    };
    auto m = number(1, 2);
    if (!m || !expect('/')) return std::nullopt;
    auto d = number(1, 2);
    if (!d || !expect('/')) return std::nullopt;
    auto y = number(4, 4);
    // The space also limits the year: for "19890" number stops after 1989, and expect then meets
    // the "0" and fails.
    if (!y || !expect(' ')) return std::nullopt;
    auto hh = number(2, 2);
    if (!hh || !expect(':')) return std::nullopt;
    auto mm = number(2, 2);
    if (!mm || !expect(':')) return std::nullopt;
    auto ss = number(2, 2);
    if (!ss || !expect(' ')) return std::nullopt;
    // The whole rest is compared, so text after "AM" or "PM" makes the date invalid.
    const std::string_view tt = text.substr(i);
    if (tt != "AM" && tt != "PM") return std::nullopt;
    if (*hh < 1 || *hh > 12 || *mm > 59 || *ss > 59) return std::nullopt;
    // A coarse range check that keeps wild values away from the calendar conversion below; the
    // length of the particular month is settled there.
    if (*m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    if (*y == 1753) return std::nullopt;  // the service's "no date"
    // 31 April and 29 February of a common year are no birth date: the form would show and send them.
    if (DeadlineText::ToCivil(DeadlineText::FromCivil(*y, *m, *d)).day != *d) return std::nullopt;
    return Date{*d, *m, *y};
}

// Fields are taken by position, so the numbers below must follow the order of the service's form.
// Only a bad id or too few fields refuses the whole reply; an odd gender, date or picker value
// falls back to its "none" value and the rest is kept.
std::optional<AccountForms::StoredProfile> AccountForms::ParseForm(std::string_view reply) {
    if (reply.empty()) return std::nullopt;
    CommaReply r(reply);
    if (r.size() < 12) return std::nullopt;
    auto id = AccountId(r.field(0));
    if (!id) return std::nullopt;
    StoredProfile p;
    p.id = *id;
    const std::string_view sexo = r.field(4);
    p.sexo = sexo == "Mujer" || sexo == "Hombre" || sexo == "Otro" ? std::string(sexo) : kPlaceholder;
    // The three parts are set together or stay at -1 together, which Profile turns into
    // kNoBirthDate.
    if (auto d = ParseStoredDate(r.field(5))) {
        p.day = d->day;
        p.month = d->month;
        p.year = d->year;
    }
    // The pickers' keys are numbers: anything else ("-1", "no", nothing) is no choice.
    auto choice = [](std::string_view v) {
        // One to five digits make a key: "21" is kept, "-1" and "123456" become kNoChoice. The
        // empty text needs its own test, because find_first_not_of finds nothing wrong in it.
        const bool key =
            !v.empty() && v.size() < 6 && v.find_first_not_of("0123456789") == std::string_view::npos;
        return key ? std::string(v) : std::string(kNoChoice);
    };
    p.pais = choice(r.field(6));
    p.profesion = choice(r.field(7));
    p.estudios = choice(r.field(8));
    p.mail = std::string(r.field(9));
    p.token = std::string(r.field(10));
    p.nombre = std::string(r.field(11));
    return p;
}

AccountForms::Saved AccountForms::ParseProfileSave(std::string_view reply) {
    if (reply.empty()) return Saved::Failed;
    if (reply == "correcto") return Saved::Yes;
    if (reply == kMailTaken) return Saved::MailTaken;
    // A non-empty answer that is neither phrase means the service replied but did not save, which
    // is kept apart from a request that failed.
    return Saved::Refused;
}

std::optional<std::vector<std::string>> AccountForms::ParseCriba(std::string_view reply) {
    if (reply.empty()) return std::nullopt;
    CommaReply r(reply);
    std::vector<std::string> out;
    // Written as i + 1 < size so that a size of zero cannot wrap around, as size - 1 would. "x,y,"
    // splits into "x", "y" and an empty end, and gives the first two; a single field gives an
    // empty list, not nullopt.
    for (size_t i = 0; i + 1 < r.size(); ++i) out.emplace_back(r.field(i));
    return out;
}

}  // namespace bix
