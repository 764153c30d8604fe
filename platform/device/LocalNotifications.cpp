/*
 * Keeps a scheduled and a delivered list in memory and mirrors both to one JSON file. The calls
 * that change or read the lists first make sure the current data folder's file is loaded, and a
 * change rewrites the whole file. Entries move from scheduled to delivered in MoveDue: coming from
 * DeliverDue they are shown, coming from Open they are only logged. The scheduled list stays
 * sorted by fireAt, because DeliverDue looks at its front alone.
 */
#include "platform/device/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"

namespace bix {
namespace {

struct State {
    bool open = false;
    // The file the lists belong to; when path() no longer matches it, they are reloaded.
    std::string from;
    std::vector<LocalNotification> scheduled, delivered;
    Event<const LocalNotification&> shown;
};
State& S() {
    static State s;
    return s;
}

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"fireAt", n.fireAt},
            {"title", n.title},
            {"text", n.text},
            {"color", n.color.ToHex()},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"lights", n.lights},
            {"bigIcon", n.bigIcon},
            {"soundName", n.soundName},
            {"userInfo", n.userInfo}};
}

std::optional<LocalNotification> FromJson(const nlohmann::json& j) {
    auto id = Json::Int(j, "id");
    auto at = Json::Number(j, "fireAt");
    // An entry without an id or a finite time is dropped, since a NaN time would break the
    // ordering the sorts depend on. Other missing fields fall back to defaults.
    if (!id || !at || !std::isfinite(*at)) return std::nullopt;
    LocalNotification n;
    n.id = static_cast<int>(*id);
    n.fireAt = *at;
    n.title = Json::String(j, "title").value_or("");
    n.text = Json::String(j, "text").value_or("");
    n.color = Color::FromHex(Json::String(j, "color").value_or(""));
    n.sound = Json::Bool(j, "sound").value_or(true);
    n.vibrate = Json::Bool(j, "vibrate").value_or(true);
    n.lights = Json::Bool(j, "lights").value_or(true);
    n.bigIcon = Json::String(j, "bigIcon").value_or("");
    n.soundName = Json::String(j, "soundName").value_or("");
    // Values that are not text are skipped one by one; the rest of the map is kept.
    if (const auto* info = Json::Member(j, "userInfo"); info && info->is_object())
        for (auto& [k, v] : info->items())
            if (v.is_string()) n.userInfo[k] = v.get<std::string>();
    return n;
}

void EnsureOpen() {
    // The path check keeps one data folder's schedule from being written into another's file.
    if (!S().open || S().from != LocalNotifications::path()) LocalNotifications::Open();
}

void Write() {
    nlohmann::json j = {{"scheduled", nlohmann::json::array()}, {"delivered", nlohmann::json::array()}};
    for (auto& n : S().scheduled) j["scheduled"].push_back(ToJson(n));
    for (auto& n : S().delivered) j["delivered"].push_back(ToJson(n));
    // A failed save leaves the lists in memory as they are, and the next Write tries again with
    // their full contents.
    std::string err;
    if (!AtomicFile::Write(LocalNotifications::path(), Json::Dump(j, 1) + "\n", &err))
        LogWarning("notification schedule not saved: " + err);
}

void Add(LocalNotification n) {
    EnsureOpen();
    auto& s = S().scheduled;
    // Id 0 means "no id", so such records stand side by side instead of replacing each other.
    if (n.id != 0) std::erase_if(s, [&](const LocalNotification& o) { return o.id == n.id; });
    s.push_back(std::move(n));
    // A stable sort keeps notifications with equal times in the order they were added.
    std::stable_sort(s.begin(), s.end(), [](auto& a, auto& b) { return a.fireAt < b.fireAt; });
    Write();
}

