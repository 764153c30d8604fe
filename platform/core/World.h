#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace bix {

// Owns every live object, the delayed calls and the resumable steps, and runs the frame phases.
class World {
public:
    static World& Get();

    GameObject& Create(std::string name, Transform* parent = nullptr);
    GameObject& CreatePersistent(std::string name);
    void Destroy(GameObject& go, float delay = 0);
    void Destroy(Component& c);
    void DontDestroyOnLoad(GameObject& go);
    void DestroyAll();           // every object, persistent ones too (tests, quit)
    void DestroySceneObjects();  // what a scene load removes

    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    std::vector<GameObject*> Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->pendingDestroy_ && (includeInactive || o->activeInHierarchy_))
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->pendingDestroy_ && (includeInactive || o->activeInHierarchy_))
                for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }

    // Objects built between BeginBatch and the matching EndBatch wake together when it ends.
    void BeginBatch() { ++batch_; }
    void EndBatch();
    bool InBatch() const { return batch_ > 0; }

    int activeScene = 0;

    // Frame phases, run by the engine in this order.
    void RunStarts();
    void RunUpdates();
    void RunInvokes();
    void RunRoutines();
    void RunLateUpdates();
    void RunEndOfFrame();
    void FlushDestroyed();

    // Delayed calls.
    void AddInvoke(Component& c, std::string_view method, double delay, double rate);
    void CancelInvokes(const Component& c, std::string_view method);  // empty method: all
    bool HasInvoke(const Component& c, std::string_view method) const;
    size_t InvokeCount() const { return invokes_.size(); }
    // Real seconds until the earliest delayed call, timed destruction or timed step is due; 0 when a
    // step waits on a frame or a condition (it must be looked at every frame); a large number when
    // nothing waits.
    double SecondsToNextTimer() const;

    // Resumable steps.
    unsigned long long StartRoutine(Component& owner, Routine r);
    void StopRoutine(const Component& owner, unsigned long long id);
    void StopRoutines(const Component& owner);
    size_t RoutineCount() const { return tasks_.size(); }

    // Calls a component hook, logging instead of letting an exception reach the loop.
    static void SafeCall(Component& c, const char* what, const std::function<void()>& fn);

private:
    friend class GameObject;
    struct InvokeEntry {
        std::shared_ptr<Lifeline> life;
        Component* target;
        std::string method;
        double due, rate;
    };
    struct TimedDestroy {
        std::shared_ptr<Lifeline> life;
        GameObject* target;
        double due;
    };
    void Teardown(GameObject& go);
    void Resume(RoutineTask& t);
    void SweepTasks();
    RoutineTask* FindTask(unsigned long long id) const;
    void RootAdded(GameObject* go);
    void RootRemoved(GameObject* go);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroy_;
    std::map<uint64_t, InvokeEntry> invokes_;
    uint64_t nextInvoke_ = 1;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    unsigned long long nextTask_ = 1;
    int batch_ = 0;
    double invokeBase_ = -1;  // due time of the delayed call now running, so re-arming does not drift
};

// Free helpers in the engine's usual spelling.
inline void Destroy(GameObject& go, float delay = 0) {
    World::Get().Destroy(go, delay);
}
inline void Destroy(Component& c) {
    World::Get().Destroy(c);
}
inline void DontDestroyOnLoad(GameObject& go) {
    World::Get().DontDestroyOnLoad(go);
}

}  // namespace bix
