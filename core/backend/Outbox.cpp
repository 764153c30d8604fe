/*
 * Keeps outgoing form posts in the save database's Outbox table and sends them one at a time,
 * oldest first. Add stores a write, files its callback in waiters_ under the row's seq and calls
 * Retry, which starts Pump, the coroutine that posts rows, deletes confirmed ones and stops at the
 * first failure. pumping_ keeps a second pump from starting, and inFlight_ marks the row being
 * posted, which Add must leave in place. Callbacks live in memory only, so rows from an earlier
 * run are sent without telling anyone.
 */
#include "core/backend/Outbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/backend/CommaReply.h"
#include "core/backend/DataService.h"
#include "core/save/OfflineSqlScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/Http.h"

namespace bix {

namespace {
Database* SaveDb() {
    OfflineSqlScript* save = OfflineSqlScript::_OfflineSave.get();
    return save && save->isOpen() ? &save->dbManager : nullptr;
}

// An array of pairs rather than an object keeps the field order and repeated names.
std::string FormText(const HttpFields& form) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& [k, v] : form) j.push_back({k, v});
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpFields FormOf(const std::string& text) {
    HttpFields form;
    // Parsing without exceptions: a damaged row gives an empty form instead of stopping the pump.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return form;
    for (const auto& pair : j)
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
            form.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    return form;
}

// Whether a reply is the service taking the write: a play answers "correcto", a balance the stored
// amount. Anything else (a proxy's page, a cut reply) is no answer at all.
bool Taken(const std::string& path, const std::string& text) {
    if (path == "/Partidas/partida") return text == "correcto";
    if (path == "/UserData/actualizarMonedero") return CommaReply::ParseInt(text).has_value();
    return !text.empty();
}

std::string NewClientId() {
    std::string id = SecureRandom::HexToken(16);
    if (id.empty()) id = std::to_string(static_cast<int64_t>(Time::UtcNow() * 1e6));
    return id;
}
}  // namespace

const MethodTable& Outbox::Methods() const {
    // This string must match the one Invoke and CancelInvoke are given.
    static const auto table = MethodTable::Of<Outbox>({{"Retry", &Outbox::Retry}});
    return table;
}

void Outbox::Awake() {
    if (!ClaimSingleton(_outbox)) return;
    // What an earlier run could not send goes first, once the start has settled.
    if (Pending() > 0) Invoke("Retry", 0.5f);
}

void Outbox::OnDestroy() {
    // Owners are told nothing more; the stored writes wait for the next outbox.
    waiters_.clear();
    flushed_.clear();
}

bool Outbox::Add(const std::string& kind, const std::string& path, HttpFields form, const Object& owner,
                 Done done) {
    Database* db = SaveDb();
    if (!db) return false;
    // The id is stored with the form, so each resend of this row carries the same one.
    form.emplace_back(kClientIdField, NewClientId());
    int64_t seq = 0;
    SqlStatus s = db->InTransaction([&]() -> SqlStatus {
        // A new balance replaces the waiting ones, in the same transaction as its insert. The row
        // in flight stays, since the service may already be taking it; inFlight_ is 0 between
        // posts.
        if (kind == "monedero")
            if (auto d = db->Execute("DELETE FROM Outbox WHERE kind = ? AND seq != ?", {kind, inFlight_}); !d)
                return d;
        auto n = db->QueryFirst<int64_t>("SELECT COUNT(*) FROM Outbox", {},
                                         [](const Row& r) { return r.Int64(0); });
        if (!n) return n.status();
        // The count includes rows that reached kMaxRefusals, which stay in the table and take up
        // room.
        if (n->value_or(0) >= kMaxRows) return SqlStatus::Fail(-1, "the outbox is full");
        auto in = db->Execute("INSERT INTO Outbox (kind, path, form, created) VALUES (?, ?, ?, ?)",
                              {kind, path, FormText(form), Time::UtcNow()});
        seq = db->lastInsertRowId();
        return in;
    });
    if (!s) {
        LogError("No se pudo guardar el envío pendiente (" + path + "): " + s.message());
        return false;
    }
    // Filed before Retry below, because the pump looks the waiter up by seq.
    if (done) waiters_[seq] = Waiter{kind, owner.lifeline(), std::move(done)};
    // Balances replaced by this one will not be sent: their attempt ends here.
    if (kind == "monedero") {
        // Collected first and notified afterwards: Notify erases from waiters_, which would break
        // the loop over it.
        std::vector<int64_t> replaced;
        for (const auto& [n, w] : waiters_)
            if (w.kind == kind && n != seq && n != inFlight_) replaced.push_back(n);
        for (int64_t n : replaced) Notify(n, false, {});
    }
    Retry();
    return true;
}

void Outbox::Send(const std::string& kind, const std::string& path, HttpFields form, const Object& owner,
                  Done done) {
    // form and done are passed as copies, so they are still whole for the direct post when Add
    // could not store the write. That post goes out once, without a client id, and takes a
    // non-empty answer as delivered.
    if (Outbox* box = _outbox.get(); box && box->Add(kind, path, form, owner, done)) return;
    DataService::Post(path, form, owner, [done](const std::string& text) {
        if (done) done(!text.empty(), text);
    });
}

