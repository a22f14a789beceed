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
using Crowd = std::vector<std::unique_ptr<Strangers>>;

/// What a guest is told when it is kept out.
constexpr std::array Refusals{"already has two players", "Could not reach the host", "asks for its join code",
                              "not the host's join code", "Refused"};

/// Joins by the code once, as a player would, and posts how that went and how long it took. It starts its game and
/// types the host's address before the code is out, so that the strangers are still calling when it gives the code,
/// however long a game takes to start on a busy machine.
void JoinPastStrangers(const Noticeboard& board)
{
    RunningGame game;
    SimulatedPlayer guest{game};
    ASSERT_TRUE(board.Await(game, "port"));
    game.Start(0);
    game.Step(2);
    OpenTwoPlayers(guest, board.Read("port"));
    board.Post("guest ready");
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    const auto setOff = std::chrono::steady_clock::now();
    JoinFromTheMenu(game, guest, board.Read("port"), board.Read("code"));
    game.Step(1);
    ASSERT_EQ(LobbyService::Get().CurrentRole(), LobbyService::Role::Joining);
    const auto refusal = [&] { return std::ranges::find_if(Refusals, [&](auto words) { return guest.Sees(words); }); };
    // Until the host lets it in, which is all that strangers can hold up; the yard that follows is the guest's own
    // work.
    std::optional<std::chrono::duration<float>> letIn;
    ASSERT_TRUE(AwaitPeer(game, [&] {
        if (!letIn && LobbyService::Get().CurrentRole() == LobbyService::Role::Guest)
            letIn = std::chrono::steady_clock::now() - setOff;
        return SceneManager::ActiveSceneIndex() == YardPlayer::Scene ||
               (LobbyService::Get().CurrentRole() == LobbyService::Role::Alone && refusal() != Refusals.end());
    }));
    const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - setOff;
    board.Post("outcome", SceneManager::ActiveSceneIndex() == YardPlayer::Scene && letIn
                              ? Format("joined, let in after {:.1f} s and in the yard after {:.1f} s", letIn->count(),
                                       waited.count())
                              : Format("told \"{}\" after {:.1f} s", *refusal(), waited.count()));
    std::ignore = board.Await(game, "seen");
}

int Calls(const Crowd& crowd)
{
    return std::transform_reduce(crowd.begin(), crowd.end(), 0, std::plus{},
                                 [](const auto& strangers) { return strangers->CallsMade(); });
}

Crowd Gather(Way way, int firstMachine, int machines, int connections, int calls)
{
    Crowd crowd;
    for (int machine = firstMachine; machine < firstMachine + machines; ++machine)
        crowd.push_back(std::make_unique<Strangers>(way, Format("127.0.0.{}", machine), LobbyService::Get().Port(),
                                                    connections, calls));
    return crowd;
}

/// Hosts the yard while the crowds call, until the strangers are ready; then lets the guest set off and waits for
/// its outcome, with the host's view of it.
class GuestAmongStrangers {
public:
    Noticeboard board;
    ChildProcess guest;
    YardPlayer host;
    bool toldOfGuest = false;

    explicit GuestAmongStrangers(RunningGame& game)
        : board{game.options.dataFolder}, guest([this] { JoinPastStrangers(board); }), host{game}, game(game)
    {
        HostTheYard(game, host);
        // The strangers come once the guest has started its game.
        board.Post("port", std::to_string(LobbyService::Get().Port()));
        EXPECT_TRUE(board.Await(game, "guest ready"));
    }

    /// Sends the guest off once `ready` holds, and returns what it posted.
    std::string Outcome(const std::function<void()>& pester, const std::function<bool()>& ready)
    {
        EXPECT_TRUE(AwaitPeer(game, [&] {
            pester();
            return ready();
        }));
        PostTheWayIn(board);
        EXPECT_TRUE(AwaitPeer(game, [&] {
            pester();
            toldOfGuest |= host.Sees("A guest has arrived");
            return !board.Read("outcome").empty() || guest.HasEnded();
        }));
        return board.Read("outcome");
    }

    void Finish()
    {
        board.Post("seen");
        EXPECT_TRUE(AwaitPeer(game, [&] { return guest.HasEnded(); }));
        EXPECT_TRUE(guest.Succeeded());
    }

private:
    RunningGame& game;
};

