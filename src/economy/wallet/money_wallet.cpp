/*
 * Keeps the player's balance in memory, on a label and in PlayerPrefs. Awake loads it and pays any
 * bonus still owed, and Start finds the progression registry and fills the label. SetMoney saves
 * at once, while AddEarnings only sets the stored value and leaves the saving to a later Save,
 * such as the one on pause or quit. Each frame, Update looks for a typed word that pays a bonus
 * and for the balance that completes a hint step.
 */
#include "economy/wallet/money_wallet.h"

#include "economy/progression/progression_registry.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

#include <cctype>
#include <cmath>

namespace cw {
namespace {

constexpr float CheatBonus = 500;

/// The hint that asks the player to save up, and how much it asks for.
constexpr int SavingUpStep = 6;
constexpr float SavingUpGoal = 30;

}  // namespace

void MoneyWallet::Describe(Schema<MoneyWallet>& schema)
{
    schema.ExecutionOrder(-100);
    schema.Field("moneyText", &MoneyWallet::moneyText);
    schema.Field("typedCode", &MoneyWallet::typedCode);
    schema.Field("typedTimeout", &MoneyWallet::typedTimeout);
    schema.Action("SetMoney", &MoneyWallet::SetMoney);
    schema.Action("AddMoney", &MoneyWallet::AddMoney);
    schema.Action("AddEarnings", &MoneyWallet::AddEarnings);
    schema.Action("TrySpend", &MoneyWallet::TrySpend);
    schema.Action("AddCheatBonus", &MoneyWallet::AddCheatBonus);
    schema.Action("ResetMoney", &MoneyWallet::ResetMoney);
    schema.Action("Save", &MoneyWallet::Save);
    schema.Action("UpdateText", &MoneyWallet::UpdateText);
}

void MoneyWallet::Awake()
{
    if (!ClaimInstanceOrDestroy())
        return;
    // Load replaces the balance, so a bonus paid before it would be lost.
    Load();
    PayOwedBonuses();
}

void MoneyWallet::Start()
{
    progression = FindObjectOfType<ProgressionRegistry>();
    UpdateText();
}

void MoneyWallet::Update()
{
    CheckTypedCode();
    // The exchange runs only once the balance reaches the goal, and it marks the hint as sent, so
    // later frames do not complete the step again.
    if (money >= SavingUpGoal && !std::exchange(hintStepSent, true) && progression)
        progression->CompleteStep(SavingUpStep);
}

void MoneyWallet::OnApplicationPause(bool paused)
{
    // A mobile system may end a paused app without a quit call, so a pause has to store the
    // balance too.
    if (paused)
        OnApplicationQuit();
}

void MoneyWallet::OnApplicationQuit()
{
    // A duplicate that is still waiting to be destroyed has never read the balance.
    if (Instance() == this)
        Save();
}

void MoneyWallet::SetMoney(float value)
{
    // A NaN or an infinity would persist through later additions and be stored as the balance.
    if (!std::isfinite(value)) {
        Log::Warning("The balance cannot become {}.", value);
        return;
    }
    money = value;
    Save();
    UpdateText();
}

void MoneyWallet::AddEarnings(float amount)
{
    const float value = money + amount;
    // The sum is tested, not the amount, because two finite floats can also overflow to infinity.
    if (!std::isfinite(value)) {
        Log::Warning("The balance cannot become {}.", value);
        return;
    }
    money = value;
    PlayerPrefs::SetFloat(MoneyKey, money);
    UpdateText();
}

bool MoneyWallet::TrySpend(float amount)
{
    // A refusal leaves the balance as it was, so callers should hand over goods only on true.
    if (!CanAfford(amount))
        return false;
    AddMoney(-amount);
    return true;
}

void MoneyWallet::AddCheatBonus()
{
    AddMoney(CheatBonus);
    Log::Info("The secret word paid {}.", CheatBonus);
}

void MoneyWallet::ResetMoney()
{
    // Only the balance goes. The marks of granted bonuses stay, so a reset does not pay them
    // again.
    PlayerPrefs::DeleteKey(MoneyKey);
    PlayerPrefs::Save();
    money = 0;
    UpdateText();
    Log::Info("The balance was reset.");
}

void MoneyWallet::Save()
{
    PlayerPrefs::SetFloat(MoneyKey, money);
    PlayerPrefs::Save();
    Log::Info("Balance stored: {}", money);
}

void MoneyWallet::Load()
{
    money = PlayerPrefs::GetFloat(MoneyKey);
    // No balance is below nothing or a fraction. Only that can show a damaged value in a file without a digest.
    const auto sound = [](float balance) { return balance >= 0 && std::floor(balance) == balance; };
    // -3 and 12.5 fail the test, and so does NaN, for which every such comparison is false.
    // Verified preferences are taken as they are. The replacement works on the stored value, hence
    // the second read.
    if (!sound(money) && !PlayerPrefs::AreVerified()) {
        PlayerPrefs::ReplaceDamagedFloat(MoneyKey, "cannot be a balance", sound);
        money = PlayerPrefs::GetFloat(MoneyKey);
    }
    Log::Info("Balance loaded: {}", money);
}

void MoneyWallet::UpdateText()
{
    // Rounded down, so that the label never promises what the shop would refuse.
    if (moneyText)
        moneyText->SetText(Format("{:.0f}", std::floor(money)));
}

void MoneyWallet::PayOwedBonuses()
{
    for (const Bonus& bonus : Bonuses) {
        // A bonus is owed when its marker exists but its grant does not. The grant and the new
        // balance go out in the same Save, so a later start finds both and does not pay twice.
        if (PlayerPrefs::HasKey(bonus.markerKey) && !PlayerPrefs::HasKey(bonus.grantedKey)) {
            PlayerPrefs::SetString(bonus.grantedKey, "yes");
            money += bonus.amount;
            Save();
        }
    }
}

void MoneyWallet::CheckTypedCode()
{
    // Runs before the input is read, so a key pressed after the timeout starts a new word.
    if (Time::Now() - lastTypedTime > typedTimeout)
        typedBuffer.clear();
    if (typedCode.empty() || !Input::AnyKeyDown())
        return;
    // One frame can deliver several characters. The cast matters because std::isalnum is undefined
    // for negative values.
    for (const char character : Input::InputString())
        TakeTypedCharacter(static_cast<unsigned char>(character));
}

void MoneyWallet::TakeTypedCharacter(unsigned char character)
{
    if (!std::isalnum(character)) {
        typedBuffer.clear();
        return;
    }
    // Only the input is lowered, so typedCode can match only if it consists of lower-case letters
    // and digits.
    typedBuffer += static_cast<char>(std::tolower(character));
    lastTypedTime = Time::Now();
    if (typedBuffer == typedCode)
        AddCheatBonus();
    // The buffer is kept only while it can still grow into the code. For a code of "coin", "co"
    // stays but "coc" is cleared whole, so its last c does not begin a new attempt.
    if (typedBuffer == typedCode || !typedCode.starts_with(typedBuffer))
        typedBuffer.clear();
}

}  // namespace cw
