#include "economy/progression/goal_line.h"

#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void GoalLine::Describe(Schema<GoalLine>& schema)
{
    schema.Field("prefsKey", &GoalLine::prefsKey);
    schema.Action("Meet", &GoalLine::Meet);
}

void GoalLine::Meet()
{
    if (!met) {
        met = true;
        PlayerPrefs::SetInt(prefsKey, 1);
        PlayerPrefs::Save();
        Log::Info("The goal {} is met", prefsKey);
    }
    gameObject->SetActive(false);
}

void GoalLine::Awake()
{
    met = PlayerPrefs::GetInt(prefsKey) == 1;
}

void GoalLine::Update()
{
    // Others show the line with its group, as a gate does with the chain it opens.
    if (met)
        gameObject->SetActive(false);
}

}  // namespace cw
