/*
 * Holds the level of each upgrade in a map that is mirrored in PlayerPrefs, and derives random
 * offers and multipliers from it. Offer draws from the upgrades still below their maximum and
 * fills the cards. A click on a card runs ApplyUpgrade, which raises and stores the level through
 * TryUpgrade before any listener hears of it. Other classes read levels through static helpers
 * that also work without a manager.
 */
#include "economy/upgrades/upgrade_manager.h"

#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {

void UpgradeOfferSlot::Describe(Schema<UpgradeOfferSlot>& schema)
{
    schema.Field("titleText", &UpgradeOfferSlot::titleText);
    schema.Field("descriptionText", &UpgradeOfferSlot::descriptionText);
    schema.Field("clickTarget", &UpgradeOfferSlot::clickTarget);
}

void UpgradeManager::Describe(Schema<UpgradeManager>& schema)
{
    schema.Field("definitions", &UpgradeManager::definitions);
    schema.Field("offerSlots", &UpgradeManager::offerSlots);
    schema.Field("onOffer", &UpgradeManager::onOffer);
    schema.Field("onUpgradeApplied", &UpgradeManager::onUpgradeApplied);
    schema.Action("Offer", &UpgradeManager::Offer);
    schema.Action("ApplyUpgrade", &UpgradeManager::ApplyUpgrade);
    schema.Action("Register", &UpgradeManager::Register);
    schema.Action("ResetAll", &UpgradeManager::ResetAll);
    schema.Action("Load", &UpgradeManager::Load);
    schema.ExecutionOrder(-100);
}

int UpgradeManager::LevelOf(Ref<UpgradeDefinition> upgrade)
{
    return upgrade && Instance() ? Instance()->GetLevel(upgrade->id) : 0;
}

float UpgradeManager::Multiplier(Ref<UpgradeDefinition> upgrade, float bonusPerLevel)
{
    // Level 3 with a bonus of 0.1 gives 1 + 3 * 0.1 = 1.3. A negative level counts as 0.
    return 1 + static_cast<float>(std::max(0, LevelOf(upgrade))) * bonusPerLevel;
}

UpgradeManager::Definitions UpgradeManager::ShuffleTake(Definitions list, int count)
{
    const int size = static_cast<int>(list.size());
    // A Fisher-Yates shuffle: each position takes a random entry from those not yet placed, itself
    // included. The list came by value, so the caller's order is untouched.
    for (int i = 0; i < size; ++i)
        std::swap(list[i], list[Random::Range(i, size)]);
    // Asking for three of two entries yields both, and a negative count yields none.
    list.resize(Mathf::ClampInt(count, 0, size));
    return list;
}

int UpgradeManager::GetLevel(const std::string& id) const
{
    // Uses find because operator[] would add an entry for every unknown id that is asked about.
    const auto level = levels.find(id);
    return level == levels.end() ? 0 : level->second;
}

Ref<UpgradeDefinition> UpgradeManager::Find(const std::string& id) const
{
    // Empty entries are skipped, and the first match wins if two definitions share an id.
    const auto match = std::ranges::find_if(definitions, [&](const auto& each) { return each && each->id == id; });
    return match == definitions.end() ? nullptr : *match;
}

UpgradeManager::Definitions UpgradeManager::GetAvailable() const
{
    Definitions available = definitions;
    std::erase_if(available, [this](const auto& each) { return !each || GetLevel(each->id) >= each->maxLevel; });
    return available;
}

Ref<UpgradeDefinition> UpgradeManager::GetRandomAvailable() const
{
    const Definitions available = GetAvailable();
    return available.empty() ? nullptr : available[Random::Range(0, static_cast<int>(available.size()))];
}

bool UpgradeManager::CanUpgrade(const std::string& id) const
{
    const auto definition = Find(id);
    return definition && GetLevel(id) < definition->maxLevel;
}

