#pragma once

#include "platform/scene/singleton.h"

namespace cw {

struct EnumDescription;

enum class DayNightPhase { Day = 0, Night = 1 };

EnumDescription DescribeEnum(DayNightPhase);

/// Long days and short nights, once the player has come far enough through the hints. Each switch changes the light
/// and the player's view, and saves the game.
class DayNightCycle : public Behaviour, public Singleton<DayNightCycle> {
public:
    Ref<GameObject> sunObject;      ///< Active by day.
    Ref<GameObject> warningPrefab;  ///< Shown ahead of each night, until it falls.
    float dayLength = 1020;         ///< Seconds, like the next two.
    float warningLead = 60;
    float nightLength = 180;
    int requiredStep = 8;
    std::string typedWord = "sunrise";  ///< Typing this, in lower case here, brings the day. Empty turns that off.
    DayNightPhase Phase = DayNightPhase::Day;  ///< Saved, with the timer.
    float timer = 0;                           ///< Seconds spent in the phase.

    static void Describe(Schema<DayNightCycle>& schema);
    /// False in a scene without a cycle.
    static bool IsNightNow() { return Instance() && Instance()->IsNight(); }

    bool IsNight() const { return Phase == DayNightPhase::Night; }
    bool IsDay() const { return Phase == DayNightPhase::Day; }
    bool IsDisabled() const { return isDisabled; }
    float PhaseProgress() const { return Mathf::Progress(timer, IsNight() ? nightLength : dayLength); }

    void SetDay();
    void SetNight();
    /// A disabled cycle stays in the day; a night under way when it was disabled still ends when due. The choice is
    /// stored.
    void DisableCycle() { StoreDisabled(true); }
    void EnableCycle() { StoreDisabled(false); }
    void ApplyAmbient();
    void ApplyViewForPhase();
    void StopAllCreatures();
    void ShowWarning();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnStateRestored();
    void EnterPhase(DayNightPhase phase);
    void SavePhase() const;
    void LoadDisabled();
    void StoreDisabled(bool disabled);
    void CheckTypedWord();
    /// Shows the warning, without its card, or removes it, as the cycle's state calls for after a jump in that state.
    void FollowWarning();
    void RemoveWarning();

    Ref<GameObject> warning;  ///< The instance of warningPrefab.
    bool warned = false;
    bool isDisabled = false;
    std::string typedText;
    float lastTypeTime = 0;
};

}  // namespace cw
