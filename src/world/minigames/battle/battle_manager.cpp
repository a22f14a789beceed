/*
 * Keeps the state of an arena run: the player's stats and move powers, the current enemy, the
 * level and the rolled fighter. Start records the authored values first, then loads progress and
 * sets up the enemy for the level it finds. From there a roll can be adopted into the player's
 * stats, and each next level swaps in a copied design or an endless enemy. The resets stop a
 * running battle before they touch that state.
 */
#include "world/minigames/battle/battle_manager.h"

#include "platform/animation/animation.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

// A range from which each Draw takes a fresh value.
struct Span {
    float min, max;

    float Draw() const { return Random::Range(min, max); }
};

// An endless enemy, against the last designed one.
constexpr Span EndlessHealthGain{0.05f, 0.1f};
// A fraction added to the designed attack: a draw of 0.05 turns 20 into 21.
constexpr Span EndlessAttackGain{0.01f, 0.1f};
// In percent, unlike the two gains above, and used as it is instead of scaling the designed
// chance.
constexpr Span EndlessExtraTurnChance{20, FighterStats::MaxExtraTurnChance};
// Replaces a move's designed power outright.
constexpr Span EndlessMovePower{0.5f, 3};

void Place(const Ref<GameObject>& fighter, Vector3 home, bool shown)
{
    if (!fighter)
        return;
    // Moved before it is shown, so a fighter never appears at the spot where it was last left.
    fighter->transform->SetPosition(home);
    fighter->SetActive(shown);
}

}  // namespace

void BattleManager::Describe(Schema<BattleManager>& schema)
{
    schema.Field("rollHealthMin", &BattleManager::rollHealthMin);
    schema.Field("rollHealthMax", &BattleManager::rollHealthMax);
    schema.Field("rollAttackMin", &BattleManager::rollAttackMin);
    schema.Field("rollAttackMax", &BattleManager::rollAttackMax);
    schema.Field("rollChanceMin", &BattleManager::rollChanceMin);
    schema.Field("rollChanceMax", &BattleManager::rollChanceMax);
    schema.Field("rollPowerMin", &BattleManager::rollPowerMin);
    schema.Field("rollPowerMax", &BattleManager::rollPowerMax);
    schema.Field("playerFighter", &BattleManager::playerFighter);
    schema.Field("enemyFighter", &BattleManager::enemyFighter);
    schema.Field("playerAnimation", &BattleManager::playerAnimation);
    schema.Field("enemyAnimation", &BattleManager::enemyAnimation);
    schema.Field("playerMoves", &BattleManager::playerMoves);
    schema.Field("enemyMoves", &BattleManager::enemyMoves);
    schema.Field("playerStats", &BattleManager::playerStats);
    schema.Field("enemyStats", &BattleManager::enemyStats);
    schema.Field("levels", &BattleManager::levels);
    schema.Field("turnDelay", &BattleManager::turnDelay);
    schema.Field("attackWindup", &BattleManager::attackWindup);
    schema.Field("onBattleStarted", &BattleManager::onBattleStarted);
    schema.Field("onBattleEnded", &BattleManager::onBattleEnded);
    schema.Field("onDefeat", &BattleManager::onDefeat);
    schema.Field("onVictory", &BattleManager::onVictory);
    schema.Action("StartBattle", &BattleManager::StartBattle);
    schema.Action("StopBattle", &BattleManager::StopBattle);
    schema.Action("RollFighter", &BattleManager::RollFighter);
    schema.Action("RollFighterWithLog", &BattleManager::RollFighterWithLog);
    schema.Action("AdoptRolledFighter", &BattleManager::AdoptRolledFighter);
    schema.Action("NextLevel", &BattleManager::NextLevel);
    schema.Action("LoadLevel", &BattleManager::LoadLevel);
    schema.Action("BuildEndlessEnemy", &BattleManager::BuildEndlessEnemy);
    schema.Action("ResetArena", &BattleManager::ResetArena);
    schema.Action("RestartFromFirstLevel", &BattleManager::RestartFromFirstLevel);
    schema.Action("SoftResetRun", &BattleManager::SoftResetRun);
    schema.Action("ResetRun", &BattleManager::ResetRun);
    schema.Action("ResetBestLevel", &BattleManager::ResetBestLevel);
    schema.Action("ReloadBestLevel", &BattleManager::ReloadBestLevel);
    schema.Action("SaveProgress", &BattleManager::SaveProgress);
    schema.Action("LoadProgress", &BattleManager::LoadProgress);
    schema.Action("AddMaxHealth", &BattleManager::AddMaxHealth);
    schema.Action("Heal", &BattleManager::Heal);
    schema.Action("AddAttack", &BattleManager::AddAttack);
    schema.Action("AddExtraTurnChance", &BattleManager::AddExtraTurnChance);
    DescribePresentation(schema);
    DescribeShop(schema);
}

