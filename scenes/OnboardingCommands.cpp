// Scenario commands of the first run: typing into a field, a kill (the process ends at once, with
// nothing saved on the way out), a look at the accounts the embedded data service holds, and where
// things are drawn (a guide hand over what it points at, a banner clear of a pop-up).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "accounts/AccountForms.h"
#include "core/backend/DataService.h"
#include "core/startup/ServiceEndpoints.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/render/Drawable.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/Space.h"
#include "platform/render/UIRoot.h"
#include "platform/script/ScriptRunner.h"
#include "platform/sql/Database.h"
#include "platform/ui/InputField.h"

namespace bix {
namespace {

// type PATH TEXT: the text goes into the field as if typed, and its change event runs.
bool TypeCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "type PATH TEXT", false;
    GameObject* go = World::Get().Find(a[1]);
    if (!go || !go->activeInHierarchy()) return why = "no active object " + a[1], false;
    auto* field = go->GetComponent<InputField>();
    if (!field || !field->enabled()) return why = "no enabled text field on " + a[1], false;
    field->set_value(a[2]);
    return true;
}

// kill: ends the process on the spot, as the system would; what was not yet written is lost.
bool KillCommand(const std::vector<std::string>&, std::string&) {
    std::fprintf(stderr, "bix: killed\n");
    std::fflush(stderr);
    std::_Exit(0);
}

// The data service's own database: the embedded one in the data folder, or a stand-in's beside it.
SqlResult<Database> ServiceDatabase() {
    for (const char* file : {"/standin.db", "/localservice.db"}) {
        const std::string path = Paths::Data() + file;
        if (std::filesystem::exists(path)) return Database::Open(path);
    }
    return Database::Open(Paths::Data() + "/localservice.db");
}

// expect-accounts N [NAME]: the embedded data service holds N accounts (named NAME, when given).
bool ExpectAccountsCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() < 2 || a.size() > 3) return why = "expect-accounts N [NAME]", false;
    auto db = ServiceDatabase();
    if (!db) return why = "no data service database: " + db.error(), false;
    // The players this game made: the service also holds a seeded population.
    std::string sql = "SELECT COUNT(*) FROM players WHERE seeded = 0";
    std::vector<SqlValue> params;
    if (a.size() == 3) {
        sql += " AND nombre = ?";
        params.emplace_back(a[2]);
    }
    auto n = db->QueryFirst<int64_t>(sql, params, [](const Row& r) { return r.Int64(0); });
    if (!n || !n->has_value()) return why = "count failed", false;
    if (std::to_string(**n) != a[1]) return why = "accounts: " + std::to_string(**n), false;
    return true;
}

// expect-profile NAME MAIL GENDER BIRTH COUNTRY JOB STUDIES: the stored profile of the account NAME.
bool ExpectProfileCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 8) return why = "expect-profile NAME MAIL GENDER BIRTH COUNTRY JOB STUDIES", false;
    auto db = ServiceDatabase();
    if (!db) return why = "no data service database: " + db.error(), false;
    auto row = db->QueryFirst<std::string>(
        "SELECT COALESCE(mail, '') || ' ' || sexo || ' ' || edad || ' ' || pais || ' ' || profesion || ' ' "
        "|| "
        "estudios FROM players WHERE seeded = 0 AND nombre = ?",
        {a[1]}, [](const Row& r) { return r.Text(0); });
    if (!row || !row->has_value()) return why = "no account " + a[1], false;
    const std::string want = a[2] + " " + a[3] + " " + a[4] + " " + a[5] + " " + a[6] + " " + a[7];
    if (**row != want) return why = "stored: " + **row, false;
    return true;
}

