#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace bix {

class Scene {
public:
    int buildIndex = -1;
    std::string name;
    // Objects made here wake together once the builder returns.
    GameObject& Create(std::string objectName, Transform* parent = nullptr);
    GameObject& CreatePersistent(std::string objectName);
};

using SceneBuilder = std::function<void(Scene&)>;

// A scene load in progress; progress runs 0 to 0.9 while loading and reaches 1 when the scene is active.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int buildIndex = -1;
    WaitUntil Wait() const;
};

class SceneManager {
public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static bool Exists(int buildIndex);
    static int IndexOf(std::string_view name);  // -1 when unknown
    static std::string NameOf(int buildIndex);

    // The load happens at the end of the current frame, as a game engine does.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static int activeIndex();
    static std::string activeName();
    static int loadCount();  // scenes loaded since start
    // Raised with the build index once a loaded scene's objects have woken.
    static Event<int>& sceneLoaded();

    // Engine hook: performs due loads.
    static void ProcessPending();
    static bool HasPending();
    static void Reset();
};

// Prefabs: builders registered by resource path ("Games/9", "Intro/9", pop-up templates).
using PrefabBuilder = std::function<void(GameObject& root)>;
class Prefabs {
public:
    static void Register(std::string path, PrefabBuilder builder);
    static bool Exists(std::string_view path);
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static std::vector<std::string> List();
};

#define BIX_CAT2(a, b) a##b
#define BIX_CAT(a, b) BIX_CAT2(a, b)
// Registration from the file that defines a scene or prefab; the game library links whole.
#define BIX_REGISTER_SCENE(index, name, fn) \
    static const bool BIX_CAT(bix_scene_, __LINE__) = (::bix::SceneManager::Register(index, name, fn), true)
#define BIX_REGISTER_PREFAB(path, fn) \
    static const bool BIX_CAT(bix_prefab_, __LINE__) = (::bix::Prefabs::Register(path, fn), true)

}  // namespace bix
