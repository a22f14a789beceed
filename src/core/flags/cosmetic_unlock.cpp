/*
 * Offers a cosmetic until it is unlocked, then puts its material on the renderer. The presence of
 * a preferences key marks it as unlocked, and Start applies the material again whenever it finds
 * that key. Otherwise the offer shows at once, and again after a wait.
 */
#include "core/flags/cosmetic_unlock.h"

#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

constexpr std::string_view UnlockedKey = "flags.cosmetic";
constexpr float ReminderSeconds = 60;

}  // namespace

void CosmeticUnlock::Describe(Schema<CosmeticUnlock>& schema)
{
    schema.Field("offerObject", &CosmeticUnlock::offerObject);
    schema.Field("rendererObject", &CosmeticUnlock::rendererObject);
    schema.Field("cosmeticMaterial", &CosmeticUnlock::cosmeticMaterial);
    schema.Action("Unlock", &CosmeticUnlock::Unlock);
}

void CosmeticUnlock::Start()
{
    TakeInstance();
    if (PlayerPrefs::HasKey(UnlockedKey)) {
        // Takes the same path as a first unlock, so the key is written again with the same text.
        // No reminder is started.
        Unlock();
        return;
    }
    StartRoutine(ToggleRoutine());
    ShowOffer(true);
}

void CosmeticUnlock::Unlock()
{
    PlayerPrefs::SetString(UnlockedKey, "unlocked");
    PlayerPrefs::Save();
    // The key is already saved here, so the unlock holds even with no renderer to change; the next
    // start tries again.
    if (const Ref<Renderer> renderer = rendererObject ? rendererObject->GetComponent<Renderer>() : nullptr)
        renderer->SetSharedMaterial(cosmeticMaterial);
    // The reminder goes on, and shows the offer again when its minute is up.
    ShowOffer(false);
}

Routine CosmeticUnlock::ToggleRoutine()
{
    // The minute begins only once the renderer's object is active. Until then this looks again
    // every frame, however long that takes.
    while (!rendererObject || !rendererObject->ActiveInHierarchy())
        co_await NextFrame{};
    co_await WaitForSeconds{ReminderSeconds};
    ShowOffer(true);
}

void CosmeticUnlock::ShowOffer(bool shown)
{
    if (offerObject)
        offerObject->SetActive(shown);
}

}  // namespace cw
