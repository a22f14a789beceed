#include "platform/online/lobby_service.h"
#include "platform/online/strangers.h"
#include "platform/scene/scene_manager.h"
#include "playthroughs/lobby_players.h"
#include "playthroughs/yard.h"
#include "support/child_process.h"

#include <chrono>
#include <numeric>

namespace cw {
namespace {

using Way = Strangers::Way;

/// What a guest is told when it is kept out.
constexpr std::array Refusals{"too many wrong codes", "already has two players", "Could not reach the host",
                              "join code", "Refused"};

/// Joins by the code as a player would, trying again twice when turned away, and posts how that went.
void JoinPastStrangers(const Noticeboard& board)
{
    RunningGame game;
    SimulatedPlayer guest{game};
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    const auto setOff = std::chrono::steady_clock::now();
    std::string outcome;
    for (int attempt = 1; attempt <= 3 && !outcome.starts_with("joined"); ++attempt) {
        JoinFromTheMenu(game, guest, board.Read("port"), board.Read("code"));
        const auto refusal = [&] {
            return std::ranges::find_if(Refusals, [&](auto words) { return guest.Sees(words); });
        };
        ASSERT_TRUE(AwaitPeer(game, [&] {
            return SceneManager::ActiveSceneIndex() == YardPlayer::Scene ||
                   (LobbyService::Get().CurrentRole() == LobbyService::Role::Alone && refusal() != Refusals.end());
        }));
        const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - setOff;
        outcome = SceneManager::ActiveSceneIndex() == YardPlayer::Scene
                      ? Format("joined at try {} after {:.1f} s", attempt, waited.count())
                      : outcome + Format("told \"{}\" at try {} after {:.1f} s; ", *refusal(), attempt, waited.count());
        game.Step(2);
    }
    board.Post("outcome", outcome);
    std::ignore = board.Await(game, "seen");
}

TEST_F(Playthrough, LobbyStrangersCannotKeepTheGuestOut)
{
    const Noticeboard board{game.options.dataFolder};
    ChildProcess guest([&] { JoinPastStrangers(board); });

    YardPlayer host{game};
    HostTheYard(game, host);
    const std::uint16_t port = LobbyService::Get().Port();
    std::vector<std::unique_ptr<Strangers>> guessers, holders, halfOpeners;
    for (int i = 2; i <= 4; ++i)
        guessers.push_back(std::make_unique<Strangers>(Way::WrongCodes, Format("127.0.0.{}", i), port, 1, 150));
    for (int i = 5; i <= 6; ++i)
        holders.push_back(std::make_unique<Strangers>(Way::Silent, Format("127.0.0.{}", i), port, 4, 16));
    for (int i = 7; i <= 16; ++i)
        halfOpeners.push_back(std::make_unique<Strangers>(Way::HalfOpen, Format("127.0.0.{}", i), port, 4, 60));
    const auto pester = [&] {
        for (const auto& group : {&guessers, &holders})
            for (const auto& strangers : *group)
                strangers->Poll();
        // Half-open calls are spread over the guest's way in.
        if (Time::FrameCount() % 8 == 0)
            for (const auto& strangers : halfOpeners)
                strangers->Poll();
    };
    const auto hasBeenTurnedAway = [](const auto& strangers) {
        return strangers->CallsMade() > 2 && strangers->Held() == 0;
    };

    // Before the guest sets off, more wrong codes have been tried than the host used to bear.
    ASSERT_TRUE(AwaitPeer(game, [&] {
        pester();
        return std::ranges::all_of(guessers, hasBeenTurnedAway) && holders.front()->CallsMade() >= 4;
    }));
    PostTheWayIn(board);
    bool toldOfGuest = false;
    ASSERT_TRUE(AwaitPeer(game, [&] {
        pester();
        toldOfGuest |= host.Sees("A guest has arrived");
        return !board.Read("outcome").empty() || guest.HasEnded();
    }));
    const std::string outcome = board.Read("outcome");
    EXPECT_THAT(outcome, testing::StartsWith("joined")) << outcome;
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
    EXPECT_TRUE(toldOfGuest);
    const auto calls = [](const auto& group) {
        return std::transform_reduce(group.begin(), group.end(), 0, std::plus{},
                                     [](const auto& strangers) { return strangers->CallsMade(); });
    };
    std::cout << Format("The guest {}, past {} calls with wrong codes, {} silent ones and {} half-open ones\n", outcome,
                        calls(guessers), calls(holders), calls(halfOpeners));
    for (const auto& group : {&guessers, &holders})
        for (const auto& strangers : *group)
            EXPECT_EQ(strangers->Heard(), 0);
    board.Post("seen");
    EXPECT_TRUE(AwaitPeer(game, [&] { return guest.HasEnded(); }));
    EXPECT_TRUE(guest.Succeeded());
}

}  // namespace
}  // namespace cw