void BattleManager::Start()
{
    // Taken before LoadProgress, so that stored upgrades cannot pass for the authored values that
    // the resets go back to.
    baseStats = playerStats;
    for (const AttackMove& move : playerMoves)
        baseMovePowers.push_back(move.power);
    ReloadBestLevel();
    LoadProgress();

    // The homes must be known before anything calls Place, which moves the fighters to them.
    if (playerFighter)
        playerHome = playerFighter->transform->Position();
    if (enemyFighter)
        enemyHome = enemyFighter->transform->Position();
    RecordTitleLook();
    // Needs the level from LoadProgress. Without levels it would fall through to the endless
    // enemy, which logs an error.
    if (!levels.empty())
        LoadCurrentEnemy();
    HideHitEffects();
    RefreshBars();
    SetupShop();
}

void BattleManager::RollFighter()
{
    rolledHealth = Random::Range(rollHealthMin, rollHealthMax);
    rolledAttack = Random::Range(rollAttackMin, rollAttackMax);
    // The authored range may reach past the cap, so the draw is cut down to it.
    rolledChance = std::min(Random::Range(rollChanceMin, rollChanceMax), FighterStats::MaxExtraTurnChance);
    // One power for each of the player's moves, matched by index when the roll is adopted.
    rolledMovePowers.resize(playerMoves.size());
    for (float& power : rolledMovePowers)
        power = Random::Range(rollPowerMin, rollPowerMax);
    hasRolledFighter = true;
    ShowRolledFighter();
    SaveProgress();
    Log::Info("Rolled a fighter: health {}, attack {}, extra turn {}%", rolledHealth, rolledAttack, rolledChance);
}

void BattleManager::RollFighterWithLog()
{
    RollFighter();
    Log::Info("A new fighter is up for adoption");
}

void BattleManager::AdoptRolledFighter()
{
    if (!hasRolledFighter) {
        Log::Warning("There is no fighter to adopt: roll one first");
        return;
    }
    // The roll fills both current and maximum health, so the fighter starts whole. Level and
    // points are left as they are.
    playerStats = {rolledHealth, rolledHealth, rolledAttack, rolledChance};
    SetPlayerMovePowers(rolledMovePowers);
    Place(playerFighter, playerHome, true);
    hasFighter = true;
    SaveProgress();
    RefreshBars();
    RefreshShop();
    Log::Info("Adopted the rolled fighter");
}

void BattleManager::NextLevel()
{
    StopBattle();
    // Raised before the enemy is loaded and the progress saved, since both must see the new level.
    ++levelIndex;
    LoadCurrentEnemy();
    SaveProgress();
    ResetArena();
    ShowBanner(LevelTitle(levelIndex), levelUpColor);
}

void BattleManager::LoadCurrentEnemy()
{
    // With 3 designed levels, indices 0 to 2 load a design and 3 onwards builds an endless enemy.
    if (IsDesignedLevel(levelIndex))
        LoadLevel(levelIndex);
    else
        BuildEndlessEnemy();
}

void BattleManager::LoadLevel(int index)
{
    if (!IsDesignedLevel(index)) {
        Log::Warning("The arena has no level {}", index);
        return;
    }
    // A copy, so damage in battle leaves the design intact. Its health is then filled to the
    // maximum, whatever was authored.
    enemyStats = levels[index].enemy;
    enemyStats.health = enemyStats.maxHealth;
    enemyMoves = levels[index].moves;
    RefreshBars();
}

void BattleManager::BuildEndlessEnemy()
{
    if (levels.empty()) {
        Log::Error("{} has no level to model an endless enemy on", DebugName());
        return;
    }
    const BattleLevel& last = levels.back();
    // A designed maximum of 200 and a draw of 0.07 give 214.
    enemyStats.health = enemyStats.maxHealth = last.enemy.maxHealth * (1 + EndlessHealthGain.Draw());
    enemyStats.attack = last.enemy.attack * (1 + EndlessAttackGain.Draw());
    enemyStats.extraTurnChance = RollEndlessExtraTurnChance();
    // The moves are copied whole first, and then only their powers are redrawn.
    enemyMoves = last.moves;
    for (AttackMove& move : enemyMoves)
        move.power = EndlessMovePower.Draw();
    Log::Info("Endless enemy for level {}: health {}, attack {}, extra turn {}%", levelIndex, enemyStats.maxHealth,
              enemyStats.attack, enemyStats.extraTurnChance);
    RefreshBars();
}