// mail-account MAIL PASSWORD NAME EXP: an e-mail account on the data service, as another device
// would have made it, with that experience.
bool MailAccountCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 5) return why = "mail-account MAIL PASSWORD NAME EXP", false;
    Engine* e = Engine::Current();
    auto post = [&](const std::string& path, const HttpFields& form) -> std::optional<std::string> {
        Pending<HttpReply> p = Http::PostForm(ServiceEndpoints::DataServiceUrl(path), form);
        for (int i = 0; e && !p.IsDone() && i < 1200; ++i) e->StepFixed();
        if (!p.IsDone() || !p.value().ok()) return std::nullopt;
        return p.value().text;
    };
    DeviceFields other{"Handheld", "Android 14", "Phone", "Android", "another-device"};
    auto id = post("/UserData/create",
                   AccountForms::MailCreate(a[3], a[1], AccountForms::PasswordDigest(a[2]), other));
    if (!id || AccountForms::ParseCreate(*id).outcome != AccountForms::Outcome::Ok)
        return why = "create failed: " + id.value_or("no reply"), false;
    if (!post("/UserData/exp", {{"idUser", *id}, {"pts", a[4]}, {"tipo", "set"}}))
        return why = "exp failed", false;
    return true;
}

// service down|up: the data service stops answering (the client is pointed at a closed port), or
// answers again.
bool ServiceCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2 || (a[1] != "down" && a[1] != "up")) return why = "service down|up", false;
    DataService::SetHost(a[1] == "down" ? "http://127.0.0.1:1" : ServiceEndpoints::DataService());
    return true;
}

// The screen rectangle that covers everything drawn at and below the object, as it stands now
// (tweened scale included); empty when nothing there is drawn.
ScreenRect DrawnRect(GameObject& go) {
    std::vector<Drawable*> drawables;
    go.GetComponentsInChildren(drawables);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (Drawable* d : drawables) {
        Vector2 c, sz;
        if (!d->isActiveAndEnabled() || d->alpha() <= 0 || !d->LocalBounds(c, sz)) continue;
        const Space space = d->gameObject().GetComponentInParent<UIRoot>() ? Space::UI : Space::World;
        for (float dx : {-0.5f, 0.5f})
            for (float dy : {-0.5f, 0.5f}) {
                const Vector2 p = SpaceToScreen(
                    space, d->transform().TransformPoint(Vector3(c.x + dx * sz.x, c.y + dy * sz.y, 0)));
                if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                any = true;
            }
    }
    return any ? ScreenRect{x0, y0, x1 - x0, y1 - y0} : ScreenRect{};
}

std::string Describe(const ScreenRect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

// expect-over A B: A is drawn, and the middle of its drawing lies on B's drawing (a guide hand on the
// thing it points at, wherever a scroll took it).
bool ExpectOverCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-over A B", false;
    GameObject* top = World::Get().Find(a[1], true);
    GameObject* under = World::Get().Find(a[2], true);
    if (!top || !under) return why = "no object at " + (top ? a[2] : a[1]), false;
    const ScreenRect r = DrawnRect(*top), on = DrawnRect(*under);
    if (r.empty()) return why = a[1] + " is not drawn", false;
    if (on.empty()) return why = a[2] + " is not drawn", false;
    if (on.Contains({r.x + r.w / 2, r.y + r.h / 2})) return true;
    return why = "drawn at " + Describe(r) + ", " + a[2] + " at " + Describe(on), false;
}

// expect-apart A B: A and B are not drawn over one another (either may be hidden).
bool ExpectApartCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-apart A B", false;
    GameObject* one = World::Get().Find(a[1], true);
    GameObject* two = World::Get().Find(a[2], true);
    if (!one || !two) return why = "no object at " + (one ? a[2] : a[1]), false;
    const ScreenRect r1 = DrawnRect(*one), r2 = DrawnRect(*two);
    if (r1.empty() || r2.empty() || r1.Intersect(r2).empty()) return true;
    return why = "both drawn at " + Describe(r1.Intersect(r2)), false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("expect-over", ExpectOverCommand);
    ScriptRunner::RegisterCommand("expect-apart", ExpectApartCommand);
    ScriptRunner::RegisterCommand("expect-profile", ExpectProfileCommand);
    ScriptRunner::RegisterCommand("mail-account", MailAccountCommand);
    ScriptRunner::RegisterCommand("service", ServiceCommand);
    ScriptRunner::RegisterCommand("type", TypeCommand);
    ScriptRunner::RegisterCommand("kill", KillCommand);
    ScriptRunner::RegisterCommand("expect-accounts", ExpectAccountsCommand);
    return true;
}();

}  // namespace
}  // namespace bix
