/*
 * Three ways to switch something on and off over time. KeywordBlinker counts frame time in Update,
 * while the other two run as routines that wait between their steps.
 */
#include "core/props/blinkers.h"

#include "platform/rendering/material.h"
#include "platform/scene/schema.h"

namespace cw {

void KeywordBlinker::Describe(Schema<KeywordBlinker>& schema)
{
    schema.Field("material", &KeywordBlinker::material);
    schema.Field("timer", &KeywordBlinker::timer);
    schema.Field("keywordOff", &KeywordBlinker::keywordOff);
}

void KeywordBlinker::Update()
{
    timer += Time::DeltaTime();
    if (timer >= 1) {
        // The count restarts from zero, so a frame's overshoot is dropped: a timer at 1.01 makes
        // that phase 1.01 s long.
        timer = 0;
        keywordOff = !keywordOff;
    }
    // Set in every frame, not just at a change, so a `keywordOff` set from elsewhere shows at the
    // next Update.
    if (material)
        material->SetKeyword(Material::EmissionKeyword, !keywordOff);
}

void AlternatingBlinker::Describe(Schema<AlternatingBlinker>& schema)
{
    schema.Field("objectA", &AlternatingBlinker::objectA);
    schema.Field("objectB", &AlternatingBlinker::objectB);
    schema.Field("interval", &AlternatingBlinker::interval);
}

Routine AlternatingBlinker::BlinkRoutine()
{
    for (bool showA = true;; showA = !showA) {
        // The wait comes first: both objects keep the state they were given in the scene for one
        // interval, and then A is the first to show.
        co_await WaitForSeconds{interval};
        SetActive(objectA, showA);
        SetActive(objectB, !showA);
    }
}

void BriefFlash::Describe(Schema<BriefFlash>& schema)
{
    schema.Field("flashObject", &BriefFlash::flashObject);
    schema.Action("StartFlash", &BriefFlash::StartFlash);
}

Routine BriefFlash::FlashRoutine()
{
    constexpr float flashTime = 0.15f;
    SetActive(flashObject, true);
    co_await WaitForSeconds{flashTime};
    SetActive(flashObject, false);
}

}  // namespace cw
