/*
 * Turns what a component receives into "<id>.<name>" entries in a vector owned by the test, so the
 * order of calls across several objects can be compared exactly. Hooks and published calls all go
 * through Note.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace bix::test {

// Writes every hook and published call it receives into a shared log.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string id = "r") : log_(log), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Off by default, so tests can run many frames without filling the log with updates.
        if (logUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Tick() { Note("Tick"); }
    void Tock() { Note("Tock"); }
    void Count(int n) { Note("Count" + std::to_string(n)); }
    void CancelAll() {
        Note("CancelAll");
        CancelInvoke();
    }
    void Rearm() {
        Note("Rearm");
        // Cancelling must come before Invoke; the other way round would also drop the call just
        // scheduled.
        CancelInvoke();
        Invoke("Rearm", 1.0f);
    }
    const MethodTable& Methods() const override {
        // Built once on first use and shared by all instances. The names here are the strings that
        // calls by name use, such as "Rearm" above.
        static const auto t = MethodTable::Of<Recorder>({{"Tick", &Recorder::Tick},
                                                         {"Tock", &Recorder::Tock},
                                                         {"Count", &Recorder::Count},
                                                         {"CancelAll", &Recorder::CancelAll},
                                                         {"Rearm", &Recorder::Rearm}});
        return t;
    }
    void Note(const std::string& what) { log_->push_back(id_ + "." + what); }
    bool logUpdates = false;

private:
    // Not owned: the vector must outlive the component, because OnDisable and OnDestroy still
    // write to it.
    std::vector<std::string>* log_;
    std::string id_;
};

}  // namespace bix::test
