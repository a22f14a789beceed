/*
 * Polls the Return key each frame and, when it goes down, spawns a projectile at this object's
 * pose, pushes it off and notifies listeners.
 */
#include "examples/props/rigidbody_launcher.h"

#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

// Seconds before a projectile is removed, so that repeated shots do not pile up.
constexpr float ProjectileLifetime = 8;

}  // namespace

void RigidbodyLauncher::Describe(Schema<RigidbodyLauncher>& schema)
{
    schema.Field("projectilePrefab", &RigidbodyLauncher::projectilePrefab);
    schema.Field("launchSpeed", &RigidbodyLauncher::launchSpeed);
    schema.Field("onLaunched", &RigidbodyLauncher::onLaunched);
}

void RigidbodyLauncher::Update()
{
    if (!Input::GetKeyDown(KeyCode::Return))
        return;
    const Ref<GameObject> projectile =
        Instantiate(projectilePrefab->gameObject, transform->Position(), transform->Rotation());
    // VelocityChange ignores mass, so heavy and light projectiles gain the same speed.
    projectile->GetComponent<Rigidbody>()->AddForce(transform->Forward() * launchSpeed, ForceMode::VelocityChange);
    Destroy(projectile, ProjectileLifetime);
    onLaunched.Invoke();
}

}  // namespace cw
