#include "core/assets/prefab_registry.h"
#include "core/lobby/lobby_connection.h"
#include "core/lobby/lobby_session.h"
#include "core/lobby/remote_player_avatar.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "core/ui/settings_menu.h"
#include "economy/income/slot_income_generator.h"
#include "economy/shop/item_store.h"
#include "platform/online/join_code.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "playthroughs/yard.h"
#include "support/factory_builder.h"
#include "support/networking.h"

#include <random>

namespace cw {
namespace {

using Kind = LobbyPacket::Kind;

/// A game in the yard, with a wheel in its own save, and a peer that says whatever the test likes.
class HostilePeer : public GameTest {
protected:
    YardPlayer yard{game};
    std::unique_ptr<PeerLink> peer;
    std::optional<LobbyPacket> greeting;  ///< What the peer says first.
    std::vector<LobbyPacket> heard;
    std::optional<PeerLink::EndReason> ended;

    HostilePeer()
    {
        yard.Start({.owned = {"wheel"}});
        yard.Place("wheel", {0, 0, -8});
    }

    bool Await(const std::function<bool()>& done)
    {
        return AwaitPeer(game, [&] {
            while (const auto event = peer->Poll())
                if (const auto packet = LobbyPacket::Decode(event->packet))
                    heard.push_back(*packet);
                else if (event->kind == PeerLink::Event::Kind::Connected && greeting)
                    peer->Send(greeting->Encode());
                else if (event->kind == PeerLink::Event::Kind::Ended)
                    ended = event->reason;
            return done();
        });
    }

    void Say(Kind kind, std::string key, std::string value)
    {
        peer->Send(LobbyPacket{kind, std::move(key), std::move(value)}.Encode());
    }

    void SayPose(const std::string& x, ShareHandle handle)
    {
        Say(Kind::MemberData, LobbySession::PoseKey,
            Format(R"({{"position":{{"x":{}}},"shareHandle":{}}})", x, handle));
    }

    /// Packets arrive in order, so this returns once everything said before has been dealt with.
    void Settle()
    {
        const std::string mark = std::to_string(Time::FrameCount());
        Say(Kind::MemberData, "mark", mark);
        ASSERT_TRUE(Await([&] { return LobbyService::Get().PeerData("mark") == mark; }));
        game.Run(0.5f);
    }

    void SayGarbage()
    {
        Settle();
        std::mt19937 random(5);
        for (int i = 0; i < 300; ++i) {
            std::string bytes(random() % 200, '\0');
            std::ranges::generate(bytes, [&] { return static_cast<char>(random() % (i % 2 ? 256 : 8)); });
            peer->Send(bytes);
        }
        Settle();
    }

    void Announce(ShareHandle handle)
    {
        SayPose("0", handle);
        ASSERT_TRUE(Await([&] { return std::ranges::count(heard, std::to_string(handle), &LobbyPacket::key) > 0; }));
    }

    void OfferSave(const std::string& save, ShareHandle handle)
    {
        Announce(handle);
        Say(Kind::FileContents, std::to_string(handle), save);
        Settle();
    }

    void BecomeHost()
    {
        peer = PeerLink::Listen(0, LobbyPacket::ProtocolVersion, 2000);
        greeting = {Kind::Welcome};
        LobbyService::Get().Join({"127.0.0.1", peer->Port()}, "");
        ASSERT_TRUE(Await([] { return LobbyService::Get().MemberCount() == 2; }));
    }

    /// Calls the game, which hosts, and says the greeting first.
    void Call(std::optional<LobbyPacket> firstWord)
    {
        if (LobbyService::Get().CurrentRole() != LobbyService::Role::Host)
            LobbyService::Get().Host(0);
        greeting = std::move(firstWord);
        heard.clear();
        ended.reset();
        peer = PeerLink::Connect({"127.0.0.1", LobbyService::Get().Port()}, LobbyPacket::ProtocolVersion, 1 << 20);
    }

    void BecomeGuest()
    {
        LobbyService::Get().Host(0);
        Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
        ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    }

    /// Whether the game sent it away with that reason, having told it nothing.
    bool IsRefused(PeerLink::EndReason reason)
    {
        return Await([&] { return ended.has_value(); }) && ended == reason && heard.empty() &&
               LobbyService::Get().MemberCount() == 1;
    }

    void LeadInto(int scene)
    {
        Say(Kind::LobbyData, LobbyConnection::LevelKey, std::to_string(scene));
        Settle();
        ASSERT_EQ(std::pair(SceneManager::ActiveSceneIndex(), SaveSystem::Slot()), std::pair(scene, SaveSlot::Guest));
    }

    /// A yard of wheels, with three runners in each.
    static std::string YardOf(int wheels, const std::string& idPrefix)
    {
        SaveData data;
        for (int i = 0; i < wheels; ++i) {
            auto& wheel = data.GetOrCreateScene(2).GetOrCreateSpawned(idPrefix + std::to_string(i), "wheel");
            wheel.position = {0, 0, 8};
            wheel.scale = Vector3::One;
            wheel.SetMember("SlotIncomeGenerator", "count", "3", "int");
        }
        return data.ToText();
    }

