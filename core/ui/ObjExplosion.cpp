/*
 * Throws a set of icons outward and then draws them to a target height. A SetExplosion call stores
 * the count, and in some forms the graphic and target, then switches the object on; OnEnable fills
 * the pool and gives each icon a random velocity. After gravity_delay StartPull lets Update
 * accelerate the icons toward end_point. Each arrival hides its icon, and when none is left flying
 * the object switches itself off until the next call.
 */
#include "core/ui/ObjExplosion.h"

#include <cmath>

#include "core/ui/AudioController.h"
#include "core/ui/TopUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Space.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix {

const MethodTable& ObjExplosion::Methods() const {
    static const auto table = MethodTable::Of<ObjExplosion>({{"StartPull", &ObjExplosion::StartPull}});
    return table;
}

// OnEnable launches nothing unless this instance is the one held in _obj.
void ObjExplosion::Awake() {
    ClaimSingleton(_obj);
}

Vector2 ObjExplosion::RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}
// The factor is pi / 180, so 90 degrees gives roughly (0, 1), straight up.
Vector2 ObjExplosion::DegreeToVector2(float degree) {
    return RadianToVector2(degree * 0.017453292f);
}

GameObject& ObjExplosion::MakeIcon(Transform* parent, const std::string& graphic, Vector2 size) {
    GameObject& go = World::Get().Create("icon", parent);
    auto& s = go.Add<Sprite>(graphic, size);
    s.sortingOrder = 200;
    return go;
}

// A type other than 0 or 2 is treated as 1. A type with no entry in svg_types keeps the current
// graphic, and without a top bar animato is left empty, so icons land with no pulse or sound.
void ObjExplosion::Choose(int type) {
    TopUI* ui = TopUI::_ui.get();
    if (type == 0) {
        Paint(svg_types.size() > 0 ? svg_types[0] : graphic_);
        end_point = {0, 1};
        animato = ui ? ui->heart_anim : Ref<Animator>();
    } else if (type == 2) {
        Paint(svg_types.size() > 2 ? svg_types[2] : graphic_);
        end_point = {-0.35f, 1};
        animato = ui ? ui->exp_anim : Ref<Animator>();
    } else {
        Paint(svg_types.size() > 1 ? svg_types[1] : graphic_);
        end_point = {0.35f, 1};
        animato = ui ? ui->zanuis_anim : Ref<Animator>();
    }
}

// Remembers the graphic for icons built later and repaints the whole pool, idle members too, so a
// larger burst does not mix drawings. Before the first burst the pool is empty and only the
// template can be painted.
void ObjExplosion::Paint(const std::string& graphic) {
    graphic_ = graphic;
    if (pool.empty()) {
        if (GameObject* t = ini.get())
            if (auto* s = t->GetComponent<Sprite>()) s->set_path(graphic);
        return;
    }
    for (auto& g : pool)
        if (g)
            if (auto* s = g->GetComponent<Sprite>()) s->set_path(graphic);
}

void ObjExplosion::SetExplosion(int number_of_items, int type) {
    Choose(type);
    amount = number_of_items;
    // Centres the burst in x and y but keeps the depth.
    transform().set_position(Vector3(0, 0, transform().position().z));
    set_enabled(true);
    gameObject().SetActive(true);
}

void ObjExplosion::SetExplosion(Vector3 ini_point, int number_of_items, int type) {
    SetExplosion(number_of_items, type);
    // Must follow the call above, which moves the object to the centre. Icons built by OnEnable
    // are children of this object and move with it.
    transform().set_position(ini_point);
}

// Leaves animato alone, so landings trigger the animator chosen by an earlier typed burst, if
// there was one.
void ObjExplosion::SetExplosion(const std::string& graphic, int number_of_items, float end_x, float end_y) {
    Paint(graphic);
    amount = number_of_items;
    end_point = {end_x, end_y};
    transform().set_position(Vector3(0, 0, transform().position().z));
    set_enabled(true);
    gameObject().SetActive(true);
}

// Reuses the graphic, target and animator already set; only the count and position change.
void ObjExplosion::SetExplosion(int number_of_items) {
    amount = number_of_items;
    transform().set_position(Vector3(0, 0, transform().position().z));
    set_enabled(true);
    gameObject().SetActive(true);
}

