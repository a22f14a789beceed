/*
 * Four separate effects for a shot: view kick, muzzle flash, ejected casing and tracer line. They
 * share no state. The tracer subscribes to its Gun by itself, while the others act when their
 * public methods are called.
 */
#include "interaction/weapons/shot_effects.h"

#include "interaction/weapons/gun.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/line_renderer.h"
#include "platform/scene/schema.h"

namespace cw {

void ViewRecoil::Describe(Schema<ViewRecoil>& schema)
{
    schema.Field("followSpeed", &ViewRecoil::followSpeed);
    schema.Field("returnSpeed", &ViewRecoil::returnSpeed);
    schema.Action("AddYaw", &ViewRecoil::AddYaw);
    schema.Action("AddPitch", &ViewRecoil::AddPitch);
}

void ViewRecoil::AddKick(float yaw, float pitch)
{
    yawKick += yaw;
    pitchKick += pitch;
}

void ViewRecoil::Update()
{
    const Quaternion target = Quaternion::Euler(pitchKick, yawKick, 0);
    // The view chases a target that itself fades. At the default speeds and a frame of 0.02 s it
    // covers 0.1 of the way, while a kick of 10 degrees shrinks only to 9.9.
    transform->SetLocalRotation(Quaternion::Slerp(transform->LocalRotation(), target, Time::DeltaTime() * followSpeed));
    yawKick = Mathf::Lerp(yawKick, 0, Time::DeltaTime() * returnSpeed);
    pitchKick = Mathf::Lerp(pitchKick, 0, Time::DeltaTime() * returnSpeed);
}

void MuzzleFlash::Describe(Schema<MuzzleFlash>& schema)
{
    schema.Field("flash", &MuzzleFlash::flash);
    schema.Field("duration", &MuzzleFlash::duration);
    schema.Field("rollAxis", &MuzzleFlash::rollAxis);
    schema.Action("Play", &MuzzleFlash::Play);
}

void MuzzleFlash::Play()
{
    // Otherwise the earlier run would hide the new flash too soon. With 0.05 s, plays at 0 and
    // 0.03 s hide it at 0.08, not 0.05.
    routine.Stop();
    if (flash)
        routine = StartRoutine(FlashRoutine());
}

Routine MuzzleFlash::FlashRoutine()
{
    const auto roll = Quaternion::AngleAxis(static_cast<float>(Random::Range(0, 360)), rollAxis);
    // Each roll builds on the last one, so normalizing keeps rounding errors from piling up.
    flash->transform->SetLocalRotation((flash->transform->LocalRotation() * roll).Normalized());
    flash->SetActive(true);
    co_await WaitForSeconds{duration};
    SetActive(flash, false);
}

void ShellEjector::Describe(Schema<ShellEjector>& schema)
{
    schema.Field("casingPrefab", &ShellEjector::casingPrefab);
    schema.Field("casingLifetime", &ShellEjector::casingLifetime);
    schema.Field("ejectPoint", &ShellEjector::ejectPoint);
    schema.Field("ejectForce", &ShellEjector::ejectForce);
    schema.Action("Eject", &ShellEjector::Eject);
}

void ShellEjector::Eject()
{
    const Ref<GameObject> casing = Instantiate(casingPrefab, ejectPoint->Position(), ejectPoint->Rotation());
    Destroy(casing, casingLifetime);
    // A casing without a Rigidbody stays at the eject point until its lifetime ends.
    if (const auto body = casing->GetComponent<Rigidbody>())
        body->AddForce(transform->Root()->Rotation() * ejectForce);
}

void BulletTracer::Describe(Schema<BulletTracer>& schema)
{
    schema.Field("tracerPrefab", &BulletTracer::tracerPrefab);
    schema.Field("muzzle", &BulletTracer::muzzle);
    schema.Field("lifetime", &BulletTracer::lifetime);
}

void BulletTracer::OnShot(const RaycastHit& hit)
{
    const Ref<GameObject> tracer = Instantiate(tracerPrefab);
    Destroy(tracer, lifetime);
    // A miss carries a point at full range, so the line has an end either way.
    tracer->GetComponent<LineRenderer>()->positions = {muzzle->Position(), hit.point};
}

void BulletTracer::Awake()
{
    // Needs a Gun on the same object.
    GetComponent<Gun>()->onShot.AddListener(this, &BulletTracer::OnShot);
}

}  // namespace cw
