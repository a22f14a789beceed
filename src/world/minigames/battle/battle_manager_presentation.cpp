/*
 * Shows the battle on screen and in sound: health bars, level title, rolled stats, hit effects,
 * sounds and shaking. Labels and bars are rewritten from the manager's current state, so a change
 * becomes visible when the matching refresh is called. The level title label is shared with the
 * banners: RecordTitleLook has to store its resting position before the first ShowBanner, since
 * the shake moves around that position and StopBanner returns to it. RefreshBars then puts the
 * title text back.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "world/minigames/battle/battle_manager.h"
#include "world/minigames/battle/fighter_labels.h"

namespace cw {
namespace {

constexpr float BannerUnitsPerStrength = 0.075f;
constexpr float BannerHoldTime = 0.5f;

void Write(const Ref<Text>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

void ShowHealth(const Ref<Slider>& bar, const FighterStats& stats)
{
    if (!bar)
        return;
    // The maximum goes first, so that a health of 110 is not measured against an earlier maximum
    // of 100.
    bar->SetMaxValue(stats.maxHealth);
    bar->SetValue(stats.health);
}

float Jitter(float magnitude)
{
    return Random::Range(-magnitude, magnitude);
}

/// Null from an empty list.
template <class T>
Ref<T> PickAtRandom(const std::vector<Ref<T>>& list)
{
    return list.empty() ? nullptr : list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

// Each string is the name the schema gets for the member beside it; the compiler does not check
// that the two agree.
void BattleManager::DescribePresentation(Schema<BattleManager>& schema)
{
    schema.Field("bestLevelText", &BattleManager::bestLevelText);
    schema.Field("rolledHealthText", &BattleManager::rolledHealthText);
    schema.Field("rolledAttackText", &BattleManager::rolledAttackText);
    schema.Field("rolledChanceText", &BattleManager::rolledChanceText);
    schema.Field("rolledMoveTexts", &BattleManager::rolledMoveTexts);
    schema.Field("playerHealthBar", &BattleManager::playerHealthBar);
    schema.Field("enemyHealthBar", &BattleManager::enemyHealthBar);
    schema.Field("levelTitleText", &BattleManager::levelTitleText);
    schema.Field("levelTitleColor", &BattleManager::levelTitleColor);
    schema.Field("defeatColor", &BattleManager::defeatColor);
    schema.Field("levelUpColor", &BattleManager::levelUpColor);
    schema.Field("bannerShakeStrength", &BattleManager::bannerShakeStrength);
    schema.Field("bannerShakeDuration", &BattleManager::bannerShakeDuration);
    schema.Field("hitEffects", &BattleManager::hitEffects);
    schema.Field("sfxSource", &BattleManager::sfxSource);
    schema.Field("attackSounds", &BattleManager::attackSounds);
    schema.Field("hitSounds", &BattleManager::hitSounds);
    schema.Field("pitchJitter", &BattleManager::pitchJitter);
    schema.Field("knockbackMagnitude", &BattleManager::knockbackMagnitude);
    schema.Field("knockbackDuration", &BattleManager::knockbackDuration);
    schema.Action("RefreshBars", &BattleManager::RefreshBars);
    schema.Action("ShowRolledFighter", &BattleManager::ShowRolledFighter);
    schema.Action("UpdateBestLevelText", &BattleManager::UpdateBestLevelText);
    schema.Action("RefreshProgressUi", &BattleManager::RefreshProgressUi);
    schema.Action("ShowRandomHitEffect", &BattleManager::ShowRandomHitEffect);
    schema.Action("HideHitEffects", &BattleManager::HideHitEffects);
}

// Designed levels have names of their own; later ones are numbered from 1, so index 12 gives
// "Challenger 13".
std::string BattleManager::LevelTitle(int index) const
{
    return IsDesignedLevel(index) ? levels[index].name : Format("Challenger {}", index + 1);
}

void BattleManager::RefreshBars()
{
    ShowHealth(playerHealthBar, playerStats);
    ShowHealth(enemyHealthBar, enemyStats);
    Write(levelTitleText, LevelTitle(levelIndex));
}

void BattleManager::ShowRolledFighter()
{
    Write(rolledHealthText, FighterLabels::Health(rolledHealth));
    Write(rolledAttackText, FighterLabels::Attack(rolledAttack));
    Write(rolledChanceText, FighterLabels::Chance(rolledChance));
    // The three lists are sized independently, so the shortest sets the count: 4 labels, 3 moves
    // and 3 powers fill 3 labels. A move and its rolled power belong together by index.
    for (std::size_t i = 0; i < std::min({rolledMoveTexts.size(), playerMoves.size(), rolledMovePowers.size()}); ++i)
        Write(rolledMoveTexts[i], FighterLabels::Move(playerMoves[i].name, rolledMovePowers[i]));
}

void BattleManager::UpdateBestLevelText()
{
    // Index 0 means no record, because SaveProgress stores a best level only when it is above the
    // previous one, which starts from 0.
    Write(bestLevelText, bestLevelIndex > 0 ? "Best: " + LevelTitle(bestLevelIndex) : "No record yet");
}

void BattleManager::RefreshProgressUi()
{
    UpdateBestLevelText();
    RefreshShop();
}

void BattleManager::PlayRandomSound(const std::vector<Ref<AudioClip>>& clips)
{
    const Ref<AudioClip> clip = sfxSource ? PickAtRandom(clips) : nullptr;
    if (!clip)
        return;
    // The pitch is set around 1 each time, not around the last pitch, so it cannot drift. A
    // pitchJitter of 0.1 gives 0.9 to 1.1.
    sfxSource->pitch = 1 + Jitter(pitchJitter);
    sfxSource->PlayOneShot(clip);
}

void BattleManager::ShowRandomHitEffect()
{
    // A copy, so that the filter leaves hitEffects whole. Effects that are still active are
    // dropped, which keeps two quick hits from picking the same one; if none is left, the pick is
    // null.
    std::vector<Ref<GameObject>> unused = hitEffects;
    std::erase_if(unused, [](const Ref<GameObject>& effect) { return !effect || effect->ActiveSelf(); });
    SetActive(PickAtRandom(unused), true);
}

void BattleManager::HideHitEffects()
{
    for (const Ref<GameObject>& effect : hitEffects)
        SetActive(effect, false);
}

Routine BattleManager::KnockbackRoutine(Ref<Transform> fighter)
{
    // Every offset is added to this starting position, not to the last one, so the shaking stays
    // within reach on each axis and ends where it began.
    const Vector3 rest = fighter->Position();
    const float reach = knockbackMagnitude;
    // The fighter is tested again after each frame's wait, because it may be gone by then.
    for (float elapsed = 0; fighter && elapsed < knockbackDuration; elapsed += Time::DeltaTime()) {
        fighter->SetPosition(rest + Vector3{Jitter(reach), Jitter(reach), Jitter(reach)});
        co_await NextFrame{};
    }
    if (fighter)
        fighter->SetPosition(rest);
}

// Stores the position that the banner code treats as rest, so it must run while the label is not
// being shaken.
void BattleManager::RecordTitleLook()
{
    if (!levelTitleText)
        return;
    levelTitleText->color = levelTitleColor;
    if (const Ref<RectTransform> rect = levelTitleText->GetRectTransform())
        titleAnchoredPosition = rect->anchoredPosition;
}

void BattleManager::ShowBanner(std::string text, Color color)
{
    // One banner at a time: two routines would both move and recolour the label. A banner cut
    // short in mid-shake leaves no offset behind, since the next one starts from
    // titleAnchoredPosition.
    bannerRoutine.Stop();
    if (levelTitleText)
        bannerRoutine = StartRoutine(UiShakeRoutine(levelTitleText->GetRectTransform(), std::move(text), color));
}

// Restores colour and position but not the text, which is left to RefreshBars.
void BattleManager::StopBanner()
{
    bannerRoutine.Stop();
    if (!levelTitleText)
        return;
    levelTitleText->color = levelTitleColor;
    if (const Ref<RectTransform> rect = levelTitleText->GetRectTransform())
        rect->anchoredPosition = titleAnchoredPosition;
}

Routine BattleManager::UiShakeRoutine(Ref<RectTransform> rect, std::string text, Color color)
{
    levelTitleText->text = std::move(text);
    levelTitleText->color = color;
    // At a scale of 1 and a strength of 10 the label moves by up to 0.75 units on each axis.
    const float reach = levelTitleText->transform->LocalScale().x * bannerShakeStrength * BannerUnitsPerStrength;
    for (float elapsed = 0; elapsed < bannerShakeDuration; elapsed += Time::DeltaTime()) {
        if (rect)
            rect->anchoredPosition = titleAnchoredPosition + Vector2{Jitter(reach), Jitter(reach)};
        co_await NextFrame{};
    }
    if (rect)
        rect->anchoredPosition = titleAnchoredPosition;
    // The banner stays readable at rest for this long before the level title replaces it.
    co_await WaitForSeconds{BannerHoldTime};
    StopBanner();
    RefreshBars();
}

}  // namespace cw