void ObjExplosion::OnEnable() {
    if (_obj.get() != this) return;
    // amount starts at 0, so an object that is active before a burst is requested hides itself and
    // the template here.
    if (amount <= 0) {
        set_enabled(false);
        gameObject().SetActive(false);
        if (GameObject* t = ini.get()) t->SetActive(false);
        return;
    }
    // The template flies as the first icon, so a first burst of 5 builds only four more.
    if (pool.empty())
        if (GameObject* t = ini.get()) pool.emplace_back(t);
    Vector2 size{0.16f, 0.16f};
    if (GameObject* t = ini.get())
        if (auto* s = t->GetComponent<Sprite>()) size = s->size;
    // The pool only grows here: after a burst of 8, one of 3 uses the first three members.
    while (static_cast<int>(pool.size()) < amount) {
        GameObject& icon = MakeIcon(&transform(), graphic_, size);
        icon.transform().localScale = Vector3(kIconScale, kIconScale, 1);
        icon.transform().localPosition = Vector3::zero();
        pool.emplace_back(icon);
    }
    // These lists run parallel to pool, index for index, and must be at least as long before the
    // loop below writes to them.
    spin_.assign(pool.size(), 1);
    lastY_.assign(pool.size(), 0);
    velocity_.assign(pool.size(), Vector2());
    for (int i = 0; i < amount; ++i) {
        GameObject* g = pool[i].get();
        if (!g) continue;
        GameObject& icon = *g;
        icon.SetActive(true);
        icon.transform().localPosition = Vector3::zero();
        icon.transform().localEulerAngles = Vector3(0, 0, Random::Range(0.0f, 360.0f));
        spin_[i] = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
        // With the default force 2.4 and random part 1, speeds fall between 1.4 and 2.4, which
        // spreads the icons into a cloud rather than a ring.
        const float speed = explosion_force - Random::Range(0.0f, explosion_random);
        velocity_[i] = DegreeToVector2(Random::Range(0.0f, 360.0f)) * speed;
        lastY_[i] = icon.transform().position().y;
    }
    // Clears the pull left by the previous burst, so the new icons scatter freely until StartPull
    // runs.
    gravity = 0;
    gravity_run = false;
    Invoke("StartPull", gravity_delay);
}

void ObjExplosion::StartPull() {
    gravity_run = true;
}

void ObjExplosion::Update() {
    const float dt = Time::deltaTime();
    // pool and amount are public and can change between frames, so the count and the parallel
    // lists are brought back in line before indexing.
    if (static_cast<int>(pool.size()) < amount) amount = static_cast<int>(pool.size());
    if (velocity_.size() < pool.size()) velocity_.resize(pool.size());
    if (spin_.size() < pool.size()) spin_.resize(pool.size(), 1);
    if (lastY_.size() < pool.size()) lastY_.resize(pool.size(), 0);
    // Free flight, then the pull.
    for (int i = 0; i < amount; ++i)
        if (GameObject* g = pool[i].get(); g && g->activeSelf()) {
            g->transform().Translate(Vector3(velocity_[i] * dt));
            // Once the pull runs, the height is stored in the second loop instead; storing it here
            // as well would erase the previous height that the crossing test needs.
            if (!gravity_run) lastY_[i] = g->transform().position().y;
        }
    if (!gravity_run) return;
    // The pull builds up over time: at 45 a second it reaches the limit of 30 after about two
    // thirds of a second.
    gravity = std::min(gravity + gravity_add * dt, max_gravity_pull);
    bool flying = false;
    for (int i = 0; i < amount; ++i) {
        GameObject* g = pool[i].get();
        if (!g || !g->activeSelf()) continue;
        GameObject& icon = *g;
        const Vector3 p = icon.transform().position();
        const float dy = p.y - end_point.y;
        // Read before lastY_ is overwritten on the next line. With the target at 1, a move from
        // 0.8 to 1.15 misses the 0.1 band, but the difference changes sign from -0.2 to 0.15 and
        // counts as an arrival.
        const float lastDy = lastY_[i] - end_point.y;
        lastY_[i] = p.y;
        // Only the height counts; an icon that crossed the band within one frame has arrived too.
        if (std::fabs(dy) <= 0.1f || (dy > 0) != (lastDy > 0)) {
            icon.SetActive(false);
            if (Animator* a = animato.get()) {
                a->SetTrigger("PRESS");
                if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(animato_sounds);
            }
            if (TopUI::_ui) TopUI::_ui->UpdateUI();
            continue;
        }
        flying = true;
        icon.transform().localEulerAngles.z += rotation_speed * dt * spin_[i];
        Vector2 dir = end_point - p.xy();
        const float len = dir.magnitude();
        if (len > 0) dir = dir / len;
        // Adds to the scatter velocity rather than replacing it, so icons curve toward the target
        // instead of turning at once.
        velocity_[i] += dir * (gravity * dt);
    }
    // Switching both off lets the next SetExplosion enable them again and so reach OnEnable.
    if (!flying) {
        set_enabled(false);
        gameObject().SetActive(false);
    }
}

}  // namespace bix

namespace bix {

// A point under a UIRoot is converted through screen coordinates with the current view and put at
// depth 0; other points are already in world space and keep their depth.
Vector3 ObjExplosion::WorldPointOf(Transform& t) {
    const Vector3 p = t.position();
    if (!t.gameObject().GetComponentInParent<UIRoot>()) return p;
    const Vector3 w = WorldView::Current().ToWorld(SpaceToScreen(Space::UI, p));
    return Vector3(w.x, w.y, 0);
}

}  // namespace bix
