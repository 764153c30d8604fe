/*
 * Ties the 2D physics world to the engine's module calls: a full reset on start and shutdown, and
 * one world step per FixedStep() in between.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace bix {

BIX_REGISTER_MODULE("physics2d", PhysicsModule);

void PhysicsModule::Start(Engine&) {
    PhysicsWorld2D::Get().Reset();
    Physics2D::ResetLayerMatrix();
    Physics2D::queriesHitTriggers = true;
}

void PhysicsModule::FixedStep() {
    PhysicsWorld2D::Get().Step(Time::deltaTime());
}

void PhysicsModule::Shutdown() {
    PhysicsWorld2D::Get().Reset();
}

}  // namespace bix
