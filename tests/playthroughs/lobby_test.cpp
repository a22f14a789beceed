/*
 * Playthroughs of the two-player lobby, with the host run in the test's own process and guests in
 * child processes that join over the local machine. The sides share no memory: they pass the port,
 * the join code and their progress through a Noticeboard in the host's data folder, and the order
 * of those posts sets the order of the test. A child checks what it sees by itself, and the test
 * learns of it from a post or from how the child ended. The later tests need no such child, or
 * have one that is refused, and look at menu texts, layout and error messages.
 */
#include "core/lobby/arrival_spot.h"
#include "core/lobby/remote_player_avatar.h"
#include "economy/income/slot_income_generator.h"
#include "platform/online/join_code.h"
#include "platform/online/lobby_service.h"
#include "platform/rendering/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_node.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"
#include "playthroughs/lobby_players.h"
#include "playthroughs/yard.h"
#include "support/child_process.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

// The two spots are about 8 apart (4 across and 7 along), and HostSpot is about 14 from HostSpawn.
// A figure within 1 of a spot must therefore have walked there, and cannot be mistaken for one at
// another spot.
constexpr Vector3 HostSpot{-2, 0, -13}, GuestSpot{2, 0, -20};
/// Where both players start in the yard.
constexpr Vector3 HostSpawn{0, 0.05f, -27};

// Looks at the avatar in the calling process: in a guest that is the host's figure, in the host it
// is the guest's. The avatar is used without a check, so wait for the yard's scene before calling
// this.
bool SeesOtherPlayerAt(Vector3 spot)
{
    return Vector3::Distance(FindObjectOfType<RemotePlayerAvatar>()->body->Position(), spot) < 1;
}

// Counts the wheels in the caller's own scene, so a guest's count shows which of the host's
// objects have reached it.
std::size_t Wheels()
{
    return FindObjectsOfType<SlotIncomeGenerator>().size();
}

// The first guest's part, run in a child process with the game that the test has already played
// and quit. It ends with a wait, so a child that has ended before it is killed is one that failed.
void Visit(RunningGame& game, const Noticeboard& board)
{
    YardPlayer guest{game};
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    JoinFromTheMenu(game, guest, board.Read("port"), board.Read("code"));
    // One wheel stands before the way in is posted, so it has to come with the join. The second is
    // placed after the host has seen this guest walk to GuestSpot, so it has to come as a change
    // to a running yard.
    ASSERT_TRUE(AwaitPeer(game, [] { return SceneManager::ActiveSceneIndex() == YardPlayer::Scene && Wheels() == 1; }));
    guest.GoTo(GuestSpot);
    ASSERT_TRUE(AwaitPeer(game, [] { return Wheels() == 2 && SeesOtherPlayerAt(HostSpot); }));
    // The same 7 that the test starts guestGame with.
    ASSERT_EQ(YardPlayer::Money(), 7);
    ASSERT_THAT(game.errors, testing::IsEmpty());
    // Lets the third player try. Posted any earlier, the lobby might not yet be full when it
    // knocks.
    board.Post("guest saw it all");
    // No code here posts "never": the wait keeps the guest connected until the test kills it, and
    // its result does not matter.
    std::ignore = board.Await(game, "never");
}

