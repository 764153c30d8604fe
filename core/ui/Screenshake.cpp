#include "core/ui/Screenshake.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace bix {

namespace {
void Centre() {
    if (Camera* cam = Camera::main()) {
        Vector3& p = cam->transform().localPosition;
        p = Vector3(0, 0, p.z);
    }
}
}  // namespace

void Screenshake::OnEnable() {
    if (_screenshake && _screenshake.get() != this) {
        // A later copy (the boot scene loaded again) hands over its depth and goes.
        _screenshake->ini_z = ini_z;
        Destroy(gameObject());
        return;
    }
    if (!_screenshake) {
        _screenshake = Ref<Screenshake>(this);
        DontDestroyOnLoad(gameObject());
    }
}

void Screenshake::Start() {
    tot_shake = shake;
    tot_time = time;
    Centre();
    // A shake asked for before the first frame still runs.
    if (time <= 0) set_enabled(false);
}

void Screenshake::Set(float shak, float t) {
    shake = tot_shake = shak;
    time = tot_time = t;
    set_enabled(true);
}

void Screenshake::Set(float t) {
    shake = tot_shake;
    time = tot_time = t;
    set_enabled(true);
}

void Screenshake::Set() {
    shake = tot_shake;
    time = tot_time;
    set_enabled(true);
}

void Screenshake::Update() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const bool paused = Time::timeScale() == 0;
    if (time > 0 && !paused) {
        Vector3& p = cam->transform().localPosition;
        p = Vector3(Random::Range(-1.0f, 1.0f) * shake, Random::Range(-1.0f, 1.0f) * shake, p.z);
        shake = tot_time > 0 ? tot_shake * time / tot_time : 0;
        time -= Time::deltaTime();
        return;
    }
    Centre();
    // While the game is paused the camera stays centred and the rest of the shake waits.
    if (!paused) set_enabled(false);
}

}  // namespace bix
