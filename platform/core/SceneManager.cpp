/*
 * Holds the builders that scenes and prefabs are registered with and turns load requests into
 * scene switches. LoadScene and LoadSceneAsync merely record a request in the shared State;
 * ProcessPending later carries it out through DoLoad, so the objects of the running scene are not
 * destroyed under the caller. DoLoad tears the old scene down, runs the new builder in one batch
 * and then announces the result. Prefabs use the same batching but build at once, inside
 * Instantiate.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/SceneLoading.h"
#include "platform/core/World.h"

namespace bix {
namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};
struct State {
    std::map<int, Entry> scenes;
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, PrefabBuilder, std::less<>> prefabs;
    int active = -1;
    int pending = -1;
    std::shared_ptr<AsyncOperation> async;
    int loads = 0;
};
// A function-local static exists from its first use, so registrations made during static
// initialisation work whatever the order of the source files.
State& S() {
    static State s;
    return s;
}
constexpr int kAsyncFrames = 6;

void DoLoad(int index) {
    State& s = S();
    auto it = s.scenes.find(index);
    if (it == s.scenes.end()) return;
    SceneLoadingEvent().Raise(index);
    World& w = World::Get();
    w.DestroySceneObjects();
    // Must precede the builder: World::Create stamps this index on objects made without a parent.
    w.activeScene = index;
    s.active = index;
    ++s.loads;
    Scene scene;
    scene.buildIndex = index;
    scene.name = it->second.name;
    w.BeginBatch();
    try {
        it->second.builder(scene);
    } catch (const std::exception& e) {
        // A failed builder leaves its partial scene in place and still counts as a load. Catching
        // here also makes sure that EndBatch runs; otherwise the batch would stay open and later
        // objects would not wake.
        LogError("scene " + scene.name + " failed to build: " + e.what());
    }
    w.EndBatch();
    SceneManager::sceneLoaded().Raise(index);
}
}  // namespace

GameObject& Scene::Create(std::string objectName, Transform* parent) {
    return World::Get().Create(std::move(objectName), parent);
}
GameObject& Scene::CreatePersistent(std::string objectName) {
    return World::Get().CreatePersistent(std::move(objectName));
}

WaitUntil AsyncOperation::Wait() const {
    return WaitUntil([this] { return isDone; });
}

void SceneManager::Register(int index, std::string name, SceneBuilder builder) {
    S().scenes[index] = Entry{std::move(name), std::move(builder)};
}
bool SceneManager::Exists(int index) {
    return S().scenes.count(index) > 0;
}
int SceneManager::IndexOf(std::string_view name) {
    // The map is walked by rising index, so the lowest one wins when two scenes share a name.
    for (auto& [i, e] : S().scenes)
        if (e.name == name) return i;
    return -1;
}
std::string SceneManager::NameOf(int index) {
    auto it = S().scenes.find(index);
    return it == S().scenes.end() ? std::string() : it->second.name;
}

bool SceneManager::LoadScene(int index) {
    if (!Exists(index)) {
        LogError("no scene with build index " + std::to_string(index));
        return false;
    }
    // A second request before ProcessPending replaces the first.
    S().pending = index;
    return true;
}
bool SceneManager::LoadScene(std::string_view name) {
    int i = IndexOf(name);
    if (i < 0) {
        LogError("no scene named " + std::string(name));
        return false;
    }
    return LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex = index;
    if (!Exists(index)) {
        LogError("no scene with build index " + std::to_string(index));
        // An unknown index yields an operation that is already finished, so a step waiting on it
        // does not hang.
        op->progress = 1;
        op->isDone = true;
        return op;
    }
    S().async = op;
    return op;
}

int SceneManager::activeIndex() {
    return S().active;
}
std::string SceneManager::activeName() {
    return NameOf(S().active);
}
int SceneManager::loadCount() {
    return S().loads;
}
Event<int>& SceneManager::sceneLoaded() {
    static Event<int> e;
    return e;
}
Event<int>& SceneLoadingEvent() {
    static Event<int> e;
    return e;
}
bool SceneManager::HasPending() {
    return S().pending >= 0 || S().async;
}

void SceneManager::ProcessPending() {
    State& s = S();
    if (s.pending >= 0) {
        int i = s.pending;
        // Cleared before the load, so a request made by the builder or a sceneLoaded handler
        // survives for the next pass.
        s.pending = -1;
        DoLoad(i);
    }
    if (auto op = s.async) {
        // Adds 0.15 a pass, reaching 0.9 after about six; there it holds until activation is
        // allowed.
        if (op->progress < 0.9f) op->progress = std::min(0.9f, op->progress + 0.9f / kAsyncFrames);
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            s.async.reset();
            DoLoad(op->buildIndex);
            op->progress = 1;
            op->isDone = true;
        }
    }
}

// Registrations stay, since they are made once at startup.
void SceneManager::Reset() {
    State& s = S();
    s.active = -1;
    s.pending = -1;
    s.async.reset();
    s.loads = 0;
}

void Prefabs::Register(std::string path, PrefabBuilder builder) {
    S().prefabs[std::move(path)] = std::move(builder);
}
bool Prefabs::Exists(std::string_view path) {
    return S().prefabs.find(path) != S().prefabs.end();
}
std::vector<std::string> Prefabs::List() {
    std::vector<std::string> out;
    for (auto& [k, v] : S().prefabs) out.push_back(k);
    return out;
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent) {
    auto it = S().prefabs.find(path);
    if (it == S().prefabs.end()) {
        LogError("no resource at " + std::string(path));
        return nullptr;
    }
    // Names the root after the last path segment: "Games/9" gives "9", and a path without a slash
    // is used whole.
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    World& w = World::Get();
    w.BeginBatch();
    GameObject& root = w.Create(name, parent);
    try {
        it->second(root);
    } catch (const std::exception& e) {
        LogError("resource " + std::string(path) + " failed to build: " + e.what());
    }
    w.EndBatch();
    return &root;
}

}  // namespace bix
