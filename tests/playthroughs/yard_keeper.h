#pragma once

#include "playthroughs/factory_player.h"

namespace cw {

/// A player who runs the yard for days on end: earns what the next purchase needs, and drops everything to fight when
/// night falls. Walks everywhere, stops to think, and misses shots, so that the times it takes are a person's.
class YardKeeper : public FactoryPlayer {
public:
    struct Nights {
        int defended = 0;
        int crittersPopped = 0;
        float lowestHealth = std::numeric_limits<float>::max();  ///< Of any machine, at any moment.
    };

    Nights nights;

    using FactoryPlayer::FactoryPlayer;

    /// Game time over all runs.
    float MinutesPlayed() const;
    /// Quits, and comes back through the menu.
    void TakeABreak();
    /// Sees the night through first, unless the day has that many seconds left.
    void MakeTimeFor(float seconds);
    /// Works the console and empties the sell bins until the purse holds that much.
    void Earn(float coins);
    /// Earns the price of these, one unit for each entry, buys them and collects the parcels.
    void Acquire(const std::vector<std::string>& items);
    void OpenGate(int price);
    /// Place and DrawBelt, by daylight. Machines go by where they stand, which outlasts a restart.
    void Build(std::string_view item, Vector3 point);
    void Connect(Vector3 from, Vector3 to, std::string_view toPort = "In");
    /// Stands watch from now until the next dawn.
    void DefendTheNight();

private:
    void WorkTheConsole();
    void Think();
    void ShootAt(Ref<GameObject> critter);
    void NoteDamage();

    float secondsOfEarlierRuns = 0;
    int shots = 0;
};

}  // namespace cw
