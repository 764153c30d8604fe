#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/HttpRequest.h"

namespace bix {

struct Lifeline;

// The writes the player's progress depends on (game results, balance posts) are stored in the local
// save before they leave, then sent to the data service in order, one at a time, until it takes each
// one. Each carries a client-chosen id ("idCliente") so the service ignores a repeat: a write whose
// answer was lost is sent again and still counted once. It lives on the save's object; a later run
// sends what an earlier one could not.
class Outbox : public Component {
public:
    static inline Ref<Outbox> _outbox;
    static constexpr const char* kClientIdField = "idCliente";
    static constexpr int kMaxRows = 2000;   // what one device keeps waiting at most
    static constexpr int kMaxRefusals = 5;  // a write the service keeps refusing is parked, not resent
    static constexpr float kMaxBackoff = 60;

    // delivered: the service took it (reply is its answer). Otherwise the attempt failed and the write
    // stays stored for the next one; called once, at most, and never after the owner is gone.
    using Done = std::function<void(bool delivered, const std::string& reply)>;

    // Stores and sends a write; a balance ("monedero") replaces the balances still waiting, since only
    // the latest counts. False when it could not be stored (then it is sent once, as before).
    bool Add(const std::string& kind, const std::string& path, HttpFields form, const Object& owner,
             Done done = {});
    // Through the outbox when there is one, else straight to the service.
    static void Send(const std::string& kind, const std::string& path, HttpFields form, const Object& owner,
                     Done done = {});

    int Pending(std::string_view kind = {}) const;  // parked writes included
    // A field of the newest waiting write of that kind ("zanuis" of the last balance not yet taken).
    std::optional<std::string> NewestField(std::string_view kind, std::string_view field) const;
    // Calls then once the outbox has tried everything it holds (now, when it is idle).
    void Flush(std::function<void()> then);
    void Retry();  // sends what is waiting now (also the backoff timer's call)

    void Awake() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    struct Entry {
        int64_t seq = 0;
        std::string path;
        HttpFields form;
        int refusals = 0;
    };
    struct Waiter {
        std::string kind;
        std::shared_ptr<Lifeline> owner;
        Done done;
    };
    std::optional<Entry> Next() const;
    void Notify(int64_t seq, bool delivered, const std::string& reply);
    Routine Pump();

    bool pumping_ = false;
    int64_t inFlight_ = 0;
    float backoff_ = 0;
    std::map<int64_t, Waiter> waiters_;
    std::vector<std::function<void()>> flushed_;
};

}  // namespace bix