    static std::size_t Wheels() { return FindObjectsOfType<SlotIncomeGenerator>().size(); }
};

TEST_F(HostilePeer, AsHostCannotTouchTheGuestsOwnWorld)
{
    BecomeHost();
    const std::string save = OwnSaveFiles(game).first;
    OfferSave("{}", 1);
    Say(Kind::LobbyData, LobbyConnection::LevelKey, "5");
    Settle();
    EXPECT_EQ(std::pair(SceneManager::ActiveSceneIndex(), Wheels()), std::pair(2, std::size_t{1}));

    SayPose("0", 0);
    LeadInto(2);
    const auto own = OwnSaveFiles(game);

    std::string pathLike = save;
    const std::string_view keyField = "\"prefabKey\": \"";
    pathLike.insert(pathLike.find(keyField) + keyField.size(), "../prefabs/");
    OfferSave(save.substr(0, save.size() / 2), 2);
    OfferSave(save + std::string(LobbyPacket::MaxFileBytes + 1 - save.size(), ' '), 3);
    OfferSave(pathLike, 4);
    Announce(5);
    Announce(6);
    Say(Kind::FileContents, "5", save);
    Settle();
    EXPECT_EQ(Wheels(), 0u);
    OfferSave(save, 7);
    EXPECT_EQ(Wheels(), 1u);
    SayGarbage();
    game.Run(11);
    EXPECT_EQ(OwnSaveFiles(game), own);

    player.Press(KeyCode::F1);
    EXPECT_EQ(SaveSystem::Slot(), SaveSlot::Own);
    EXPECT_EQ(LobbyService::Get().MemberCount(), 1);
}

TEST_F(HostilePeer, AsHostCannotChangeTheGuestsProgress)
{
    game.Quit();
    yard.Start({.money = 7, .hintStep = 6, .owned = {"nest"}});
    BecomeHost();
    LeadInto(2);
    EXPECT_EQ(YardPlayer::Money(), 7);
    OfferSave(YardOf(10, "rich"), 1);
    game.Run(11);
    ItemStore::Instance()->ClearOwned();
    ASSERT_EQ(std::pair(YardPlayer::Money(), YardPlayer::HintStep()), std::pair(37.0f, 7));
    FindObjectOfType<SettingsMenu>()->SetVolume(0.25f);
    LeadInto(1);

    const auto expectOwnProgress = [] {
        EXPECT_EQ(std::pair(YardPlayer::Money(), YardPlayer::HintStep()), std::pair(7.0f, 6));
        EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("settings.volume"), 0.25f);
    };
    player.Press(KeyCode::F1);
    EXPECT_FALSE(std::filesystem::exists(game.options.dataFolder / "guest_save.json"));
    LevelProgress::Instance()->Continue();
    game.Step(2);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 2);
    expectOwnProgress();

    BecomeHost();
    LeadInto(2);
    ItemStore::Instance()->ClearOwned();
    yard.Restart();
    expectOwnProgress();
}

TEST_F(HostilePeer, AsHostCannotBuryTheGuestInMachines)
{
    BecomeHost();
    LeadInto(2);
    OfferSave(YardOf(4, "few"), 1);
    OfferSave(YardOf(3997, "many"), 2);
    EXPECT_EQ(Wheels(), 4u);
}

TEST_F(HostilePeer, AsHostCannotCrashTheGuestWithAbsurdMachines)
{
    FactoryBuilder::BuildBusyFactory(5, {-35, 0, 8});
    for (const std::string& key : PrefabRegistry::Instance()->GetAllKeys())
        Instantiate(PrefabRegistry::Instance()->Get(key));
    SaveSystem::SaveActiveScene();
    const SaveData sound = SaveSystem::Data();
    BecomeHost();

    constexpr std::array Numbers{0.0f, -1.0f, 1e-20f, 1.0f, 300.0f, 1e6f, -1e6f};
    constexpr std::array Values{"nan", "-inf", "-1", "2147483647", "-2147483648", "true", "<null>", "3e38"};
    std::mt19937 random(7);
    const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };
    for (ShareHandle round = 1; round <= 6; ++round) {
        SaveData absurd = sound;
        const auto spoil = [&](ObjectRecord& record) {
            for (MemberState& member : record.members)
                member.value = member.value.starts_with('{') ? member.value : pick(Values);
        };
        std::ranges::for_each(absurd.GetScene(2)->objects, spoil);
        for (SpawnedObjectRecord& record : absurd.GetScene(2)->spawned) {
            spoil(record);
            (random() % 2 ? record.position : record.scale) = {pick(Numbers), pick(Numbers), pick(Numbers)};
            record.active = random() % 8 != 0;
        }
        SayPose("0", 0);
        LeadInto(1);
        LeadInto(2);
        OfferSave(absurd.ToText(), round);
        game.Run(2);
        EXPECT_GT(FindObjectsOfType<SlotIncomeGenerator>(Include::Inactive).size(), 0u);
    }
    // Lost carriers and belts without a machine complain, as they should.
    TakeErrors();
}

