/*
 * Owns the game objects and drives their life cycle, frame hooks, delayed calls and coroutine
 * steps. Create adds objects and, inside a batch, holds back their waking until the outermost
 * EndBatch. Destroy just marks and queues; FlushDestroyed later runs the closing hooks and then
 * frees memory, so queued pointers stay readable until that sweep. Hooks may call back into the
 * world while its lists are being walked, which is why the passes work with indices, moved-out
 * lists or snapshots of ids. Lifelines tell whether a stored target is still alive.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bix {

World& World::Get() {
    static World world;
    return world;
}

// Logs what a hook throws instead of passing it on, so one failing component does not end the pass
// for the others.
void World::SafeCall(Component& c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(std::string(what) + " of " + (c.gameObject_ ? c.gameObject_->name : "?") +
                 " failed: " + e.what());
    } catch (...) {
        LogError(std::string(what) + " of " + (c.gameObject_ ? c.gameObject_->name : "?") + " failed");
    }
}

GameObject& World::Create(std::string name, Transform* parent) {
    // A child takes its parent's scene, so one made under a persistent object gets -1 as well.
    int scene = parent ? parent->gameObject().scene() : activeScene;
    // Each object has its own allocation, so pointers to it stay valid when the vector grows.
    objects_.push_back(std::make_unique<GameObject>(std::move(name), scene));
    GameObject& go = *objects_.back();
    if (batch_ > 0) {
        // Marks the object as waiting before its active state is worked out; the frame passes skip
        // it until EndBatch clears the mark.
        go.pendingAwake_ = true;
        pendingAwake_.push_back(&go);
    }
    if (parent) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
    } else {
        roots_.push_back(&go);
    }
    go.RefreshActive(go.pendingAwake_);
    return go;
}

GameObject& World::CreatePersistent(std::string name) {
    GameObject& go = Create(std::move(name));
    go.scene_ = -1;
    return go;
}

void World::DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        LogWarning("DontDestroyOnLoad only works on root objects: " + go.name);
        return;
    }
    // Marks the whole subtree, since every object carries its own scene number.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = -1;
        for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
    }
}

void World::EndBatch() {
    // Inner batches just lower the depth, so a prefab built inside a scene wakes together with
    // that scene. A call without an open batch does nothing.
    if (batch_ == 0 || --batch_ > 0) return;
    // The list is moved out because waking an object may open another batch that fills it again.
    auto woken = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Marks are cleared on the whole group before the first one wakes, so its hooks do not find
    // the others still waiting.
    for (GameObject* go : woken) go->pendingAwake_ = false;
    for (GameObject* go : woken)
        if (go->activeInHierarchy_ && !go->pendingDestroy_) go->Activate();
}

void World::Destroy(GameObject& go, float delay) {
    if (delay > 0) {
        // The delay counts scaled time, so a pause holds it. The lifeline lets FlushDestroyed drop
        // the entry if the object dies sooner.
        timedDestroy_.push_back({go.lifeline(), &go, Time::time() + delay});
        return;
    }
    // A repeated call must not queue the object twice.
    if (go.pendingDestroy_) return;
    go.pendingDestroy_ = true;
    destroyQueue_.push_back(&go);
}

void World::Destroy(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    componentDestroyQueue_.push_back(&c);
}

void World::Teardown(GameObject& go) {
    // Children first, so a parent's OnDestroy still sees a consistent subtree gone.
    auto kids = go.transform_.children_;
    for (Transform* k : kids) Teardown(k->gameObject());
    for (auto& cp : go.components_) {
        Component* c = cp.get();
        StopRoutines(*c);
        if (c->enableCalled_) {
            // Cleared before the hook runs, so a nested call cannot disable the component again.
            c->enableCalled_ = false;
            SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
        }
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
        c->destroyed_ = true;
        c->MarkDead();
    }
    go.pendingDestroy_ = true;
    // Only marks the object; its memory stays until FlushDestroyed sweeps the dead.
    go.MarkDead();
}

// Gives the unscaled seconds until the next timer is due, 0 for one that is overdue and 1e9 when
// there is nothing to wait for. Steps waiting for a frame or a condition return 0 at once, because
// no due time can be computed for them.
double World::SecondsToNextTimer() const {
    double next = 1e9;
    const double scale = Time::timeScale(), now = Time::time(), unscaled = Time::unscaledTime();
    auto scaled = [&](double due) {
        // Due at 10 with now at 4 and a scale of 2 gives 3 seconds. At scale 0 scaled timers never
        // come closer, so they are left out.
        if (scale > 0) next = std::min(next, std::max(0.0, (due - now) / scale));
    };
    for (const auto& [id, e] : invokes_) scaled(e.due);
    for (const auto& t : timedDestroy_) scaled(t.due);
    for (const auto& t : tasks_) {
        if (t->done || t->cancelled) continue;
        if (t->wait == WaitKind::ScaledUntil)
            scaled(t->until);
        else if (t->wait == WaitKind::UnscaledUntil)
            next = std::min(next, std::max(0.0, t->until - unscaled));
        else
            return 0;
    }
    return next;
}

// Moves expired timers into the destroy queue, runs the closing hooks until both queues are empty,
// then unlinks and frees what died. Callers must not keep plain pointers to destroyed objects
// beyond this call.
void World::FlushDestroyed() {
    double now = Time::time();
    for (size_t i = 0; i < timedDestroy_.size();) {
        auto& t = timedDestroy_[i];
        if (!t.life->alive) {
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
        } else if (now >= t.due) {
            // Copied first, since the erase invalidates t.
            GameObject* g = t.target;
            timedDestroy_.erase(timedDestroy_.begin() + static_cast<long>(i));
            Destroy(*g);
        } else {
            ++i;
        }
    }
    // Only a teardown leaves the dead behind: a frame that destroyed nothing has nothing to reclaim.
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Hooks run by a teardown may destroy more; loop until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Moved out so that hooks can queue further components without disturbing this loop.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            // The component may have died with its object in an earlier round; its memory is still
            // there to ask.
            if (!c->lifeline()->alive) continue;
            StopRoutines(*c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
            }
            if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
            c->MarkDead();
        }
        auto gos = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* g : gos)
            if (g->lifeline()->alive) Teardown(*g);
    }
    // Reclaim the dead: detach from the tree, then free.
    bool any = false;
    for (auto& o : objects_) {
        if (o->lifeline()->alive) {
            // Living objects may still have lost single components, which are freed here.
            auto& cs = o->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return !c->lifeline()->alive; }),
                     cs.end());
            continue;
        }
        any = true;
        if (Transform* p = o->transform_.parent_) {
            auto& sib = p->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), &o->transform_), sib.end());
        }
        // Cuts the upward links so that no surviving child points at freed memory.
        for (Transform* k : o->transform_.children_) k->parent_ = nullptr;
    }
    if (!any) return;
    // The lists of plain pointers are purged first, as testing an entry reads the object that the
    // last erase frees.
    roots_.erase(
        std::remove_if(roots_.begin(), roots_.end(), [](GameObject* g) { return !g->lifeline()->alive; }),
        roots_.end());
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                       [](GameObject* g) { return !g->lifeline()->alive; }),
                        pendingAwake_.end());
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->lifeline()->alive; }),
        objects_.end());
}

// Queues only roots, since Teardown takes their subtrees along. The flush happens here, so the old
// scene's closing hooks have run before DoLoad starts the new builder.
void World::DestroySceneObjects() {
    for (auto& o : objects_)
        if (!o->persistent() && !o->transform_.parent_) Destroy(*o);
    FlushDestroyed();
}

void World::DestroyAll() {
    for (auto& o : objects_)
        if (!o->transform_.parent_) Destroy(*o);
    FlushDestroyed();
    // Cleared after the flush, because closing hooks may have added timers or steps of their own.
    invokes_.clear();
    tasks_.clear();
    timedDestroy_.clear();
    batch_ = 0;
    pendingAwake_.clear();
    activeScene = 0;
}

// The leading slash is optional: "/A/B/C" looks for a root "A" and then for "B/C" below it. If the
// rest is absent or inactive under one root, the next root of that name is tried.
GameObject* World::Find(std::string_view path, bool includeInactive) const {
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : roots_) {
        if (r->name != rootName || r->pendingDestroy_) continue;
        Transform* t = rest.empty() ? &r->transform_ : r->transform_.Find(rest);
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

void World::RootAdded(GameObject* go) {
    // The check keeps a root from being listed twice.
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}
void World::RootRemoved(GameObject* go) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
}

// ---- frame phases ----

void World::RunStarts() {
    // Objects created by a Start are appended beyond n and wait for the next pass. Indices survive
    // a reallocation of the vector, which iterators would not.
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go->activeInHierarchy_ || go->pendingDestroy_ || go->pendingAwake_) continue;
        // The size is read anew each time, so components added during the pass are reached too.
        for (size_t j = 0; j < go->components_.size(); ++j) {
            Component* c = go->components_[j].get();
            if (c->started_ || !c->enabled_ || c->destroyed_ || !c->awoken_) continue;
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            SafeCall(*c, "Start", [c] { c->Start(); });
            if (!go->activeInHierarchy_) break;
        }
    }
}

void World::RunUpdates() {
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go->activeInHierarchy_ || go->pendingDestroy_ || go->pendingAwake_) continue;
        for (size_t j = 0; j < go->components_.size() && go->activeInHierarchy_; ++j) {
            Component* c = go->components_[j].get();
            // Requires started_, so a component gets no Update before its Start has been called.
            if (c->started_ && c->enabled_ && !c->destroyed_) SafeCall(*c, "Update", [c] { c->Update(); });
        }
    }
}

void World::RunLateUpdates() {
    // A loop of its own, so that LateUpdate can follow after all objects have had their Update.
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (!go->activeInHierarchy_ || go->pendingDestroy_ || go->pendingAwake_) continue;
        for (size_t j = 0; j < go->components_.size() && go->activeInHierarchy_; ++j) {
            Component* c = go->components_[j].get();
            if (c->started_ && c->enabled_ && !c->destroyed_)
                SafeCall(*c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    }
}

// ---- delayed calls ----

void World::AddInvoke(Component& c, std::string_view method, double delay, double rate) {
    // Checked when armed, so a wrong name shows up here and not when the call falls due.
    if (!c.Methods().Find(method)) {
        LogWarning("Invoke of unknown method '" + std::string(method) + "'");
        return;
    }
    // While RunInvokes runs a method, the base is that call's due time. A method due at 5.0 that
    // runs at 5.02 and asks for 1 second is next due at 6.0.
    double base = invokeBase_ >= 0 ? invokeBase_ : Time::time();
    invokes_.emplace(nextInvoke_++,
                     InvokeEntry{c.lifeline(), &c, std::string(method), base + std::max(0.0, delay), rate});
}

void World::CancelInvokes(const Component& c, std::string_view method) {
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        // The lifeline is compared as well because a new component could sit at the address of a
        // dead one. An empty method name matches all calls of the component.
        if (it->second.target == &c && it->second.life == c.lifeline() &&
            (method.empty() || it->second.method == method))
            it = invokes_.erase(it);
        else
            ++it;
    }
}

bool World::HasInvoke(const Component& c, std::string_view method) const {
    for (auto& [id, e] : invokes_)
        if (e.target == &c && e.life == c.lifeline() && (method.empty() || e.method == method)) return true;
    return false;
}

void World::RunInvokes() {
    if (Time::timeScale() <= 0) return;  // a paused game holds every delayed call
    double now = Time::time();
    // Only calls that existed when the pass began; ones armed during it wait for a later frame.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& [id, e] : invokes_)
        if (e.due <= now) due.emplace_back(e.due, id);
    // Orders by due time and, for equal times, by id, which is the order of arming.
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = invokes_.find(id);
        if (it == invokes_.end()) continue;  // cancelled by an earlier call of this pass
        // A copy, since the method may cancel its own entry while it runs.
        InvokeEntry e = it->second;
        if (!e.life->alive || e.target->destroyed_) {
            invokes_.erase(it);
            continue;
        }
        if (e.rate > 0) {
            // A call due at 5.0 with rate 0.5 moves to 5.5. If now is already 7, it moves just
            // past 7, so missed repeats are not replayed one by one.
            it->second.due = std::max(e.due + e.rate, now + 1e-9);
        } else {
            // Removed before the call, so the method can arm itself again and HasInvoke no longer
            // reports the old entry.
            invokes_.erase(it);
        }
        Component* target = e.target;
        const MethodTable::Fn* fn = target->Methods().Find(e.method);
        // Re-arming counts from the due time (no drift), unless far overdue after a clock jump.
        invokeBase_ = now - e.due > 1.0 ? now : e.due;
        if (fn) SafeCall(*target, e.method.c_str(), [&] { (*fn)(*target, std::nullopt); });
        // Back to -1, so calls armed outside this pass count from the current time.
        invokeBase_ = -1;
    }
}

// ---- resumable steps ----

unsigned long long World::StartRoutine(Component& owner, Routine r) {
    // Runs the step up to its first suspension before returning. The id 0 means that nothing was
    // started.
    if (!r.valid()) return 0;
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy() || owner.destroyed_) {
        LogWarning("a step cannot start on an inactive object: " +
                   (owner.gameObject_ ? owner.gameObject_->name : "?"));
        return 0;
    }
    auto task = std::make_unique<RoutineTask>();
    task->owner = owner.lifeline();
    task->ownerPtr = &owner;
    // Takes over the coroutine handle, which SweepTasks later destroys.
    task->root = r.release();
    task->root.promise().task = task.get();
    task->current = task->root;
    task->id = nextTask_++;
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    // Copied now, since the sweep below frees the task if it finishes in this first run.
    unsigned long long id = t.id;
    Resume(t);
    SweepTasks();
    return id;
}

void World::Resume(RoutineTask& t) {
    // Wait state is reset before resuming, so whatever the step asks for next is not overwritten.
    t.wait = WaitKind::None;
    t.ready = nullptr;
    t.running = true;
    t.current.resume();
    t.running = false;
}

void World::StopRoutine(const Component& owner, unsigned long long id) {
    for (auto& t : tasks_)
        if (t->id == id && t->ownerPtr == &owner) t->cancelled = true;
    SweepTasks();
}

void World::StopRoutines(const Component& owner) {
    bool any = false;
    for (auto& t : tasks_)
        if (t->ownerPtr == &owner && t->owner == owner.lifeline()) t->cancelled = any = true;
    if (any) SweepTasks();
}

void World::SweepTasks() {
    // A running step is never freed under its own feet; it is swept once it suspends.
    for (size_t i = 0; i < tasks_.size();) {
        RoutineTask& t = *tasks_[i];
        bool finished = t.done || t.cancelled || !t.owner->alive;
        if (finished && !t.running) {
            auto handle = t.root;
            // The task leaves the list before its coroutine is destroyed, since destructors of the
            // step's locals may call into the world. Holding it here keeps the address stored in
            // the promise valid until then.
            auto keep = std::move(tasks_[i]);
            tasks_.erase(tasks_.begin() + static_cast<long>(i));
            if (handle) handle.destroy();
        } else {
            ++i;
        }
    }
}

RoutineTask* World::FindTask(unsigned long long id) const {
    // Steps are appended with rising ids and erased in place, so the list stays sorted by id and a
    // lookup is a binary search; a linear one makes each frame quadratic in the running steps.
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const auto& t, unsigned long long v) { return t->id < v; });
    return it != tasks_.end() && (*it)->id == id ? it->get() : nullptr;
}

void World::RunRoutines() {
    long long frame = Time::frameCount();
    // Read once, so the steps of this pass are judged by the same times.
    double scaled = Time::time(), unscaled = Time::unscaledTime();
    // Resumed steps may start or stop others and so shift the list; ids are looked up afresh, and
    // steps started meanwhile are not visited in this pass.
    std::vector<unsigned long long> ids;
    ids.reserve(tasks_.size());
    for (auto& t : tasks_) ids.push_back(t->id);
    for (auto id : ids) {
        RoutineTask* found = FindTask(id);
        if (!found) continue;
        RoutineTask& t = *found;
        if (t.done || t.cancelled || t.running || !t.owner->alive) continue;
        bool go = false;
        switch (t.wait) {
            case WaitKind::NextFrame:
                // A step that suspended during this frame has the same number and waits for the
                // next one.
                go = frame > t.frame;
                break;
            case WaitKind::ScaledUntil:
                go = scaled >= t.until;
                break;
            case WaitKind::UnscaledUntil:
                go = unscaled >= t.until;
                break;
            case WaitKind::Until: {
                bool ready = false;
                try {
                    ready = !t.ready || t.ready();
                } catch (...) {
                    // A condition that throws counts as met, so the step resumes instead of
                    // waiting forever.
                    ready = true;
                }
                go = ready;
                break;
            }
            case WaitKind::None:
                go = true;
                break;
            // Left for RunEndOfFrame.
            case WaitKind::EndOfFrame:
                break;
        }
        if (go) Resume(t);
    }
    SweepTasks();
}

void World::RunEndOfFrame() {
    // The list is taken beforehand, so a step that asks for the end of the frame again is resumed
    // in the next call, not twice in this one.
    std::vector<unsigned long long> ids;
    for (auto& t : tasks_)
        if (t->wait == WaitKind::EndOfFrame) ids.push_back(t->id);
    for (auto id : ids) {
        RoutineTask* found = FindTask(id);
        if (!found) continue;
        RoutineTask& t = *found;
        if (!t.done && !t.cancelled && !t.running && t.owner->alive && t.wait == WaitKind::EndOfFrame)
            Resume(t);
    }
    SweepTasks();
}

}  // namespace bix
