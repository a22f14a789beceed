/*
 * Follows a balance through spending, restarts, damaged files, bonuses and a typed word. Restart
 * puts a new wallet into a new scene over the same stored preferences, so what it holds afterwards
 * comes from storage. The last test adds the registry, whose hint the wallet completes.
 */
#include "economy/wallet/money_wallet.h"

#include "economy/progression/progression_registry.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "support/faulty_file_system.h"
#include "support/game_test.h"

namespace cw {
namespace {

class Wallet : public GameTest {
protected:
    Ref<MoneyWallet> wallet;

    void SetUp() override { Restart(); }

    void Restart()
    {
        game.Restart();
        wallet = game.Add<MoneyWallet>(
            "- {name: Wallet, components: {Text: {}, MoneyWallet: {moneyText: ., typedCode: coin5}}}");
        game.Step();
    }
};

TEST_F(Wallet, SpendsNoMoreThanItHoldsAndStoresEveryChangeAtOnce)
{
    // The text drops the fraction and shows 12, while spending works on the full 12.75: 13 is
    // refused and 2.75 leaves 10. Adding NAN must change nothing, or the stored value would no
    // longer equal 10.
    wallet->AddMoney(12.75f);
    EXPECT_EQ(wallet->GetComponent<Text>()->text, "12");
    EXPECT_FALSE(wallet->TrySpend(13));
    EXPECT_TRUE(wallet->TrySpend(2.75f));
    wallet->AddMoney(NAN);
    EXPECT_EQ(PlayerPrefs::GetFloat(MoneyWallet::MoneyKey), 10);

    // A duplicate that has not yet gone must not store its empty balance on the way out.
    game.Add("- {name: Second, components: {MoneyWallet: {}}}");
    Restart();
    EXPECT_TRUE(wallet->TrySpend(10));
    EXPECT_EQ(wallet->Money(), 0);
}

TEST_F(Wallet, TakesABalanceBelowNothingOrAFractionInAFileWithoutADigestForDamage)
{
    const std::filesystem::path folder = game.options.dataFolder;
    for (const char* balance : {"-5", "12.5", "-0.25"}) {
        SCOPED_TRACE(balance);
        // Quitting comes first, as a game that stores its preferences on the way out could
        // overwrite the files written here.
        game.Quit();
        // As the versions before digests wrote them.
        WriteFile(folder / "preferences.json", Format(R"({{"wallet.money": {}, "volume": 0.5}})", balance));
        WriteFile(folder / "preferences.backup.json", R"({"wallet.money": 40.0, "volume": 0.5})");
        Restart();
        EXPECT_EQ(wallet->Money(), 40);
        EXPECT_THAT(std::exchange(game.warnings, {}), testing::Contains(testing::HasSubstr("cannot be a balance")));
    }
    // A file with a digest is trusted with what it says, and a whole balance in any file too.
    wallet->SetMoney(7.5f);
    game.Step();
    Restart();
    EXPECT_EQ(wallet->Money(), 7.5f);
    game.Quit();
    WriteFile(folder / "preferences.json", R"({"wallet.money": 30.0})");
    Restart();
    EXPECT_EQ(wallet->Money(), 30);
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST_F(Wallet, OwedBonusesArePaidOnceAndStoredWithTheirMarkers)
{
    wallet->SetMoney(1000);
    // A marker of 1 means that the bonus is owed. The first restart pays them all, 700 together,
    // and the second pays none.
    for (const MoneyWallet::Bonus& bonus : MoneyWallet::Bonuses)
        PlayerPrefs::SetInt(bonus.markerKey, 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat(MoneyWallet::MoneyKey), 1700);
    Restart();
    EXPECT_EQ(wallet->Money(), 1700);
}

TEST_F(Wallet, OnlyTheWordTypedCleanlyAndInTimePays)
{
    // Case does not matter, and a stray x in front does no harm. In ccoin5 the second c breaks the
    // word and is not taken as a new beginning, so the rest has nothing to continue.
    const std::pair<const char*, float> cases[] = {{"CoIn5", 500}, {"xcoin5coin5", 1000}, {"co in5", 0}, {"ccoin5", 0}};
    for (const auto& [typed, paid] : cases) {
        wallet->ResetMoney();
        player.Type(typed);
        EXPECT_EQ(wallet->Money(), paid) << typed;
    }
    player.Type("coi");
    // The pause is long enough to drop the half-typed word.
    game.Run(5.1f);
    player.Type("n5");
    wallet->typedCode = "";
    player.Type("coin5");
    EXPECT_EQ(wallet->Money(), 0);
}

TEST_F(Wallet, ReachingThirtyCompletesTheSavingUpHintOncePerSceneLoad)
{
    DestroyImmediate(wallet->gameObject);
    game.Add("- {name: Guide, components: {MoneyWallet: {}, ProgressionRegistry: {steps: [{}, {}, {}, {}, {}, {}, {}, "
             "{}]}}}");
    const auto hints = ProgressionRegistry::Instance();
    hints->JumpTo(6);
    for (const auto& [balance, step] : {std::pair{29.9f, 6}, {30, 7}}) {
        MoneyWallet::Instance()->SetMoney(balance);
        game.Step();
        EXPECT_EQ(hints->CurrentIndex(), step);
    }
    // The balance is still 30, but the hint was already completed in this scene, so step 6 stays
    // current.
    hints->JumpTo(6);
    game.Step();
    EXPECT_EQ(hints->CurrentIndex(), 6);
}

}  // namespace
}  // namespace cw
