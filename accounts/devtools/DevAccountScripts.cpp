/*
 * Runs the developer panel's account tests and the clean-up of a localised list, showing each
 * result through Report. The three account tools share one path: Run starts a coroutine, which
 * reads the settings, builds a form, waits for the reply and sorts it into a message.
 * OptimizeTextList sends nothing; it works through delayed calls that switch the language, print
 * and switch back. Its timings depend on one another, since each print uses the language current
 * at that moment.
 */
#include "accounts/devtools/DevAccountScripts.h"

#include <algorithm>

#include "accounts/AccountForms.h"
#include "core/backend/DataService.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

void DevAccountScript::Report(const std::string& line) {
    Log(line);
    // The label is optional: without one the line still reaches the log.
    if (Label* l = output.get()) l->set_text(line);
}

// Fills both texts before testing them, so on false one of them may hold a value; callers stop at
// once and do not use either.
bool DevAccountScript::TestAccount(std::string& mail, std::string& pass) {
    mail = Settings::Get("dev-test-mail");
    pass = Settings::Get("dev-test-password");
    if (mail.empty() || pass.empty()) {
        Report("No test account: set dev-test-mail and dev-test-password");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------ test login
const MethodTable& LogScript::Methods() const {
    // Built on the first call and shared by all objects of the class, as it holds only names and
    // member pointers.
    static const auto table = MethodTable::Of<LogScript>({{"Run", &LogScript::Run}});
    return table;
}

Routine LogScript::SubmitInfo() {
    std::string mail, pass;
    if (!TestAccount(mail, pass)) co_return;
    // The form carries the digest, as a real login does, so the typed password itself is not sent.
    const HttpFields form = AccountForms::Login(mail, AccountForms::PasswordDigest(pass), Device::Fields());
    // The coroutine pauses here until the reply is in; the code below then runs with the finished
    // text, which is empty when no answer came.
    const std::string reply = co_await DataService::Post("/UserData/login", form, *this);
    Log("Esta es la vuelta del login " + reply);
    // The empty reply is tested first, as it also differs from kNoUser and would otherwise be
    // reported as a user found. This looks only at the kind of reply and does not read the fields
    // as AccountForms::ParseLogin does.
    if (reply.empty())
        Report("Error en el servidor");
    else if (reply != AccountForms::kNoUser)
        Report("Hay user");
    else
        Report(" No Hay user");
}

// ------------------------------------------------------------------------------ test account
const MethodTable& CreateUserScript::Methods() const {
    static const auto table = MethodTable::Of<CreateUserScript>({{"Run", &CreateUserScript::Run}});
    return table;
}

Routine CreateUserScript::SubmitInfo() {
    std::string mail, pass;
    if (!TestAccount(mail, pass)) co_return;
    // The data service wants a name field: the placeholder, which it keeps as no name.
    const HttpFields form = AccountForms::MailCreate(AccountForms::kPlaceholder, mail,
                                                     AccountForms::PasswordDigest(pass), Device::Fields());
    const std::string reply = co_await DataService::Post("/UserData/create", form, *this);
    Log("la id del padre user es " + reply);
    // Same order as in the login test: without the first branch an empty reply would be reported
    // as saved.
    if (reply.empty())
        Report("Hay un error: no reply");
    else if (reply == AccountForms::kMailTaken)
        Report("Tenemos mail");
    else
        Report("Guardamos los datos");
}

// ------------------------------------------------------------------------------ test update
const MethodTable& UpdateLogScript::Methods() const {
    static const auto table = MethodTable::Of<UpdateLogScript>({{"Run", &UpdateLogScript::Run}});
    return table;
}

Routine UpdateLogScript::SubmitInfo() {
    const std::string id = Settings::Get("dev-test-id");
    // Stops before a form is built, because the id decides which account the update changes.
    if (id.empty()) {
        Report("No test account: set dev-test-id");
        co_return;
    }
    // The sample profile; the placeholders keep the stored name, mail and password.
    auto sample = [](const char* name, const char* fallback) {
        // An empty setting and an absent one look the same here, and both give the fallback.
        std::string v = Settings::Get(name);
        return v.empty() ? std::string(fallback) : v;
    };
    // Written out by hand because the id and the sample values are texts from the settings, while
    // AccountForms::Profile takes numbers for the id and the date. The birth date has the month
    // first, as in AccountForms::BirthDate, so the fallback means 2 May 1989.
    const HttpFields form = {{"id", id},
                             {"edad", sample("dev-sample-birth", "05/02/1989")},
                             {"pais", sample("dev-sample-country", "0")},
                             {"sexo", sample("dev-sample-gender", "Hombre")},
                             {"estudios", sample("dev-sample-studies", "3")},
                             {"profesion", sample("dev-sample-job", "21")},
                             {"nombre", AccountForms::kPlaceholder},
                             {"mail", AccountForms::kPlaceholder},
                             {"pass", AccountForms::kPlaceholder}};
    const std::string reply = co_await DataService::Post("/UserData/updateloging", form, *this);
    Log("la vuelta del update " + reply);
    Report(reply.empty() ? "Hay un error: no reply" : "la vuelta del update " + reply);
}

// ------------------------------------------------------------------------------ list clean-up
const MethodTable& OptimizeTextList::Methods() const {
    // "PRINT", "English" and "Restore" are also the texts given to Invoke below, so renaming one
    // means changing both places.
    static const auto table = MethodTable::Of<OptimizeTextList>({
        {"Run", &OptimizeTextList::Run},
        {"English", &OptimizeTextList::English},
        {"PRINT", &OptimizeTextList::PRINT},
        {"Restore", &OptimizeTextList::Restore},
    });
    return table;
}

// Cuts the list at its commas, filters each entry, then sorts what is left: "b,a,b,ñu" gives
// "a,b,".
std::string OptimizeTextList::Optimize(std::string_view translation) {
    std::vector<std::string> kept;
    size_t start = 0;
    while (true) {
        const size_t comma = translation.find(',', start);
        // For the last entry there is no comma, and npos as the length takes everything up to the
        // end.
        const std::string entry(
            translation.substr(start, comma == std::string_view::npos ? comma : comma - start));
        bool accented = false;
        // The marks are texts and not single chars, since each takes two bytes in UTF-8.
        for (const char* mark : {"á", "é", "í", "ó", "ú", "ñ"})
            if (entry.find(mark) != std::string::npos) accented = true;
        // Each entry once, compared with the entries kept so far.
        if (!accented && std::find(kept.begin(), kept.end(), entry) == kept.end()) kept.push_back(entry);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Sorted by byte value, so capitals come before small letters.
    std::sort(kept.begin(), kept.end());
    std::string out;
    for (const auto& e : kept) out += e + ",";
    return out;
}

// Starts a timed chain: Spanish is printed at 0.5 s, English set at 0.75 s and printed at 1.1 s,
// and the first language restored at 1.15 s.
void OptimizeTextList::Run() {
    // Leaves before the language is touched, so an empty key changes nothing.
    if (toOptimize.empty()) return;
    before_ = Localization::CurrentLanguage();
    CancelInvoke();
    Log("Spanish");
    Localization::SetCurrentLanguage("Spanish");
    Invoke("PRINT", 0.5f);
    Invoke("English", 0.75f);
}

void OptimizeTextList::English() {
    Log("English");
    Localization::SetCurrentLanguage("English");
    // Both delays count from this call. PRINT must come before Restore, or the second list would
    // be printed in the restored language.
    Invoke("PRINT", 0.35f);
    Invoke("Restore", 0.4f);
}

void OptimizeTextList::PRINT() {
    // The translation is looked up at the time of the call, which is why the same method serves
    // both languages.
    Report(Optimize(Localization::Get(toOptimize)));
}

void OptimizeTextList::Restore() {
    if (!before_.empty()) Localization::SetCurrentLanguage(before_);
}

}  // namespace bix
