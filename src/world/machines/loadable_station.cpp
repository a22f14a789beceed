/*
 * Ties the hunter's deliveries to what the station shows. A set ready flag makes Update show the
 * content; taking it clears the flag and starts the next hunt.
 */
#include "world/machines/loadable_station.h"

#include "core/save/save_attributes.h"
#include "platform/scene/schema.h"
#include "world/machines/creature_thief.h"

namespace cw {

void LoadableStation::Describe(Schema<LoadableStation>& schema)
{
    schema.Field("hunter", &LoadableStation::hunter);
    schema.Field("content", &LoadableStation::content);
    schema.Field("ready", &LoadableStation::ready, SaveFieldAttribute{});
    schema.Field("loaded", &LoadableStation::loaded, SaveFieldAttribute{}, SaveCallbackAttribute{"ApplyLoaded"});
    schema.Action("Load", &LoadableStation::Load);
    schema.Action("TakeContent", &LoadableStation::TakeContent);
    schema.Action("ApplyLoaded", &LoadableStation::ApplyLoaded);
}

void LoadableStation::Load()
{
    loaded = true;
    ApplyLoaded();
}

void LoadableStation::TakeContent()
{
    SetActive(content, false);
    // Must be cleared here, or the next Update would show the content again; without a thief,
    // PickTarget is not there to do it.
    ready = false;
    if (const auto thief = hunter ? hunter->GetComponent<CreatureThief>() : nullptr)
        thief->PickTarget();
}

void LoadableStation::Update()
{
    if (ready)
        SetActive(content, true);
}

}  // namespace cw
