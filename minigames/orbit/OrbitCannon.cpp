/*
 * Turns touches into shots, and shots into hits or errors. A cannon takes an inactive shot from
 * the game's Bullets, gives it the name and drawing of its colour slot and sends it off; the shot
 * then flies on its own until it passes the top of the field or enters a collider. Names decide
 * the verdict: a shot scores when its name equals the planet's. After a verdict the shot is
 * parked, which frees it for firing again, and OutOfBullets checks whether the board is over.
 */
#include "minigames/orbit/OrbitCannon.h"

#include <cmath>

#include "minigames/orbit/OrbitGame.h"
#include "minigames/orbit/OrbitRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
void Sound(const Clip& c) {
    if (c && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(c);
}
}  // namespace

void OrbitCannon::Arm(int slot, int shots) {
    color = slot;
    bullet_num = shots;
    touch_active = true;
    if (anim) anim->Rebind();  // an empty cannon of the last board stands ready again
}

void OrbitCannon::Update() {
    // Written before the touches are read, so a shot fired in this frame lowers the number shown
    // in the next one. The -1 of an unarmed cannon shows as 0.
    if (txt) txt->set_text(std::to_string(std::max(bullet_num, 0)));
    const std::vector<Touch>& touches = Input::touches();
    if (touch_active) {
        WorldView view = WorldView::Current();
        Transform* parent = transform().parent();
        const float s = parent ? parent->localScale.x : 1;
        const float x = transform().position().x;
        for (const Touch& t : std::vector<Touch>(touches)) {
            if (t.phase != TouchPhase::Began) continue;
            Vector3 w = view.ToWorld(t.position);
            if (!OrbitRules::InStrip(w.x, w.y, x, s)) continue;
            OnMouseDownThing();
            touch_active = false;
        }
    }
    if (Input::touchCount() == 0) touch_active = true;
}

// Spends a shot only once a free one is found. An empty cannon just plays the reload sound, and
// without a game the shot sound and animation still play but nothing flies.
void OrbitCannon::OnMouseDownThing() {
    OrbitGame* g = ogame.get();
    if (bullet_num <= 0) {
        Sound(reload_snd);
        return;
    }
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(shoot_snd);
    if (anim) anim->SetTrigger("SHOOT");
    if (!g) return;
    GameObject* shot = nullptr;
    for (auto& b : g->Bullets)
        if (b && !b->activeSelf()) {
            shot = b.get();
            break;
        }
    if (!shot) return;  // every shot is in flight: nothing fired, nothing spent
    bullet = Ref<GameObject>(*shot);
    shot->SetActive(true);
    const float theta = transform().rotationZ();
    // Rotation 0 points up, hence the added 90 degrees: theta 0 gives a velocity of (0,
    // kShotSpeed), theta 90 gives (-kShotSpeed, 0).
    const float rad = (theta + 90.0f) * 3.14159265f / 180.0f;
    shot->transform().set_position({transform().position().x, OrbitRules::kShotStartY, 0});
    shot->transform().localEulerAngles.z = theta;
    if (auto* body = shot->GetComponent<Rigidbody2D>())
        body->set_velocity({OrbitRules::kShotSpeed * std::cos(rad), OrbitRules::kShotSpeed * std::sin(rad)});
    // OnTriggerEnter2D compares this name with the planet's, so a reused shot must take the slot
    // of the cannon that fires it now.
    shot->name = OrbitRules::SlotName(color);
    if (auto* art = shot->GetComponent<Sprite>()) art->set_path(g->SlotShot(color));
    bullet_num -= 1;
    if (bullet_num <= 0 && anim) anim->SetTrigger("OFF");
}

// Switching the shot off is what returns it to the pool, as OnMouseDownThing picks the first
// inactive one.
void OrbitBullet::Park(bool atOrigin) {
    if (atOrigin) transform().set_position({0, 0, 0});
    if (auto* body = GetComponent<Rigidbody2D>()) body->set_velocity({0, 0});
    gameObject().SetActive(false);
}

void OrbitBullet::Update() {
    if (transform().position().y <= OrbitRules::kTopY) return;
    Park(true);
    if (OrbitGame* g = OrbitGame::_s.get()) {
        g->Error();
        g->OutOfBullets();
    }
}

void OrbitBullet::OnTriggerEnter2D(Collider2D& other) {
    // A shot already judged this step (two planets entered at once) is not judged again.
    if (!gameObject().activeSelf()) return;
    OrbitGame* g = OrbitGame::_s.get();
    if (!g) return;
    GameObject& hit = other.gameObject();
    // Shots of one colour fired in a row overlap on their way up: a shot is never a planet.
    if (hit.GetComponent<OrbitBullet>()) return;
    const std::string& mine = gameObject().name;
    if (hit.name == mine) {
        if (auto* s = hit.GetComponent<Sprite>()) s->color = Color::white();
        // Renamed before OutOfBullets runs, which skips "White" planets; under its old name this
        // one would still count as left to hit.
        hit.name = "White";
        g->Acierto();
        Park(true);
        hit.SetActive(false);
        // The first idle burst plays in the planet's colour. With all of them busy the hit still
        // counts, just without sparks.
        for (auto& p : g->Particles)
            if (p && !p->activeSelf()) {
                p->SetActive(true);
                p->transform().set_position(hit.transform().position());
                if (auto* burst = p->GetComponent<OrbitBurst>())
                    burst->Fire(g->SlotColor(OrbitRules::SlotOf(mine)));
                break;
            }
        g->OutOfBullets();
        g->PlayHit();
    } else if (OrbitRules::SlotOf(hit.name) >= 0 || hit.name == "White") {
        // A planet of another slot, or one already hit, costs an error and stays as it is. Objects
        // with names not handled here let the shot fly on.
        g->Error();
        Park(true);
        g->OutOfBullets();
        g->PlayError();
    } else if (hit.name == "Blockage") {
        g->Error();
        Park(false);
        g->OutOfBullets();
        g->PlayError();
    }
}

void OrbitBurst::Fire(const Color& c) {
    if (auto* e = GetComponent<ParticleEmitter>()) {
        e->startColor = c;
        // Same colour with alpha 0, so the sparks fade out without changing hue.
        e->endColor = Color(c.r, c.g, c.b, 0);
        e->Stop(true);
        e->Play();
    }
}

void OrbitBurst::Update() {
    auto* e = GetComponent<ParticleEmitter>();
    if (!e || !e->isAlive()) gameObject().SetActive(false);
}

}  // namespace bix
