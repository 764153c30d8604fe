/*
 * Converts between world units and screen pixels for an orthographic view. WorldView holds the
 * arithmetic; a Camera builds one from its position and half-height for each conversion, and
 * WorldView::Current() takes the main camera or falls back to the origin.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace bix {

void Camera::Awake() {
    // A camera that wakes while another is main does not replace it.
    if (!mainCamera) mainCamera = Ref<Camera>(this);
}

void Camera::OnDestroy() {
    if (mainCamera.get() == this) mainCamera.reset();
}

float Camera::halfHeight() const {
    return autoSize ? AutoHalfHeight(Screen::aspect()) : orthographicSize;
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / (2.0f * halfHeight());
}

Vector2 Camera::center() const {
    return gameObject().transform().position().xy();
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
    WorldView v{center(), halfHeight()};
    return v.ToScreen(w);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
    WorldView v{center(), halfHeight()};
    return v.ToWorld(s);
}

WorldView WorldView::Current() {
    if (Camera* c = Camera::main()) return {c->center(), c->halfHeight()};
    return {{0, 0}, Camera::AutoHalfHeight(Screen::aspect())};
}

float WorldView::pixelsPerUnit() const {
    // The screen height spans two half-heights: 1000 pixels at half-height 1 give 500 per unit,
    // used for both axes.
    return static_cast<float>(Screen::height()) / (2.0f * halfHeight);
}

Vector2 WorldView::ToScreen(Vector3 w) const {
    float ppu = pixelsPerUnit();
    return {(w.x - center.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
            (w.y - center.y) * ppu + static_cast<float>(Screen::height()) * 0.5f};
}

Vector3 WorldView::ToWorld(Vector2 s) const {
    float ppu = pixelsPerUnit();
    return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / ppu + center.x,
            (s.y - static_cast<float>(Screen::height()) * 0.5f) / ppu + center.y, 0};
}

}  // namespace bix
