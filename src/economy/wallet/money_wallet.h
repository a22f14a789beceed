#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class ProgressionRegistry;
class Text;

/// The player's money. Every change is stored at once. One to a scene.
class MoneyWallet : public Behaviour, public Singleton<MoneyWallet> {
public:
    /// Money owed for progress that an update wiped. It is paid once, when a wallet finds the marker preference.
    struct Bonus {
        std::string_view markerKey;
        std::string_view grantedKey;
        float amount;
    };
    static constexpr std::array<Bonus, 2> Bonuses{{
        {"wallet.bonus1.owed", "wallet.bonus1.granted", 200},
        {"wallet.bonus2.owed", "wallet.bonus2.granted", 500},
    }};
    static constexpr std::string_view MoneyKey = "wallet.money";

    Ref<Text> moneyText;                ///< Optional.
    std::string typedCode = "jackpot";  ///< Typing this, in lower case here, grants a bonus. Empty turns that off.
    float typedTimeout = 5;             ///< Seconds allowed between two of its letters.

    static void Describe(Schema<MoneyWallet>& schema);

    float Money() const { return money; }
    bool CanAfford(float amount) const { return amount <= money; }
    /// Stored at once, with the world as it is: see Save.
    void SetMoney(float value);
    void AddMoney(float amount) { SetMoney(money + amount); }
    /// Money that the yard makes by itself, such as an automatic sale: it is stored with the next autosave, together
    /// with the world that made it, so that a stream of small sums costs no write each.
    void AddEarnings(float amount);
    /// Changes nothing and answers false when there is too little.
    bool TrySpend(float amount);
    void AddCheatBonus();
    void ResetMoney();

    /// Stores the balance, and has it written with the world at the end of the frame, as one commit: what the
    /// player paid for and what they got for it are always on the disk together.
    void Save();
    void Load();
    void UpdateText();

private:
    float money = 0;
    Ref<ProgressionRegistry> progression;
    bool hintStepSent = false;
    std::string typedBuffer;
    float lastTypedTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void PayOwedBonuses();
    void CheckTypedCode();
    void TakeTypedCharacter(unsigned char character);
};

}  // namespace cw
