/*
 * Polls its switches until all are on, then fires onSolved and stores the solution in the player
 * preferences. Start reads that stored value and, if the puzzle was solved before, fires
 * onRestored instead. Turning all the switches on again then fires nothing.
 */
#include "core/flags/all_switches_puzzle.h"

#include "core/flags/object_pair_switch.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

void AllSwitchesPuzzle::Describe(Schema<AllSwitchesPuzzle>& schema)
{
    schema.Field("switches", &AllSwitchesPuzzle::switches);
    schema.Field("onSolved", &AllSwitchesPuzzle::onSolved);
    schema.Field("onRestored", &AllSwitchesPuzzle::onRestored);
    schema.Field("prefsKey", &AllSwitchesPuzzle::prefsKey);
    schema.Action("ResetPuzzle", &AllSwitchesPuzzle::ResetPuzzle);
}

void AllSwitchesPuzzle::Start()
{
    solvedStored = PlayerPrefs::GetInt(prefsKey) == 1;
    if (solvedStored)
        onRestored.Invoke();
}

void AllSwitchesPuzzle::Update()
{
    if (firedThisRun || !AllOn())
        return;
    // Set even when the solution was already stored, which ends the polling of the switches for
    // this run.
    firedThisRun = true;
    if (solvedStored)
        return;
    onSolved.Invoke();
    PlayerPrefs::SetInt(prefsKey, 1);
    PlayerPrefs::Save();
    solvedStored = true;
}

bool AllSwitchesPuzzle::AllOn() const
{
    // all_of is true of an empty list, so without the first test a puzzle with no switches would
    // count as solved in its first frame.
    return !switches.empty() && std::ranges::all_of(switches, [](const auto& each) { return each && each->isOn; });
}

void AllSwitchesPuzzle::ResetPuzzle()
{
    PlayerPrefs::DeleteKey(prefsKey);
    PlayerPrefs::Save();
    solvedStored = false;
}

}  // namespace cw