// Moves what is due to the delivered list; shows it only while the app runs.
void MoveDue(bool show) {
    // Read once, so the whole pass uses the same cut-off.
    double now = Time::UtcNow();
    auto& s = S().scheduled;
    std::vector<LocalNotification> due;
    for (auto it = s.begin(); it != s.end();) {
        if (it->fireAt <= now) {
            due.push_back(std::move(*it));
            it = s.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    for (auto& n : due) S().delivered.push_back(n);
    // Saved before the handlers run, so if one of them crashes the app, a saved notification does
    // not come due again at the next start.
    Write();
    // Walks the local list, because a Shown handler may call Send or ClearDelivered and change the
    // lists in S().
    for (auto& n : due) {
        if (show) {
            Log("notification: " + n.title + " | " + n.text);
            S().shown.Raise(n);
        } else {
            Log("notification delivered while closed: " + n.title);
        }
    }
}

}  // namespace

std::string LocalNotifications::path() {
    return Paths::Data() + "/notifications.json";
}

void LocalNotifications::Open() {
    State& s = S();
    s.open = true;
    s.from = path();
    s.scheduled.clear();
    s.delivered.clear();
    if (auto text = AtomicFile::Read(s.from)) {
        auto j = Json::Parse(*text);
        if (!j || !j->is_object()) {
            LogWarning("notification schedule unreadable, starting empty");
        } else {
            for (const char* list : {"scheduled", "delivered"}) {
                const auto* arr = Json::Member(*j, list);
                if (!arr || !arr->is_array()) continue;
                for (auto& item : *arr)
                    if (auto n = FromJson(item))
                        (std::string(list) == "scheduled" ? s.scheduled : s.delivered).push_back(*n);
            }
        }
    }
    // The file may hold its entries in another order, and DeliverDue needs the soonest in front.
    std::stable_sort(s.scheduled.begin(), s.scheduled.end(),
                     [](auto& a, auto& b) { return a.fireAt < b.fireAt; });
    // Whatever came due before this load is moved now, ahead of the next DeliverDue, and so is
    // logged rather than raised on Shown.
    MoveDue(false);
}

void LocalNotifications::Send(int id, int64_t delayMs, std::string title, std::string message, Color color,
                              bool sound, bool vibrate, bool lights, std::string bigIcon) {
    LocalNotification n;
    n.id = id;
    // At time 1000.0 a delay of 1500 ms gives 1001.5. A negative delay counts as 0, so the
    // notification is due at the next check.
    n.fireAt = Time::UtcNow() + static_cast<double>(std::max<int64_t>(delayMs, 0)) / 1000.0;
    n.title = std::move(title);
    n.text = std::move(message);
    n.color = color;
    n.sound = sound;
    n.vibrate = vibrate;
    n.lights = lights;
    n.bigIcon = std::move(bigIcon);
    Add(std::move(n));
}

void LocalNotifications::Cancel(int id) {
    EnsureOpen();
    // erase_if returns how many it removed, so an id that is not scheduled causes no write.
    if (std::erase_if(S().scheduled, [&](const LocalNotification& n) { return n.id == id; })) Write();
}

void LocalNotifications::ClearDelivered() {
    EnsureOpen();
    if (S().delivered.empty()) return;
    S().delivered.clear();
    Write();
}

void LocalNotifications::RegisterKinds(bool alert, bool badge, bool sound) {
    Log(std::string("notifications registered:") + (alert ? " alerts" : "") + (badge ? " badges" : "") +
        (sound ? " sounds" : ""));
}

void LocalNotifications::Schedule(const NotificationRecord& r) {
    // The id stays 0, so Add never replaces an earlier record with this one.
    LocalNotification n;
    n.fireAt = Time::UtcNow() + std::max(r.fireAfterSeconds, 0.0);
    n.title = r.title;
    n.text = r.alertBody;
    n.soundName = r.soundName;
    n.bigIcon = r.largeIcon;
    n.userInfo = r.userInfo;
    Add(std::move(n));
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    EnsureOpen();
    return S().scheduled;
}
std::vector<LocalNotification> LocalNotifications::Delivered() {
    EnsureOpen();
    return S().delivered;
}
Event<const LocalNotification&>& LocalNotifications::Shown() {
    return S().shown;
}

void LocalNotifications::DeliverDue() {
    // After Close this stays idle, whereas the calls that go through EnsureOpen would load the
    // file again.
    if (!S().open) return;
    if (S().from != path()) Open();
    // With the soonest entry in front, one comparison per call settles whether anything is due.
    if (!S().scheduled.empty() && S().scheduled.front().fireAt <= Time::UtcNow()) MoveDue(true);
}

void LocalNotifications::Save() {
    // Close empties the lists, so writing after it would replace the saved schedule with an empty
    // one.
    if (S().open) Write();
}

void LocalNotifications::Close() {
    // Nothing is written here: the file keeps its contents, and the next EnsureOpen loads them
    // back.
    S().open = false;
    S().scheduled.clear();
    S().delivered.clear();
}

}  // namespace bix
