/*
 * Runs one battle as a coroutine: StartBattle refills both fighters and starts BattleLoopRoutine,
 * which waits for AttackRoutine and then checks the defender's health. A fall ends the loop
 * through Victory or Defeat, which update the run before they tell the listeners. Both sides share
 * the same code, with playerAttacks choosing whose stats, moves and animation are used.
 */
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/math/random.h"
#include "world/minigames/battle/battle_manager.h"

namespace cw {
namespace {

constexpr float OpeningPause = 0.5f;
constexpr float ExtraTurnDelayShare = 0.5f;

}  // namespace

void BattleManager::StartBattle()
{
    if (!hasFighter || inBattle) {
        Log::Warning("A battle cannot start: {}", hasFighter ? "one is under way" : "the player has no fighter");
        return;
    }
    playerStats.health = playerStats.maxHealth;
    enemyStats.health = enemyStats.maxHealth;
    RefreshBars();
    SetActive(playerFighter, true);
    SetActive(enemyFighter, true);
    inBattle = true;
    // Started first, so that a listener which stops the battle stops this loop.
    battleRoutine = StartRoutine(BattleLoopRoutine());
    onBattleStarted.Invoke();
}

void BattleManager::StopBattle()
{
    battleRoutine.Stop();
    inBattle = false;
}

Routine BattleManager::BattleLoopRoutine()
{
    co_await WaitForSeconds{OpeningPause};
    bool playerAttacks = Random::Value() > 0.5f;
    while (inBattle && playerStats.health > 0 && enemyStats.health > 0) {
        co_await AttackRoutine(playerAttacks);

        const FighterStats& attacker = playerAttacks ? playerStats : enemyStats;
        const FighterStats& defender = playerAttacks ? enemyStats : playerStats;
        if (defender.health <= 0) {
            playerAttacks ? Victory() : Defeat();
            co_return;
        }
        // The chance is a percentage: 50 becomes 0.5, which beats a roll of 0.3, so the same side
        // attacks again after half of turnDelay.
        const bool extraTurn = attacker.extraTurnChance / 100 > Random::Value();
        if (!extraTurn)
            playerAttacks = !playerAttacks;
        co_await WaitForSeconds{extraTurn ? turnDelay * ExtraTurnDelayShare : turnDelay};
    }
}

Routine BattleManager::AttackRoutine(bool playerAttacks)
{
    const std::vector<AttackMove>& moves = playerAttacks ? playerMoves : enemyMoves;
    const Ref<Animation> animation = playerAttacks ? playerAnimation : enemyAnimation;
    if (moves.empty() || !animation)
        co_return;

    // A copy, since the list may be replaced during the wind-up.
    const AttackMove move = moves[Random::Range(0, static_cast<int>(moves.size()))];
    if (move.clip)
        animation->PlayClip(move.clip);
    PlayRandomSound(attackSounds);
    co_await WaitForSeconds{attackWindup};

    // Stats are read after the wind-up, so attack bought meanwhile counts, while the copied move
    // keeps its old power. Attack 10 with power 1.2 takes 12, and a health of 5 stops at 0.
    const FighterStats& attacker = playerAttacks ? playerStats : enemyStats;
    FighterStats& defender = playerAttacks ? enemyStats : playerStats;
    defender.health = std::max(0.0f, defender.health - attacker.attack * move.power);
    PlayRandomSound(hitSounds);
    ShowRandomHitEffect();
    if (const Ref<GameObject> struck = playerAttacks ? enemyFighter : playerFighter)
        StartRoutine(KnockbackRoutine(struck->transform));
    RefreshBars();
}

void BattleManager::Victory()
{
    // Comes first, so that inBattle is already false when the listeners below run.
    StopBattle();
    SetActive(enemyFighter, false);
    ++points;
    SaveProgress();
    RefreshShop();
    Log::Info("Won level {}, {}; points: {}", levelIndex, LevelTitle(levelIndex), points);
    // Levels past the designed ones have no entry in levels to index.
    if (IsDesignedLevel(levelIndex))
        levels[levelIndex].onVictory.Invoke();
    onVictory.Invoke();
    onBattleEnded.Invoke();
}

void BattleManager::Defeat()
{
    // Logged before ResetRun, while levelIndex still names the lost level.
    Log::Info("Lost level {}, {}", levelIndex, LevelTitle(levelIndex));
    SetActive(playerFighter, false);
    ResetRun();
    RefreshBars();
    RefreshShop();
    // Comes after RefreshBars, which writes the level title into the same label.
    ShowBanner("Knocked out!", defeatColor);
    onDefeat.Invoke();
    onBattleEnded.Invoke();
}

}  // namespace cw
