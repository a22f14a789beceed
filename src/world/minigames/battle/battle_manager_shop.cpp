/*
 * Sells upgrades to the player's fighter for points, one point each. SetupShop records the button
 * colours and connects clicks to the Buy methods and hovering to the Preview and Restore methods.
 * A purchase checks for a point, changes the stat and then calls CompletePurchase, which takes the
 * point, stores the run and redraws the shop. Previews and purchases use the same gain rules, so
 * the hovered figure is the one that a click would give.
 */
#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/minigames/battle/battle_manager.h"
#include "world/minigames/battle/fighter_labels.h"

namespace cw {
namespace {

constexpr float StatGainShare = 0.1f;
constexpr float MaxStatGain = 50;
constexpr float ChanceGain = 3;
constexpr float PowerGain = 0.2f;
constexpr float PunchDuration = 0.3f;

/// Health or attack after a purchase.
float RaisedStat(float value)
{
    // A tenth more, but at most 50: 100 becomes 110, while 600 becomes 650 and not 660. The limit
    // takes over above 500.
    return value + std::min(value * StatGainShare, MaxStatGain);
}

float RaisedChance(float chance)
{
    // The last step may be shorter than the full gain: 79 becomes 80, not 82.
    return std::min(chance + ChanceGain, FighterStats::MaxExtraTurnChance);
}

void Write(const Ref<Text>& row, std::string value, Color color)
{
    if (!row)
        return;
    row->text = std::move(value);
    row->color = color;
}

}  // namespace

// Takes the colour that the graphic has at this moment as its normal one, so it must be built
// before the first Tint. The colour is read through graphic, which therefore has to be declared
// first in the class. Without a button both fall back to empty values and Tint does nothing.
BattleManager::ShopButton::ShopButton(Ref<HoverFeedback3D> button)
    : graphic(button ? button->GetComponent<Graphic>() : nullptr), color(graphic ? graphic->color : Color{})
{}

void BattleManager::ShopButton::Tint(bool available, Color unavailable) const
{
    if (graphic)
        graphic->color = available ? color : unavailable;
}

void BattleManager::DescribeShop(Schema<BattleManager>& schema)
{
    schema.Field("maxHealthText", &BattleManager::maxHealthText);
    schema.Field("maxHealthButton", &BattleManager::maxHealthButton);
    schema.Field("attackText", &BattleManager::attackText);
    schema.Field("attackButton", &BattleManager::attackButton);
    schema.Field("chanceText", &BattleManager::chanceText);
    schema.Field("chanceButton", &BattleManager::chanceButton);
    schema.Field("moveRows", &BattleManager::moveRows);
    schema.Field("normalTextColor", &BattleManager::normalTextColor);
    schema.Field("previewTextColor", &BattleManager::previewTextColor);
    schema.Field("unavailableColor", &BattleManager::unavailableColor);
    schema.Action("RefreshShop", &BattleManager::RefreshShop);
    schema.Action("BuyMaxHealth", &BattleManager::BuyMaxHealth);
    schema.Action("BuyAttack", &BattleManager::BuyAttack);
    schema.Action("BuyExtraTurnChance", &BattleManager::BuyExtraTurnChance);
    schema.Action("BuyMovePower", &BattleManager::BuyMovePower);
}

// Meant to run once: another call would append a second set of move buttons and record colours
// that may already be tinted.
void BattleManager::SetupShop()
{
    maxHealthButtonColor = ShopButton(maxHealthButton);
    attackButtonColor = ShopButton(attackButton);
    chanceButtonColor = ShopButton(chanceButton);
    ListenTo(maxHealthButton, &BattleManager::BuyMaxHealth, &BattleManager::PreviewMaxHealth,
             &BattleManager::RestoreMaxHealthText);
    ListenTo(attackButton, &BattleManager::BuyAttack, &BattleManager::PreviewAttack, &BattleManager::RestoreAttackText);
    ListenTo(chanceButton, &BattleManager::BuyExtraTurnChance, &BattleManager::PreviewExtraTurnChance,
             &BattleManager::RestoreExtraTurnChanceText);
    for (const MoveShopRow& row : moveRows) {
        moveButtonColors.emplace_back(row.button);
        ListenTo(row.button, &BattleManager::BuyMovePower, &BattleManager::PreviewMovePower,
                 &BattleManager::RestoreMovePowerText, row.name);
    }
    // Comes last, because it tints the buttons whose own colours were recorded above.
    RefreshShop();
}

// The name pack is empty for the stat buttons and holds the move's name for a move row. bind_front
// keeps its own copy of that name, so the listeners do not depend on the row that supplied it.
template <class Buy, class Show, class... MoveName>
void BattleManager::ListenTo(Ref<HoverFeedback3D> button, Buy buy, Show preview, Show restore, MoveName... name)
{
    if (!button)
        return;
    button->OnClick().AddListener(this, std::bind_front(buy, this, name...));
    button->OnHoverEnter().AddListener(this, std::bind_front(preview, this, name...));
    button->OnHoverExit().AddListener(this, std::bind_front(restore, this, name...));
}

// Puts every row back to its current value in the normal colour, which also ends a preview or the
// green flash of a purchase.
void BattleManager::RefreshShop()
{
    RestoreMaxHealthText();
    RestoreAttackText();
    RestoreExtraTurnChanceText();
    for (const MoveShopRow& row : moveRows)
        if (const AttackMove* move = FindMove(row.name, true))
            ShowValue(row.text, FighterLabels::Move(move->name, move->power));

    const bool canBuy = points >= 1;
    const bool chanceCapped = playerStats.extraTurnChance >= FighterStats::MaxExtraTurnChance;
    maxHealthButtonColor.Tint(canBuy, unavailableColor);
    attackButtonColor.Tint(canBuy, unavailableColor);
    // At the cap this button takes the unavailable colour even when there are points left.
    chanceButtonColor.Tint(canBuy && !chanceCapped, unavailableColor);
    for (const ShopButton& button : moveButtonColors)
        button.Tint(canBuy, unavailableColor);
    Log::Info("Points shop: {} points, can buy {}, chance at its cap {}", points, canBuy, chanceCapped);
}

bool BattleManager::BuyMaxHealth()
{
    if (!CheckPointToSpend())
        return false;
    // Also heals fully: a fighter at 40 of 100 goes to 110 of 110, even in the middle of a battle.
    playerStats.health = playerStats.maxHealth = RaisedStat(playerStats.maxHealth);
    RefreshBars();
    CompletePurchase(maxHealthText, FighterLabels::Health(playerStats.maxHealth));
    return true;
}

bool BattleManager::BuyAttack()
{
    if (!CheckPointToSpend())
        return false;
    playerStats.attack = RaisedStat(playerStats.attack);
    CompletePurchase(attackText, FighterLabels::Attack(playerStats.attack));
    return true;
}

bool BattleManager::BuyExtraTurnChance()
{
    if (!CheckPointToSpend())
        return false;
    playerStats.extraTurnChance = RaisedChance(playerStats.extraTurnChance);
    CompletePurchase(chanceText, FighterLabels::Chance(playerStats.extraTurnChance));
    return true;
}

bool BattleManager::BuyMovePower(const std::string& name)
{
    // The point is checked before the move is looked up. If either is lacking, the result is null
    // and nothing is spent.
    AttackMove* move = CheckPointToSpend() ? RequireMove(name, true) : nullptr;
    if (!move)
        return false;
    // A fixed step, not a share: power 1 becomes 1.2, so an attack of 10 hits for 12 instead of
    // 10.
    move->power += PowerGain;
    CompletePurchase(MoveRowText(name), FighterLabels::Move(name, move->power));
    return true;
}

bool BattleManager::CheckPointToSpend() const
{
    if (points < 1)
        Log::Warning("There is no point to spend: win a battle first");
    return points >= 1;
}

// Expects that a point was checked for and that the new stat is already in place, since
// SaveProgress stores both the stat and the reduced points.
void BattleManager::CompletePurchase(Ref<Text> row, const std::string& bought)
{
    --points;
    SaveProgress();
    Log::Info("Spent a point: {}", bought);
    RefreshShop();
    // Started after RefreshShop, which would otherwise paint the row in its normal colour at once.
    StartRoutine(TextPunchRoutine(row));
}

Routine BattleManager::TextPunchRoutine(Ref<Text> text)
{
    if (!text)
        co_return;
    text->color = Color::Green;
    // The green is undone by a full refresh, so no earlier colour has to be remembered.
    co_await WaitForSeconds{PunchDuration};
    RefreshShop();
}

void BattleManager::PreviewMaxHealth()
{
    ShowPreview(maxHealthText, FighterLabels::Health(RaisedStat(playerStats.maxHealth)));
}

void BattleManager::PreviewAttack()
{
    ShowPreview(attackText, FighterLabels::Attack(RaisedStat(playerStats.attack)));
}

void BattleManager::PreviewExtraTurnChance()
{
    ShowPreview(chanceText, FighterLabels::Chance(RaisedChance(playerStats.extraTurnChance)));
}

void BattleManager::PreviewMovePower(const std::string& name)
{
    if (const AttackMove* move = FindMove(name, true))
        ShowPreview(MoveRowText(name), FighterLabels::Move(name, move->power + PowerGain));
}

void BattleManager::RestoreMaxHealthText()
{
    ShowValue(maxHealthText, FighterLabels::Health(playerStats.maxHealth));
}

void BattleManager::RestoreAttackText()
{
    ShowValue(attackText, FighterLabels::Attack(playerStats.attack));
}

void BattleManager::RestoreExtraTurnChanceText()
{
    ShowValue(chanceText, FighterLabels::Chance(playerStats.extraTurnChance));
}

void BattleManager::RestoreMovePowerText(const std::string& name)
{
    if (const AttackMove* move = FindMove(name, true))
        ShowValue(MoveRowText(name), FighterLabels::Move(name, move->power));
}

Ref<Text> BattleManager::MoveRowText(const std::string& name) const
{
    // The first row with this name wins. An unknown name gives null, which Write skips.
    const auto row = std::ranges::find(moveRows, name, &MoveShopRow::name);
    return row == moveRows.end() ? nullptr : row->text;
}

void BattleManager::ShowValue(Ref<Text> row, std::string value) const
{
    Write(row, std::move(value), normalTextColor);
}

void BattleManager::ShowPreview(Ref<Text> row, std::string value) const
{
    // Without a point there is nothing to preview. The Restore methods have no such condition, so
    // a preview still disappears after the last point is spent.
    if (points >= 1)
        Write(row, std::move(value), previewTextColor);
}

}  // namespace cw
