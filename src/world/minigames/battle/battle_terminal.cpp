/*
 * Gives the player a terminal for the arena and keeps its state in step with BattleManager. Update
 * polls the manager on each call instead of listening to its events, so the end of a battle is
 * noticed when InBattle turns false while the state still says InBattle. Interact and GetPrompt
 * depend only on that state once a manager is set. Enter changes the state without firing events;
 * the callers do that afterwards.
 */
#include "world/minigames/battle/battle_terminal.h"

#include "platform/scene/schema.h"
#include "world/minigames/battle/battle_manager.h"

namespace cw {
namespace {

using enum TerminalState;

// Indexed by the value of TerminalState, so the order and number of names must match the enum.
// SetState also takes its upper bound from here.
constexpr std::array StateNames{"NoFighter", "Ready", "InBattle", "Won", "Lost"};

}  // namespace

void BattleTerminal::Describe(Schema<BattleTerminal>& schema)
{
    schema.Field("battleManager", &BattleTerminal::battleManager);
    schema.Field("noFighterPrompt", &BattleTerminal::noFighterPrompt);
    schema.Field("readyPrompt", &BattleTerminal::readyPrompt);
    schema.Field("inBattlePrompt", &BattleTerminal::inBattlePrompt);
    schema.Field("wonPrompt", &BattleTerminal::wonPrompt);
    schema.Field("onBattleStarted", &BattleTerminal::onBattleStarted);
    schema.Field("onBattleEnded", &BattleTerminal::onBattleEnded);
    schema.Field("onWon", &BattleTerminal::onWon);
    schema.Field("onLost", &BattleTerminal::onLost);
    schema.Field("onArenaReset", &BattleTerminal::onArenaReset);
    schema.Field("onContinued", &BattleTerminal::onContinued);
    schema.Action("StartBattleAction", &BattleTerminal::StartBattleAction);
    schema.Action("ResetArenaAction", &BattleTerminal::ResetArenaAction);
    schema.Action("ContinueAction", &BattleTerminal::ContinueAction);
    schema.Action("RestartAction", &BattleTerminal::RestartAction);
    schema.Action("SetState", &BattleTerminal::SetState);
    schema.Action("SyncWithManager", &BattleTerminal::SyncWithManager);
    schema.Action("AddFighterMaxHealth", &BattleTerminal::AddFighterMaxHealth);
    schema.Action("AddFighterAttack", &BattleTerminal::AddFighterAttack);
}

void BattleTerminal::Awake()
{
    FindMachine(battleManager);
}

// Unlike FollowFighter, this overrides InBattle and Won as well. If a battle is under way, the
// next Update returns the state to InBattle.
void BattleTerminal::SyncWithManager()
{
    if (battleManager)
        Enter(battleManager->HasFighter() ? Ready : NoFighter);
}

void BattleTerminal::Update()
{
    if (!battleManager)
        return;
    FollowFighter();
    if (battleManager->InBattle())
        Enter(InBattle);
    else if (state == InBattle)
        AnnounceResult();
}

void BattleTerminal::FollowFighter()
{
    // These two states are held: InBattle until AnnounceResult has seen the outcome, and Won until
    // the player continues. Lost is not held, so the next Update replaces it.
    if (state == InBattle || state == Won)
        return;
    if (!battleManager->HasFighter())
        Enter(NoFighter);
    else if (!battleManager->InBattle())
        Enter(Ready);
}

void BattleTerminal::AnnounceResult()
{
    const bool won = battleManager->enemyStats.health <= 0;
    // A missing fighter also counts as a loss, whatever the player's health reads by then.
    const bool lost = battleManager->playerStats.health <= 0 || !battleManager->HasFighter();
    // With no outcome yet the state stays InBattle, and the next Update asks again.
    if (!won && !lost)
        return;
    // A win is tested first and takes precedence if both conditions hold. The state is set before
    // the events, so their listeners see the result.
    Enter(won ? Won : Lost);
    (won ? onWon : onLost).Invoke();
    onBattleEnded.Invoke();
}

void BattleTerminal::Enter(TerminalState next)
{
    // Logs only a real change, which lets Update call this every time without filling the log.
    if (std::exchange(state, next) != next)
        Log::Info("{} is now {}", DebugName(), GetStateName());
}

std::string BattleTerminal::GetStateName() const
{
    return StateNames[static_cast<std::size_t>(state)];
}

void BattleTerminal::SetState(int value)
{
    // Accepts 0 to 4 and ignores the rest. No event fires, and the next Update may correct the
    // choice: Ready without a fighter turns into NoFighter.
    if (value >= 0 && value < std::ssize(StateNames))
        Enter(static_cast<TerminalState>(value));
}

std::string BattleTerminal::GetPrompt()
{
    switch (state) {
    case NoFighter:
    case Lost:
        return noFighterPrompt;
    case Ready:
        return readyPrompt;
    case InBattle:
        return inBattlePrompt;
    case Won:
        return wonPrompt;
    }
    // Reached only by a value outside the cases above.
    return unavailablePrompt;
}

void BattleTerminal::Interact()
{
    StationInteractable::Interact();
    if (!battleManager)
        Log::Error("{} has no arena to run", DebugName());
    else if (state == Ready)
        StartBattleAction();
    else if (state == Won)
        ContinueAction();
    else if (state != InBattle)
        Log::Warning("{}: adopt one first", state == Lost ? "The fighter was lost" : "There is no fighter");
}

// The terminal does its regular work in Update, so a call here is a programming error.
void BattleTerminal::OnRepeatTick()
{
    throw std::logic_error("A battle terminal has no repeating work");
}

void BattleTerminal::StartBattleAction()
{
    if (!battleManager)
        return;
    // It warns when it refuses.
    battleManager->StartBattle();
    // Without a fighter StartBattle has refused, so neither the state nor the event may follow.
    if (!battleManager->HasFighter())
        return;
    Enter(InBattle);
    onBattleStarted.Invoke();
}

void BattleTerminal::ResetArenaAction()
{
    if (!battleManager)
        return;
    battleManager->ResetArena();
    onArenaReset.Invoke();
}

void BattleTerminal::ContinueAction()
{
    if (!battleManager)
        return;
    battleManager->NextLevel();
    // Set explicitly, because FollowFighter never leaves Won by itself. The manager moves on
    // first, so that listeners find the next level in place.
    Enter(Ready);
    onContinued.Invoke();
}

void BattleTerminal::RestartAction()
{
    if (!battleManager)
        return;
    battleManager->RestartFromFirstLevel();
    // Also needed when restarting from Won, which FollowFighter would keep.
    Enter(NoFighter);
}

// This and the two methods below pass the amount on unchanged and take no point for it here.
void BattleTerminal::AddFighterMaxHealth(float amount)
{
    if (battleManager)
        battleManager->AddMaxHealth(amount);
}

void BattleTerminal::AddFighterAttack(float amount)
{
    if (battleManager)
        battleManager->AddAttack(amount);
}

void BattleTerminal::AddFighterMovePower(const std::string& name, float amount)
{
    if (battleManager)
        battleManager->AddMovePower(name, amount, true);
}

}  // namespace cw