float BattleManager::RollEndlessExtraTurnChance()
{
    // The lower of two separate draws, which favours small chances: 30 and 60 give 30.
    return std::min(EndlessExtraTurnChance.Draw(), EndlessExtraTurnChance.Draw());
}

void BattleManager::ResetArena()
{
    // Stopped first, so that no attack under way can strike the health refilled below.
    StopBattle();
    HideHitEffects();
    Place(playerFighter, playerHome, true);
    Place(enemyFighter, enemyHome, false);
    playerStats.health = playerStats.maxHealth;
    RefreshBars();
}

void BattleManager::RestartFromFirstLevel()
{
    ResetArena();
    levelIndex = 0;
    LoadLevel(0);
    // Set after ResetArena and LoadLevel, which have already drawn the bars with the old stats;
    // hence the second refresh.
    playerStats = baseStats;
    RefreshBars();
    RefreshShop();
}

void BattleManager::SoftResetRun()
{
    StopBattle();
    SetActive(playerFighter, false);
    // The base maximum has to be back before ResetArena, which fills the health up to it.
    RestoreBaseFighter();
    LoadLevel(0);
    ResetArena();
    StopBanner();
    RefreshShop();
}

void BattleManager::ResetRun()
{
    StopBattle();
    DeleteStoredRun();
    RestoreBaseFighter();
    // With the roll's flag down AdoptRolledFighter refuses, so the zeros below cannot become a
    // fighter.
    hasFighter = hasRolledFighter = false;
    rolledHealth = rolledAttack = rolledChance = 0;
    rolledMovePowers.clear();
    if (!levels.empty())
        LoadLevel(0);
    Log::Info("The arena run starts over");
}

// Changes memory only. Storage, the roll and whether there is a fighter are up to the caller.
void BattleManager::RestoreBaseFighter()
{
    levelIndex = 0;
    points = 0;
    playerStats = baseStats;
    SetPlayerMovePowers(baseMovePowers);
}

void BattleManager::AddMaxHealth(float amount)
{
    // Also heals fully: 40 of 100 with 20 added becomes 120 of 120.
    playerStats.maxHealth += amount;
    playerStats.health = playerStats.maxHealth;
    SaveProgress();
    RefreshBars();
}

void BattleManager::Heal(float amount)
{
    // Stops at the maximum: 90 of 100 healed by 25 gives 100.
    playerStats.health = std::min(playerStats.health + amount, playerStats.maxHealth);
    RefreshBars();
}

void BattleManager::AddAttack(float amount)
{
    playerStats.attack += amount;
    SaveProgress();
}

void BattleManager::AddExtraTurnChance(float amount)
{
    // Held at both ends, so a negative amount cannot take the chance below 0.
    playerStats.extraTurnChance =
        Mathf::Clamp(playerStats.extraTurnChance + amount, 0, FighterStats::MaxExtraTurnChance);
    SaveProgress();
}

void BattleManager::SetMovePower(const std::string& name, float value, bool ofPlayer)
{
    // An unknown name changes nothing beyond the warning from RequireMove.
    if (AttackMove* move = RequireMove(name, ofPlayer))
        move->power = value;
}

void BattleManager::AddMovePower(const std::string& name, float delta, bool ofPlayer)
{
    if (AttackMove* move = RequireMove(name, ofPlayer))
        move->power += delta;
}

void BattleManager::SetPlayerMovePowers(const std::vector<float>& powers)
{
    // Lists of different length are allowed: with 4 moves and 3 powers, the fourth move keeps its
    // own.
    for (std::size_t i = 0; i < std::min(playerMoves.size(), powers.size()); ++i)
        playerMoves[i].power = powers[i];
}

AttackMove* BattleManager::FindMove(const std::string& name, bool ofPlayer)
{
    std::vector<AttackMove>& moves = ofPlayer ? playerMoves : enemyMoves;
    // The first match wins when names repeat. The pointer returned leads into the vector itself,
    // so it must not be kept across LoadLevel or BuildEndlessEnemy, which replace the enemy's
    // moves.
    const auto move = std::ranges::find(moves, name, &AttackMove::name);
    return move == moves.end() ? nullptr : &*move;
}

AttackMove* BattleManager::RequireMove(const std::string& name, bool ofPlayer)
{
    AttackMove* move = FindMove(name, ofPlayer);
    if (!move)
        Log::Warning("The {} has no move called '{}'", ofPlayer ? "player's fighter" : "enemy", name);
    return move;
}

}  // namespace cw