/// How long the guest waited to be let in.
float SecondsTaken(const std::string& outcome)
{
    return std::stof(outcome.substr(outcome.find("after ") + 6));
}

TEST_F(Playthrough, LobbyStrangersCannotKeepTheGuestOut)
{
    GuestAmongStrangers visit{game};
    const std::uint16_t port = LobbyService::Get().Port();
    Crowd guessers = Gather(Way::WrongCodes, 2, 3, 1, 3000);
    // Eight machines that each hold one place and say nothing, calling again when sent away. They are in before the
    // guessers start, so that the guessers can only be heard while the holders wait.
    Crowd holders = Gather(Way::Silent, 5, 8, 1, 40);
    bool holdersAreIn = false;
    // Half-open calls from addresses of their own, a hundred a second: in all more than the host has places, though
    // fewer at a time than it holds for as long as it waits for an answer.
    Strangers forged(Way::Forged, "127.2.0.0", port, 1, 20'000);
    auto lastForged = std::chrono::steady_clock::now();
    const auto pester = [&] {
        for (const auto& strangers : holders)
            strangers->Poll();
        holdersAreIn |= std::ranges::all_of(holders, [](const auto& strangers) { return strangers->Held() == 1; });
        for (const auto& strangers : guessers)
            if (holdersAreIn)
                strangers->Poll();
        if (std::chrono::steady_clock::now() - lastForged >= std::chrono::milliseconds(10)) {
            lastForged = std::chrono::steady_clock::now();
            forged.Poll();
        }
    };
    const auto hasBeenTurnedAway = [](const auto& strangers) {
        return strangers->Refused(PeerLink::EndReason::WrongCode) >= 20;
    };

    // Before the guest sets off, more wrong codes have been tried than a host once bore.
    const std::string outcome = visit.Outcome(
        pester, [&] { return std::ranges::all_of(guessers, hasBeenTurnedAway) && forged.CallsMade() >= 530; });
    EXPECT_THAT(outcome, testing::StartsWith("joined")) << outcome;
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
    EXPECT_TRUE(visit.toldOfGuest);
    EXPECT_LT(Calls(guessers), 3 * 3000) << "The guessers had stopped before the guest came in";
    EXPECT_LT(forged.CallsMade(), 20'000) << "The half-open calls had stopped before the guest came in";
    std::cout << Format("The guest {}, past {} calls with wrong codes, {} silent ones and {} half-open ones\n", outcome,
                        Calls(guessers), Calls(holders), forged.CallsMade());
    for (const auto& group : {&guessers, &holders})
        for (const auto& strangers : *group)
            EXPECT_EQ(strangers->Heard(), 0);
    visit.Finish();
}

TEST_F(Playthrough, LobbyWrongCodeCrowdCannotHoldUpTheGuest)
{
    GuestAmongStrangers visit{game};
    // Sixty-four machines, each holding four places and calling again with a new wrong code whenever it is sent away:
    // at the pace at which the host weighs codes, for longer than the guest may take.
    Crowd crowd = Gather(Way::WrongCodes, 2, 64, 4, 100);
    const auto pester = [&] {
        for (const auto& strangers : crowd)
            strangers->Poll();
    };
    // Every place is taken, and the first strangers have been sent away and call again.
    const std::string outcome = visit.Outcome(pester, [&] {
        const auto refused = [](const auto& strangers) { return strangers->Refused(PeerLink::EndReason::WrongCode); };
        return std::ranges::all_of(crowd, [](const auto& strangers) { return strangers->CallsMade() >= 4; }) &&
               std::transform_reduce(crowd.begin(), crowd.end(), 0, std::plus{}, refused) >= 10;
    });
    ASSERT_THAT(outcome, testing::StartsWith("joined")) << outcome;
    EXPECT_LT(SecondsTaken(outcome), 5) << outcome;
    EXPECT_LT(Calls(crowd), 64 * 100) << "The crowd had stopped before the guest came in";
    std::cout << Format("The guest {}, past {} calls with wrong codes\n", outcome, Calls(crowd));
    for (const auto& strangers : crowd)
        EXPECT_EQ(strangers->Heard(), 0);
    visit.Finish();
}

}  // namespace
}  // namespace cw
