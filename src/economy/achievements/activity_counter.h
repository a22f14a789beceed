#pragma once

#include "economy/achievements/achievements.h"
#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// Counts what the player has done over the whole stored game, and unlocks the achievements that go with the count.
class ActivityCounter : public Behaviour, public Singleton<ActivityCounter> {
public:
    Ref<Text> countText;  ///< Optional.

    static void Describe(Schema<ActivityCounter>& schema);

    int Count() const { return count; }
    void Increment();

private:
    void Awake() override;
    void Update() override;
    void ShowCount() const;

    int count = 0;
    std::array<bool, std::size(Achievements::ActivityGoals)> sent{};  ///< For each goal, since the scene loaded.
};

}  // namespace cw