void UpgradeManager::Offer()
{
    onOffer.Invoke();
    // FillSlot adds a handler for each offer. Unless the old ones go first, a click would also
    // apply the upgrade that the card showed before. This precedes the check for an empty list, so
    // a card left from an earlier offer cannot apply anything then.
    for (const UpgradeOfferSlot& slot : offerSlots)
        if (slot.clickTarget)
            slot.clickTarget->OnClick().RemoveAllListeners();

    const Definitions available = GetAvailable();
    if (available.empty()) {
        Log::Warning("There is no upgrade left to offer");
        return;
    }
    // The draw does not repeat an entry, so it may be shorter than the slots: with three slots and
    // two upgrades left, the third card is hidden.
    const Definitions picked = ShuffleTake(available, static_cast<int>(offerSlots.size()));
    for (std::size_t i = 0; i < offerSlots.size(); ++i) {
        if (i < picked.size())
            FillSlot(offerSlots[i], picked[i]);
        else
            HideSlot(offerSlots[i]);
    }
}

bool UpgradeManager::TryUpgrade(const std::string& id)
{
    // CanUpgrade would refuse an unknown id too; the separate test tells that error from an
    // upgrade at its maximum.
    if (!Find(id)) {
        Log::Error("There is no upgrade \"{}\"", id);
        return false;
    }
    if (!CanUpgrade(id)) {
        Log::Warning("The upgrade \"{}\" is at its maximum", id);
        return false;
    }
    // A missing entry starts at 0, so the first raise stores 1. The map and the stored value
    // change together.
    SaveLevel(id, ++levels[id]);
    return true;
}

void UpgradeManager::ApplyUpgrade(Ref<UpgradeDefinition> definition)
{
    if (!definition)
        return;
    if (!TryUpgrade(definition->id)) {
        Log::Warning("The upgrade \"{}\" was not applied", definition->id);
        return;
    }
    const int level = GetLevel(definition->id);
    Log::Info("Upgraded \"{}\" to {} of {}", definition->id, level, definition->maxLevel);
    definition->RaiseUpgraded(level);
    // Comes after the level is raised, because handlers such as UpgradeScaledTimer::OnUpgraded
    // read the new level back from the manager.
    onUpgradeApplied.Invoke(definition->id);
}

void UpgradeManager::Register(Ref<UpgradeDefinition> definition)
{
    // A repeated definition would count twice in the highest player level and in the draw.
    if (!definition || std::ranges::count(definitions, definition) > 0)
        return;
    definitions.push_back(definition);
    // Load handles only the definitions known when it runs, so a later one fetches its own level.
    // PlayerLevel needs RefreshMaxLevel to count it.
    LoadLevel(definition->id);
}

void UpgradeManager::ResetAll()
{
    for (const auto& definition : definitions)
        if (definition)
            SaveLevel(definition->id, levels[definition->id] = 0);
    Log::Info("All upgrades were reset");
}

void UpgradeManager::Load()
{
    levels.clear();
    for (const auto& definition : definitions)
        if (definition)
            LoadLevel(definition->id);
}

void UpgradeManager::Awake()
{
    // A duplicate that fails to claim the instance loads nothing.
    if (ClaimInstanceOrDestroy())
        Load();
}

void UpgradeManager::SaveLevel(const std::string& id, int level)
{
    PlayerPrefs::SetInt(GetKey(id), level);
    PlayerPrefs::Save();
    Log::Info("Stored level {} of the upgrade \"{}\"", level, id);
}

void UpgradeManager::LoadLevel(const std::string& id)
{
    levels[id] = PlayerPrefs::GetInt(GetKey(id));
    Log::Info("The upgrade \"{}\" is at level {}", id, levels[id]);
}

void UpgradeManager::FillSlot(const UpgradeOfferSlot& slot, Ref<UpgradeDefinition> definition)
{
    const int level = GetLevel(definition->id);
    if (slot.titleText)
        slot.titleText->text = definition->id;
    // The card names the level that a click would reach: an upgrade at level 1 of 3 reads "Level 2
    // of 3". At level 0 only the description appears.
    if (slot.descriptionText)
        slot.descriptionText->text =
            definition->description + (level > 0 ? Format("\nLevel {} of {}", level + 1, definition->maxLevel) : "");
    if (slot.clickTarget) {
        // An earlier offer with too few upgrades may have hidden this card.
        slot.clickTarget->gameObject->SetActive(true);
        // The handler holds its own copy of the reference, since the list of picked upgrades is
        // gone by the time of the click.
        slot.clickTarget->OnClick().AddListener(this, [this, definition] { ApplyUpgrade(definition); });
    }
}

void UpgradeManager::HideSlot(const UpgradeOfferSlot& slot)
{
    if (slot.clickTarget)
        slot.clickTarget->gameObject->SetActive(false);
}

}  // namespace cw