// The third player's part, which ends by itself. It knocks after the guest's post, when host and
// guest fill both places, and then goes on to its own level from the same menu.
void BeTurnedAway(const Noticeboard& board)
{
    RunningGame game;
    SimulatedPlayer third{game};
    ASSERT_TRUE(board.Await(game, "guest saw it all"));
    JoinFromTheMenu(game, third, board.Read("port"), board.Read("code"));
    ASSERT_TRUE(AwaitPeer(game, [&] { return third.Sees("already has two players"); }));
    third.Click("Continue");
    game.Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

TEST_F(Playthrough, LobbyShowsAGuestTheHostsYardAndLeavesItsOwnAlone)
{
    RunningGame guestGame;
    YardPlayer{guestGame}.Start({.money = 7});
    // Long enough for an autosave, so that the save at quitting leaves two files: the newest and
    // its backup.
    guestGame.Run(11);
    // The autosave on the disk before the save at quitting, which would otherwise supersede it on a busy machine and
    // leave no backup to compare.
    Storage::Get().Flush();
    guestGame.Quit();
    // Kept for the comparison at the end. The backup must not be empty, or that comparison would
    // prove nothing about it.
    const auto guestSave = OwnSaveFiles(guestGame);
    ASSERT_FALSE(guestSave.second.empty());

    const Noticeboard board{game.options.dataFolder};
    // Both children may start before there is a host, because each first waits for something on
    // the board.
    ChildProcess guest([&] { Visit(guestGame, board); });
    ChildProcess third([&] { BeTurnedAway(board); });

    YardPlayer host{game};
    HostTheYard(game, host, {.owned = {"wheel", "wheel"}});
    host.Place("wheel", {-4, 0, -8});
    PostTheWayIn(board);
    // Asking whether the guest has ended stops the wait as soon as the child fails, instead of
    // running on to the time limit. The other waits on a child do the same.
    ASSERT_TRUE(AwaitPeer(game, [&] { return SeesOtherPlayerAt(GuestSpot) || guest.HasEnded(); }));
    // Placed after the guest is in, as it waits for a count that goes from 1 to 2.
    host.Place("wheel", {4, 0, -8});
    host.GoTo(HostSpot);
    ASSERT_TRUE(AwaitPeer(game, [&] { return third.HasEnded() || guest.HasEnded(); }));
    EXPECT_TRUE(third.Succeeded());

    // A killed guest sends no farewell, so the host has to notice the silence, park the avatar and
    // tell its player.
    guest.Kill();
    ASSERT_TRUE(AwaitPeer(game, [] { return SeesOtherPlayerAt(RemotePlayerAvatar::ParkingPosition); }));
    EXPECT_TRUE(host.Sees("Your guest has left"));
    EXPECT_EQ(Wheels(), 2u);
    // The files on the disk are compared, so a write by the child process would show here too,
    // although it played in the host's yard.
    EXPECT_EQ(OwnSaveFiles(guestGame), guestSave);
}

/// The host's figure as the guest sees it, and the guest's own pose, once it has arrived.
void ArriveBesideTheHost(const Noticeboard& board)
{
    RunningGame game;
    SimulatedPlayer guest{game};
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    // Started with graphics for the sake of the screenshot below.
    game.StartWithGraphics(0);
    game.Step(2);
    OpenTwoPlayers(guest, board.Read("port"));
    JoinFromTheMenu(game, guest, board.Read("port"), board.Read("code"));
    const auto host = [] { return FindObjectOfType<RemotePlayerAvatar>()->body->Position(); };
    // The scene is tested first because host() uses the avatar unchecked, and && keeps it from
    // running while the menu is still open.
    ASSERT_TRUE(AwaitPeer(game, [&] {
        return SceneManager::ActiveSceneIndex() == YardPlayer::Scene && Vector3::Distance(host(), HostSpawn) < 0.1f;
    }));
    // Gives the guest time to come to rest before its pose is measured.
    game.Run(1);
    const Ref<CapsuleCharacterMotor> own = PlayerCharacterController::Instance()->CapsuleMotor;
    const Vector3 toHost = host() - own->SimPosition();
    // Distance is measured along the ground and height on its own below, so that an error in one
    // cannot hide in the other.
    EXPECT_NEAR(Vector3::ProjectOnPlane(toHost, Vector3::Up).Magnitude(), ArrivalSpot::Distance, 0.1f);
    EXPECT_LT(std::abs(toHost.y), 0.1f);
    const Vector3 view = Camera::Main()->transform->Forward();
    EXPECT_LT(Vector3::Angle(Vector3::ProjectOnPlane(view, Vector3::Up), toHost), 5.0f);
    EXPECT_TRUE(own->GroundContact().StableGround);
    // Room for the colliders found. A count of 0 means that the capsule stands inside nothing
    // solid.
    std::array<Ref<Collider>, 4> overlaps;
    EXPECT_EQ(own->CollectSolidOverlaps(own->SimPosition(), own->SimRotation(), overlaps), 0);
    ASSERT_TRUE(game.Screenshot().SavePng(board.folder / "guest_arrives.png"));
    const Vector3 at = own->SimPosition();
    // Posted after the checks, as it is the host's sign to begin its own. The guest then stays
    // connected, so that its figure is still there to be measured.
    board.Post("arrived", Format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
    std::ignore = board.Await(game, "never");
}

TEST_F(Playthrough, LobbyGuestArrivesAFewStepsInFrontOfTheHostFacingIt)
{
    const Noticeboard board{game.options.dataFolder};
    ChildProcess guest([&] { ArriveBesideTheHost(board); });

    YardPlayer host{game};
    HostTheYard(game, host);
    PostTheWayIn(board);
    ASSERT_TRUE(AwaitPeer(game, [&] { return !board.Read("arrived").empty() || guest.HasEnded(); }));
    // A guest that arrived is still waiting on the board, so one that has ended has failed.
    EXPECT_FALSE(guest.HasEnded());
    // The host sees the guest where it arrived, and not inside itself.
    ASSERT_TRUE(AwaitPeer(game, [&] {
        return Vector3::Distance(FindObjectOfType<RemotePlayerAvatar>()->body->Position(), HostSpawn) > 2;
    }));
    const Vector3 toGuest = FindObjectOfType<RemotePlayerAvatar>()->body->Position() - HostSpawn;
    EXPECT_NEAR(toGuest.Magnitude(), ArrivalSpot::Distance, 0.2f);
    // In the host's view, in front of it.
    const Vector3 view = Camera::Main()->transform->Forward();
    EXPECT_LT(Vector3::Angle(Vector3::ProjectOnPlane(view, Vector3::Up), Vector3::ProjectOnPlane(toGuest, Vector3::Up)),
              30.0f);
}

/// Joins once through the menu, when the board says, and never touches the game again.
void JoinAndStay(const Noticeboard& board, const char* when, const char* arrived)
{
    RunningGame game;
    SimulatedPlayer guest{game};
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    game.Start(0);
    game.Step(2);
    OpenTwoPlayers(guest, board.Read("port"));
    // The menu is already open with the port filled in before this wait. Once "dropped" is posted
    // just the join is left to do, which must fall within the few seconds that the host holds the
    // lost guest's place.
    ASSERT_TRUE(board.Await(game, when));
    JoinFromTheMenu(game, guest, board.Read("port"), board.Read("code"));
    // Collected over all the rounds of the wait, because the message may be gone by the time the
    // yard has loaded.
    bool toldTheTruth = false;
    ASSERT_TRUE(AwaitPeer(game, [&] {
        toldTheTruth |= guest.Sees("you get in by yourself");
        // Ends on either outcome. Falling back to Alone means the join failed, and the assertion
        // below then reports it at once.
        return SceneManager::ActiveSceneIndex() == YardPlayer::Scene ||
               LobbyService::Get().CurrentRole() == LobbyService::Role::Alone;
    }));
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);
    // The two wordings tell the test which way the guest came in: the one that comes back must
    // have been told to wait.
    board.Post(arrived, toldTheTruth ? "told it would get in" : "came straight in");
    std::ignore = board.Await(game, "never");
}

TEST_F(Playthrough, LobbyGuestComesBackAfterADropAndGetsInByItself)
{
    const Noticeboard board{game.options.dataFolder};
    ChildProcess first([&] { JoinAndStay(board, "way in", "first in"); });
    // Started along with the first, so that it is ready at the menu when the first is killed.
    ChildProcess again([&] { JoinAndStay(board, "dropped", "in again"); });

    YardPlayer host{game};
    HostTheYard(game, host);
    PostTheWayIn(board);
    ASSERT_TRUE(AwaitPeer(game, [&] { return !board.Read("first in").empty() || first.HasEnded(); }));
    // The host counts as a member: 2 is the host and one guest.
    ASSERT_EQ(LobbyService::Get().MemberCount(), 2);
    // Gone without a word, and back at once: the host still holds its place for a few seconds.
    first.Kill();
    board.Post("dropped");
    bool toldOfGuest = false;
    ASSERT_TRUE(AwaitPeer(game, [&] {
        toldOfGuest |= LobbyService::Get().MemberCount() == 2 && host.Sees("A guest has arrived");
        return !board.Read("in again").empty() || again.HasEnded();
    }));
    EXPECT_EQ(board.Read("in again"), "told it would get in");
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
    EXPECT_TRUE(toldOfGuest);
}

TEST_F(Playthrough, LobbyFromTheCommandLineShowsOnTheMenuHowItGoes)
{
    // Port 0 asks the system for a free one, so the test cannot collide with a port in use.
    game.options.hostPort = 0;
    game.Start(0);
    game.Step(2);
    EXPECT_TRUE(player.Sees(JoinCode::Grouped(LobbyService::Get().Code())));
    game.Quit();

    // A bare link plays the host. It welcomes the caller but sends no yard, which holds the game
    // at the waiting message, and it does not compare the join code.
    const auto host = PeerLink::Listen(0, LobbyPacket::ProtocolVersion, 2000);
    // The same options serve both starts, so the request to host is taken back before the one to
    // join is made.
    game.options.hostPort.reset();
    game.options.joinAddress = NetAddress{"127.0.0.1", host->Port()};
    game.options.joinCode = "7KQ2MXH4PB";
    game.Start(0);
    EXPECT_TRUE(AwaitPeer(game, [&] {
        // Empties the queue in every round of the wait. The caller is admitted before the welcome
        // is sent, since there is no one to send it to until then.
        while (const auto event = host->Poll())
            if (event->kind == PeerLink::Event::Kind::Called) {
                host->Admit(event->caller);
                host->Send(LobbyPacket{LobbyPacket::Kind::Welcome}.Encode());
            }
        return player.Sees("Connected. Waiting for the host to start playing.");
    }));
}

/// Where a widget of a screen's canvas is, in pixels.
Rect OnScreen(std::string_view widget)
{
    // The widget has to exist and be shown, because the result of the search is used unchecked.
    const UiNode node = *UiNode::Of(*GameObject::Find(widget));
    return node.toSurface.Map(node.rect);
}

// Rectangles that merely touch do not overlap: with one ending at x = 10 and the other starting
// there, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

TEST_F(Playthrough, LobbyJoinCodeIsNeverCoveredByTheNightWarning)
{
    YardPlayer host{game};
    HostTheYard(game, host);
    const auto cycle = DayNightCycle::Instance();
    // A whole day is the limit, so the warning comes up whatever the hour at the start.
    ASSERT_TRUE(game.RunUntil([&] { return host.Sees("Night falls in a minute!"); }, cycle->dayLength, 0.1f));
    EXPECT_FALSE(Overlap(OnScreen("Lobby connection/Join code"), OnScreen("Night warning/Banner")));
    ASSERT_TRUE(game.RunUntil([&] { return host.Sees("Night falls in 0:"); }, cycle->warningLead, 0.1f));
    EXPECT_FALSE(Overlap(OnScreen("Lobby connection/Join code"), OnScreen("Night warning/Reminder")));
    // The code is still on show, so the checks above were not met by hiding it.
    EXPECT_TRUE(host.Sees("Join code"));
}

void KnockWithoutTheCode(const Noticeboard& board)
{
    RunningGame game;
    SimulatedPlayer stranger{game};
    ASSERT_TRUE(AwaitTheWayIn(game, board));
    const std::string code = board.Read("code");
    // Waits for the reason, then expects the menu to say in the same moment that the player is
    // alone.
    const auto isTurnedAway = [&](const char* words) {
        return AwaitPeer(game, [&] { return stranger.Sees(words); }) && stranger.Sees("You are playing alone");
    };
    JoinFromTheMenu(game, stranger, board.Read("port"), "");
    EXPECT_TRUE(isTurnedAway("the host asks for its join code"));
    std::string wrong = code;
    // Changes the last character to one that surely differs and keeps the length: a final B
    // becomes Z, a final Z becomes Y.
    wrong.back() = wrong.back() == 'Z' ? 'Y' : 'Z';
    JoinFromTheMenu(game, stranger, board.Read("port"), wrong);
    EXPECT_TRUE(isTurnedAway("that is not the host's join code"));

    // Nothing of the host's came: no level of its, no save.
    game.Step(30);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_FALSE(std::filesystem::exists(game.options.dataFolder / "guest_save.json"));
    EXPECT_EQ(LobbyService::Get().CurrentRole(), LobbyService::Role::Alone);
    board.Post("turned away");
}

TEST_F(Playthrough, LobbyWithoutTheCodeSendsNothingOfTheHosts)
{
    const Noticeboard board{game.options.dataFolder};
    ChildProcess stranger([&] { KnockWithoutTheCode(board); });

    YardPlayer host{game};
    HostTheYard(game, host, {.owned = {"wheel"}});
    host.Place("wheel", {-4, 0, -8});
    EXPECT_THAT(player.Read("Join code"), testing::HasSubstr(JoinCode::Grouped(LobbyService::Get().Code())));
    PostTheWayIn(board);
    ASSERT_TRUE(AwaitPeer(game, [&] { return stranger.HasEnded(); }));
    EXPECT_TRUE(stranger.Succeeded());
    EXPECT_TRUE(host.Sees("Someone tried to join with a wrong code"));
    // Just the host: neither of the two refused attempts took a place.
    EXPECT_EQ(LobbyService::Get().MemberCount(), 1);
}

TEST_F(Playthrough, LobbyTroubleIsExplainedAndThePlayerGoesOnAlone)
{
    auto otherVersion = PeerLink::Listen(0, LobbyPacket::ProtocolVersion + 1, 100);
    const std::string port = std::to_string(otherVersion->Port());
    JoinFromTheMenu(game, player, port, "");
    // Poll stands first so that it runs in every round and keeps the other end answering. Behind
    // the test for the message, && would skip it.
    EXPECT_TRUE(AwaitPeer(game, [&] { return !otherVersion->Poll() && player.Sees("another version"); }));

    // otherVersion still listens on this port, so hosting there has to fail.
    player.Click("Port");
    player.Type(port + "\n");
    player.Click("Host");
    EXPECT_TRUE(player.Sees("that port is in use"));

    // Frees the port, so that the join below, on the same port, finds no one there.
    otherVersion.reset();
    player.Click("Join");
    EXPECT_TRUE(AwaitPeer(game, [&] { return player.Sees("Could not reach the host"); }));
    EXPECT_TRUE(player.Sees("You are playing alone"));
}

}  // namespace
}  // namespace cw
