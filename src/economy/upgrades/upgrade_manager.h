#pragma once

#include "economy/upgrades/upgrade_definition.h"
#include "platform/scene/singleton.h"

#include <map>

namespace cw {

class HoverFeedback3D;
class Text;

/// One card of an offer.
struct UpgradeOfferSlot {
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<HoverFeedback3D> clickTarget;

    static void Describe(Schema<UpgradeOfferSlot>& schema);
};

/// Keeps the level of every upgrade, and offers a random choice of them at each level-up. It wakes before everything
/// that reads it. It leaves the cards up after a click: the scene closes them from `onUpgradeApplied`.
class UpgradeManager : public Behaviour, public Singleton<UpgradeManager> {
public:
    using Definitions = std::vector<Ref<UpgradeDefinition>>;

    Definitions definitions;
    std::vector<UpgradeOfferSlot> offerSlots;
    Event<> onOffer;
    Event<std::string> onUpgradeApplied;  ///< With the upgrade's id, once its new level is stored.

    static void Describe(Schema<UpgradeManager>& schema);
    static std::string GetKey(const std::string& id) { return "upgrade." + id; }
    /// 0 without the upgrade or a manager.
    static int LevelOf(Ref<UpgradeDefinition> upgrade);
    /// 1 + `bonusPerLevel` for each level of the upgrade.
    static float Multiplier(Ref<UpgradeDefinition> upgrade, float bonusPerLevel);
    /// The first `count` entries of the list in a random order.
    static Definitions ShuffleTake(Definitions list, int count);

    /// 0 for an unknown id.
    int GetLevel(const std::string& id) const;
    Ref<UpgradeDefinition> Find(const std::string& id) const;
    Definitions GetAll() const { return definitions; }
    /// Those below their maximum.
    Definitions GetAvailable() const;
    /// Null when none is left.
    Ref<UpgradeDefinition> GetRandomAvailable() const;
    bool CanUpgrade(const std::string& id) const;

    void Offer();
    /// Raises and stores the level without telling anyone. False for an unknown id or at the maximum.
    bool TryUpgrade(const std::string& id);
    /// TryUpgrade, and then the events.
    void ApplyUpgrade(Ref<UpgradeDefinition> definition);
    void Register(Ref<UpgradeDefinition> definition);
    void ResetAll();
    void Load();

private:
    void Awake() override;
    static void SaveLevel(const std::string& id, int level);
    void LoadLevel(const std::string& id);
    void FillSlot(const UpgradeOfferSlot& slot, Ref<UpgradeDefinition> definition);
    static void HideSlot(const UpgradeOfferSlot& slot);

    std::map<std::string, int> levels;
};

}  // namespace cw
