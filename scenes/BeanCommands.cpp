// Scenario commands for the bean corner and the promo codes: what the data service stores.
#include <string>
#include <vector>

#include "core/profile/Bix.h"
#include "platform/script/ScriptRunner.h"
#include "scenes/ScenarioPost.h"

namespace bix {
namespace {

using scenario::Post;

std::string Me() {
    return std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
}

// expect-service-items TIPO LIST: the player's owned items of that category on the service ("3,12,",
// "vacio" for none).
bool ServiceItems(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-service-items TIPO LIST", false;
    std::string text;
    if (!Post("/Bixstyle/iventario", {{"idUser", Me()}, {"tipo", a[1]}}, text, why)) return false;
    return text == a[2] ? true : (why = "the service holds " + text, false);
}

// expect-service-bean none|TIER: the bean the service keeps for the player.
bool ServiceBean(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = "expect-service-bean none|TIER", false;
    std::string text;
    if (!Post("/Presents/cosecha", {{"consulta", "0"}, {"user", Me()}, {"semilla", "0"}}, text, why))
        return false;
    const size_t comma = text.find(',');
    const std::string value = comma == std::string::npos ? "" : text.substr(comma + 1);
    const std::string held = value == "0"    ? "none"
                             : value.empty() ? text
                                             : std::to_string(std::stoi(value) - 1);
    return held == a[1] ? true : (why = "the service keeps bean " + held, false);
}

// expect-service-field N VALUE: field N of the player's first data (1 balance, 2-10 the look, 12 shield).
bool ServiceField(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-service-field N VALUE", false;
    std::string text;
    if (!Post("/UserData/firstdata", {{"idUser", Me()}}, text, why)) return false;
    std::vector<std::string> f(1);
    for (char c : text) {
        if (c == ',')
            f.emplace_back();
        else
            f.back().push_back(c);
    }
    const size_t n = static_cast<size_t>(std::stoi(a[1]));
    if (n >= f.size()) return why = "no field " + a[1] + " in " + text, false;
    return f[n] == a[2] ? true : (why = "field " + a[1] + " is " + f[n], false);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("expect-service-items", ServiceItems);
    ScriptRunner::RegisterCommand("expect-service-bean", ServiceBean);
    ScriptRunner::RegisterCommand("expect-service-field", ServiceField);
    return true;
}();

}  // namespace
}  // namespace bix