int Outbox::Pending(std::string_view kind) const {
    Database* db = SaveDb();
    if (!db) return 0;
    auto n = kind.empty()
                 ? db->QueryFirst<int64_t>("SELECT COUNT(*) FROM Outbox", {},
                                           [](const Row& r) { return r.Int64(0); })
                 : db->QueryFirst<int64_t>("SELECT COUNT(*) FROM Outbox WHERE kind = ?", {std::string(kind)},
                                           [](const Row& r) { return r.Int64(0); });
    return n ? static_cast<int>(n->value_or(0)) : 0;
}

// Reads the latest stored form of a kind, the one in flight or given up included, so a caller can
// see a value the service may not have yet.
std::optional<std::string> Outbox::NewestField(std::string_view kind, std::string_view field) const {
    Database* db = SaveDb();
    if (!db) return std::nullopt;
    auto text =
        db->QueryFirst<std::string>("SELECT form FROM Outbox WHERE kind = ? ORDER BY seq DESC LIMIT 1",
                                    {std::string(kind)}, [](const Row& r) { return r.Text(0); });
    if (!text || !text->has_value()) return std::nullopt;
    for (const auto& [k, v] : FormOf(**text))
        if (k == field) return v;
    return std::nullopt;
}

// Runs then at once when nothing waits, otherwise when the current pump ends. That means an
// attempt was made, not that the rows were delivered: a failed post ends the pump too.
void Outbox::Flush(std::function<void()> then) {
    if (!pumping_ && Pending() == 0) {
        then();
        return;
    }
    // Queued before Retry, since a pump that finds no row to send ends without waiting for a
    // reply.
    flushed_.push_back(std::move(then));
    if (!pumping_) Retry();
}

void Outbox::Retry() {
    if (pumping_ || !SaveDb()) return;
    // This run takes the place of a scheduled one, so a new write does not wait out the backoff.
    CancelInvoke("Retry");
    StartCoroutine(Pump());
}

std::optional<Outbox::Entry> Outbox::Next() const {
    Database* db = SaveDb();
    if (!db) return std::nullopt;
    // Rows refused kMaxRefusals times are passed over, so one hopeless write does not block those
    // behind it.
    auto row = db->QueryFirst<Entry>(
        "SELECT seq, path, form, refusals FROM Outbox WHERE refusals < ? ORDER BY seq LIMIT 1",
        {kMaxRefusals}, [](const Row& r) {
            return Entry{r.Int64(0), r.Text(1), FormOf(r.Text(2)), static_cast<int>(r.Int64(3))};
        });
    return row && row->has_value() ? std::optional<Entry>(**row) : std::nullopt;
}

void Outbox::Notify(int64_t seq, bool delivered, const std::string& reply) {
    auto it = waiters_.find(seq);
    if (it == waiters_.end()) return;
    // Taken out of the map before the call, because the callback may add writes and change
    // waiters_. It also makes a waiter run at most once: after a first failure it is gone, and a
    // later delivery of the same row is silent.
    Waiter w = std::move(it->second);
    waiters_.erase(it);
    if (w.owner && w.owner->alive && w.done) w.done(delivered, reply);
}

Routine Outbox::Pump() {
    pumping_ = true;
    bool again = false;
    // The table is asked again each turn, so a write added during a post is picked up by this same
    // pump.
    while (std::optional<Entry> row = Next()) {
        inFlight_ = row->seq;
        HttpReply reply = co_await Http::PostForm(DataService::Url(row->path), row->form, this);
        inFlight_ = 0;
        // Fetched again after the wait, as the save may have closed meanwhile; the row then stays
        // stored.
        Database* db = SaveDb();
        if (!db) break;
        if (reply.ok() && Taken(row->path, reply.text)) {
            // Deleted before Notify, so the callback no longer finds this row among the pending
            // ones.
            db->Execute("DELETE FROM Outbox WHERE seq = ?", {row->seq});
            backoff_ = 0;
            Notify(row->seq, true, reply.text);
            continue;
        }
        // An empty answer (or a 4xx) is a refusal of this write; no answer, a 5xx, a timeout or a
        // garbled reply is the service being away. Either way the order holds: try again later from
        // this write.
        const bool refused =
            (reply.ok() && reply.text.empty()) || (reply.status >= 400 && reply.status < 500);
        if (refused) {
            db->Execute("UPDATE Outbox SET refusals = refusals + 1 WHERE seq = ?", {row->seq});
            // row holds the count from before the update, hence the + 1.
            if (row->refusals + 1 >= kMaxRefusals)
                LogError("El servicio rechaza el envío " + std::to_string(row->seq) + " (" + row->path +
                         "): se guarda aparte sin volver a enviarlo");
        }
        Log("Envío pendiente guardado para más tarde: " + row->path +
            (refused ? " (rechazado)" : " (sin respuesta)"));
        Notify(row->seq, false, {});
        again = true;
        break;
    }
    // Cleared before the flush callbacks run, so that a write they add can start a new pump.
    pumping_ = false;
    if (again) {
        // Failures in a row wait 2, 4, 8 and so on up to kMaxBackoff; a confirmed write sets
        // backoff_ to 0, which brings the next wait back to 2.
        backoff_ = std::clamp(backoff_ * 2, 2.0f, kMaxBackoff);
        Invoke("Retry", backoff_);
    }
    // Moved to a local list because a callback may call Flush and append to flushed_ during the
    // loop.
    auto flushed = std::move(flushed_);
    flushed_.clear();
    for (auto& f : flushed) f();
}

}  // namespace bix