TEST_F(HostilePeer, AsGuestSeesAHostThatHasNoSaveYet)
{
    SaveSystem::DeleteSave();
    SaveSystem::Seal();
    BecomeGuest();
    ASSERT_TRUE(Await([&] { return std::ranges::count(heard, LobbySession::PoseKey, &LobbyPacket::key) >= 3; }));
    EXPECT_THAT(heard.back().value, testing::HasSubstr(R"("shareHandle":0)"));
}

TEST_F(HostilePeer, AsGuestIsNeverAskedForASaveAndCannotUpsetItsFigure)
{
    BecomeGuest();
    SayPose("3", 9);
    Say(Kind::FileContents, "9", "{}");
    Say(Kind::LobbyData, LobbyConnection::LevelKey, "1");
    Settle();
    for (const char* x : {"\"nan\"", "\"inf\"", "3e38", "[[", "null"}) {
        SayPose(x, 9);
        Settle();
        EXPECT_THAT(FindObjectOfType<RemotePlayerAvatar>()->body->Position(), IsNear(Vector3{3, 0, 0}, 1e-3f)) << x;
    }

    // The new scene's session starts while the guest's handle is already on show.
    SayPose("3", 9);
    SceneManager::LoadScene(2);
    SayGarbage();
    EXPECT_EQ(LobbyService::Get().CurrentRole(), LobbyService::Role::Host);
    EXPECT_EQ(std::ranges::count(heard, Kind::FileRequest, &LobbyPacket::kind), 0);
    EXPECT_EQ(Wheels(), 1u);
}

TEST_F(HostilePeer, AsGuestWithoutTheCodeIsToldNothing)
{
    using enum PeerLink::EndReason;
    LobbyService::Get().Host(0);
    const std::string code = LobbyService::Get().Code();
    struct Case {
        const char* what;
        std::optional<LobbyPacket> firstWord;
        PeerLink::EndReason reason;
    };
    const std::vector<Case> cases{
        {"no code, and a request", LobbyPacket{Kind::FileRequest, "1"}, NoCode},
        {"no code, and its pose", LobbyPacket{Kind::MemberData, LobbySession::PoseKey, "{}"}, NoCode},
        {"an empty code", LobbyPacket{Kind::Code}, NoCode},
        {"a wrong code", LobbyPacket{Kind::Code, "", "ZZZZZZ"}, WrongCode},
        {"the code cut short", LobbyPacket{Kind::Code, "", code.substr(0, 5)}, WrongCode},
        {"the code and more", LobbyPacket{Kind::Code, "", code + code}, WrongCode},
        {"the code as a key", LobbyPacket{Kind::Code, code}, NoCode},
        {"silence", std::nullopt, NoCode},
    };
    for (const Case& refused : cases) {
        Call(refused.firstWord);
        EXPECT_TRUE(IsRefused(refused.reason)) << refused.what;
    }
    EXPECT_EQ(LobbyService::Get().Code(), code);

    // Typed as a player might, with a space and in lower case.
    std::string typed = Format("{} {}", code.substr(0, 3), code.substr(3));
    std::ranges::transform(typed, typed.begin(), [](unsigned char c) { return std::tolower(c); });
    Call(LobbyPacket{Kind::Code, "", JoinCode::Tidy(typed)});
    EXPECT_TRUE(Await([&] { return std::ranges::count(heard, Kind::Welcome, &LobbyPacket::kind) == 1; }));
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
}

TEST_F(HostilePeer, AsGuestHasFewTriesAtTheCode)
{
    LobbyService::Get().Host(0);
    const std::string code = LobbyService::Get().Code();
    for (int i = 0; i < LobbyService::MaxWrongCodes; ++i) {
        Call(LobbyPacket{Kind::Code, "", "WRONG" + std::to_string(i)});
        ASSERT_TRUE(IsRefused(PeerLink::EndReason::WrongCode));
    }
    Call(LobbyPacket{Kind::Code, "", code});
    EXPECT_TRUE(IsRefused(PeerLink::EndReason::Closed));
    EXPECT_TRUE(player.Sees("nobody more can join"));

    LobbyService::Get().Host(0);
    EXPECT_NE(LobbyService::Get().Code(), code);
    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(Await([] { return LobbyService::Get().MemberCount() == 2; }));
}

TEST_F(HostilePeer, JoinCodesComeFromNoSeed)
{
    std::set<std::string> codes;
    for (int run = 0; run < 2; ++run) {
        game.Quit();
        yard.Start({});
        LobbyService::Get().Host(0);
        const std::string code = LobbyService::Get().Code();
        ASSERT_EQ(code.size(), JoinCode::Length);
        EXPECT_TRUE(std::ranges::all_of(code, [](char c) {
            return JoinCode::Alphabet.find(c) != std::string_view::npos;
        })) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 2u);
}

}  // namespace
}  // namespace cw
