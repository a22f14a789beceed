#include "core/assets/prefab_registry.h"
#include "core/lobby/lobby_connection.h"
#include "core/lobby/lobby_session.h"
#include "core/lobby/remote_player_avatar.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "core/ui/settings_menu.h"
#include "economy/income/slot_income_generator.h"
#include "economy/progression/progression_registry.h"
#include "economy/shop/item_store.h"
#include "platform/online/join_code.h"
#include "platform/online/strangers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "playthroughs/yard.h"
#include "support/factory_builder.h"
#include "support/networking.h"
#include "world/daynight/day_night_cycle.h"

#include <numeric>
#include <random>
#include <ranges>
#include <regex>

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
    bool connected = false;
    /// The lobby's clock, which moves on by a frame's time with each frame of Await unless it is stopped.
    CodeTries::Clock::time_point serviceTime;
    bool clockStopped = false;
    std::vector<std::unique_ptr<Strangers>> strangers;  ///< Polled by Await.

    HostilePeer()
    {
        yard.Start({.owned = {"wheel"}});
        yard.Place("wheel", {0, 0, -8});
        LobbyService::Get().SetClock([this] { return serviceTime; });
    }

    Strangers& AddStrangers(Strangers::Way way, int machine, int connections, int calls)
    {
        return AddStrangers(way, Format("127.0.0.{}", machine), connections, calls);
    }

    Strangers& AddStrangers(Strangers::Way way, const std::string& address, int connections, int calls)
    {
        return *strangers.emplace_back(
            std::make_unique<Strangers>(way, address, LobbyService::Get().Port(), connections, calls));
    }

    int StrangersRefused(PeerLink::EndReason reason) const
    {
        return std::transform_reduce(strangers.begin(), strangers.end(), 0, std::plus{},
                                     [&](const auto& group) { return group->Refused(reason); });
    }

    bool Await(const std::function<bool()>& done)
    {
        return AwaitPeer(game, [&] {
            if (!clockStopped)
                serviceTime += std::chrono::milliseconds(50);
            for (const auto& group : strangers)
                group->Poll();
            while (const auto event = peer ? peer->Poll() : std::nullopt)
                Handle(*event);
            return done();
        });
    }

    void Handle(const PeerLink::Event& event)
    {
        using enum PeerLink::Event::Kind;
        if (event.kind == Called)
            peer->Admit(event.caller);
        if (event.kind == Connected || event.kind == Called) {
            connected = true;
            if (greeting)
                peer->Send(greeting->Encode());
        } else if (event.kind == Ended) {
            ended = event.reason;
        } else if (const auto packet = LobbyPacket::Decode(event.packet)) {
            heard.push_back(*packet);
        }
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
        connected = false;
        peer = PeerLink::Connect({"127.0.0.1", LobbyService::Get().Port()}, LobbyPacket::ProtocolVersion, 1 << 20);
    }

    void BecomeGuest()
    {
        LobbyService::Get().Host(0);
        Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
        ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    }

    /// Whether the game let the caller in, before it gave up.
    bool IsWelcomed()
    {
        const auto welcomes = [&] { return std::ranges::count(heard, Kind::Welcome, &LobbyPacket::kind); };
        return Await([&] { return welcomes() > 0 || ended; }) && welcomes() == 1 && !ended;
    }

    void AwaitFrames(int frames)
    {
        const int last = Time::FrameCount() + frames;
        ASSERT_TRUE(Await([&] { return Time::FrameCount() >= last; }));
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

TEST_F(HostilePeer, AsHostThatSharesWithoutPauseCannotKeepTheGuestReloading)
{
    BecomeHost();
    LeadInto(2);
    // Each save that the guest takes is written and restored within one frame, which a large yard makes long.
    const std::string save = YardOf(4, "shared");
    ShareHandle latest = 0;
    std::size_t answered = 0;
    const auto answerRequests = [&] {
        for (; answered < heard.size(); ++answered)
            if (heard[answered].kind == Kind::FileRequest)
                Say(Kind::FileContents, heard[answered].key, save);
        return true;
    };
    const auto requests = [&] { return std::ranges::count(heard, Kind::FileRequest, &LobbyPacket::kind); };
    const float from = Time::Now();
    ASSERT_TRUE(Await([&] {
        SayPose("0", ++latest);
        return answerRequests() && Time::Now() - from >= 30;
    }));
    // At once, and then once in ten seconds at most.
    EXPECT_LE(requests(), 4);
    EXPECT_EQ(Wheels(), 4u);

    // The latest share is taken when its time comes.
    const auto requested = [&] { return std::ranges::count(heard, std::to_string(latest), &LobbyPacket::key) > 0; };
    EXPECT_TRUE(Await([&] { return answerRequests() && requested(); }));
}

TEST_F(HostilePeer, AsHostThatSharesWithoutPauseStillHasItsFirstShareOfEachLevelTakenAtOnce)
{
    // A host shares as soon as it enters a level, which may be moments after its last share in the level before.
    BecomeHost();
    LeadInto(2);
    OfferSave(YardOf(4, "shared"), 1);
    ASSERT_EQ(Wheels(), 4u);

    // As a host leaves a level, it stands aside and names no share.
    SayPose("0", 0);
    LeadInto(1);
    const float from = Time::Now();
    Announce(2);
    EXPECT_LT(Time::Now() - from, 1) << "the guest waited to take the new level's share";
}

TEST_F(HostilePeer, AsHostThatQuitsLeavesTheGuestANoticeAndNothingOfItsWorld)
{
    BecomeHost();
    LeadInto(2);
    OfferSave(YardOf(2, "kept"), 1);
    ASSERT_TRUE(std::filesystem::exists(game.options.dataFolder / "guest_save.json"));
    const auto own = OwnSaveFiles(game);

    peer.reset();
    ASSERT_TRUE(Await([&] { return player.Sees("The host has gone"); }));
    game.Run(20);
    EXPECT_TRUE(player.Sees("The host has gone"));
    game.Quit();
    for (const char* file : {"guest_save.json", "guest_save.backup.json"})
        EXPECT_FALSE(std::filesystem::exists(game.options.dataFolder / file)) << file;
    EXPECT_EQ(OwnSaveFiles(game), own);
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
    // On a visit the guest has come all the way, whatever its own step.
    ASSERT_EQ(std::pair(YardPlayer::Money(), YardPlayer::HintStep()), std::pair(37.0f, 9));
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

TEST_F(HostilePeer, AsHostShowsTheGuestNoneOfItsOwnFirstSteps)
{
    game.Quit();
    yard.Start({.hintStep = 0});
    const auto malletOnTheStump = [] {
        const Ref<GameObject> mallet = GameObject::Find("/Mallet stand/Mallet");
        return mallet && mallet->ActiveInHierarchy();
    };
    ASSERT_TRUE(player.Sees("Welcome to your yard!") && malletOnTheStump());
    BecomeHost();
    LeadInto(2);
    game.Run(1);
    EXPECT_FALSE(player.Shows("Welcome to your yard!"));
    EXPECT_FALSE(malletOnTheStump());

    player.Press(KeyCode::F1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressionRegistry::StepKey(2)), 0);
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
                member.value = member.value.Text().starts_with('{') ? member.value : pick(Values);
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

TEST_F(HostilePeer, AsHostThatNeverLetsTheGuestInIsGivenUpOnAndTheGuestIsTold)
{
    clockStopped = true;
    struct Case {
        const char* what;
        std::vector<LobbyPacket> words;  ///< Said after the guest's code has come.
    };
    const std::vector<Case> cases{
        {"silence", {}},
        {"a place that never comes free", {LobbyPacket{Kind::Waiting}}},
        {"all but a welcome",
         {LobbyPacket{Kind::LobbyData, LobbyConnection::LevelKey, "2"}, LobbyPacket{Kind::FileMissing, "1"},
          LobbyPacket{Kind::Waiting}}},
    };
    for (const Case& host : cases) {
        peer = PeerLink::Listen(0, LobbyPacket::ProtocolVersion, 2000);
        heard.clear();
        LobbyService::Get().Join({"127.0.0.1", peer->Port()}, "ABCDE FGHJK");
        ASSERT_TRUE(Await([&] { return std::ranges::count(heard, Kind::Code, &LobbyPacket::kind) == 1; })) << host.what;
        for (const LobbyPacket& word : host.words)
            peer->Send(word.Encode());
        const bool saysWaiting = !host.words.empty();
        ASSERT_TRUE(Await([&] { return LobbyService::Get().IsWaitingForPlace() == saysWaiting; })) << host.what;

        // Longer than any host makes a guest wait for its place.
        serviceTime += LobbyService::PlaceWait + std::chrono::seconds(2);
        AwaitFrames(5);
        EXPECT_EQ(LobbyService::Get().CurrentRole(), LobbyService::Role::Joining) << host.what;
        serviceTime += LobbyService::AnswerWait;
        AwaitFrames(5);
        EXPECT_EQ(LobbyService::Get().CurrentRole(), LobbyService::Role::Alone) << host.what;
        EXPECT_TRUE(player.Sees("never let you in")) << host.what;
        EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2) << host.what;
    }
}

TEST_F(HostilePeer, AsGuestSeesAHostThatHasNoSaveYet)
{
    SaveSystem::DeleteSave();
    SaveSystem::Seal();
    BecomeGuest();
    ASSERT_TRUE(Await([&] { return std::ranges::count(heard, LobbySession::PoseKey, &LobbyPacket::key) >= 3; }));
    EXPECT_THAT(heard.back().value, testing::HasSubstr(R"("shareHandle":0)"));
}

TEST_F(HostilePeer, AsGuestGetsTheHostsDayAsItIsNow)
{
    // Between two of the host's saves, which it makes every ten seconds.
    game.Run(6);
    const auto cycle = DayNightCycle::Instance();
    const auto latestHandle = [&] {
        std::smatch found;
        for (const LobbyPacket& packet : heard | std::views::reverse)
            if (packet.key == LobbySession::PoseKey &&
                std::regex_search(packet.value, found, std::regex(R"("shareHandle":\s*([0-9]+))")))
                return found[1].str();
        return std::string();
    };
    // The share is made between the call and the moment its handle is heard, however many frames that takes on a
    // busy machine; the save on the disk is from before the call.
    const float calledAt = cycle->timer;
    BecomeGuest();
    // Where the host's day was when its share was heard of.
    std::optional<float> sharedAt;
    ASSERT_TRUE(Await([&] {
        if (!sharedAt && latestHandle() == "1")
            sharedAt = cycle->timer;
        return sharedAt.has_value();
    }));
    Say(Kind::FileRequest, "1", "");
    const auto save = [&] { return std::ranges::find(heard, Kind::FileContents, &LobbyPacket::kind); };
    ASSERT_TRUE(Await([&] { return save() != heard.end(); }));
    std::smatch timer;
    ASSERT_TRUE(std::regex_search(save()->value, timer,
                                  std::regex(R"re("memberName":\s*"timer",\s*"value":\s*"([-0-9.eE+]+)")re")));
    const float saved = std::stof(timer[1].str());
    EXPECT_GE(saved, calledAt - 1e-3f);
    EXPECT_LE(saved, *sharedAt + 1e-3f);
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

    // The three wrong codes from this machine do not keep it out. Typed as a player might, with a space and in
    // lower case.
    std::string typed = Format("{} {}", code.substr(0, 3), code.substr(3));
    std::ranges::transform(typed, typed.begin(), [](unsigned char c) { return std::tolower(c); });
    Call(LobbyPacket{Kind::Code, "", JoinCode::Tidy(typed)});
    EXPECT_TRUE(IsWelcomed());
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
}

TEST_F(HostilePeer, WrongCodesFromAStrangerOnTheGuestsOwnAddressNeverShutOutTheGuest)
{
    using enum PeerLink::EndReason;
    clockStopped = true;
    LobbyService::Get().Host(0);
    // From 127.0.0.1, as the guest calls, and on while it does.
    const Strangers& guesser = AddStrangers(Strangers::Way::WrongCodes, 1, 1, 40);
    ASSERT_TRUE(Await([&] { return guesser.Refused(WrongCode) == 8; }));

    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
    EXPECT_TRUE(Await([&] { return guesser.HasCalledEnough() && guesser.Held() == 0; }));
    EXPECT_EQ(guesser.Refused(TooManyTries), 0);
    EXPECT_EQ(guesser.Heard(), 0);
}

TEST_F(HostilePeer, StrangersOnTheGuestsAddressWhoseCodesWaitCannotCrowdOutTheGuestsNewCall)
{
    using enum PeerLink::EndReason;
    clockStopped = true;
    LobbyService::Get().Host(0);
    // The codes that the host weighs at once are spent, and the four that come next from the guest's own address wait
    // until the guest has called: its machine then holds one place more than its share.
    const Strangers& spenders = AddStrangers(Strangers::Way::WrongCodes, 2, 2, CodeTries::Burst);
    ASSERT_TRUE(Await([&] { return spenders.HasCalledEnough() && spenders.Held() == 0; }));
    constexpr int Places = 4;
    const Strangers& beside = AddStrangers(Strangers::Way::WrongCodes, 1, Places, Places);
    ASSERT_TRUE(Await([&] { return beside.Held() == Places; }));
    AwaitFrames(10);

    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    // The place that the machine gives up is the one it has held longest.
    ASSERT_TRUE(Await([&] { return beside.Refused(Busy) == 1 || ended; }));
    serviceTime += Places * CodeTries::Refill;
    EXPECT_TRUE(IsWelcomed());
    EXPECT_TRUE(Await([&] { return beside.Refused(WrongCode) == Places - 1; }));
}

TEST_F(HostilePeer, ManyWrongCodesAreSlowedDownTogetherButNoneComesBeforeTheGuestsThatCameLater)
{
    using enum PeerLink::EndReason;
    clockStopped = true;
    LobbyService::Get().Host(0);
    // Thirteen machines of four calls spend the fifty codes that the host weighs at once, and two wait.
    for (int machine = 2; machine <= 14; ++machine)
        AddStrangers(Strangers::Way::WrongCodes, machine, 4, 4);
    const auto codesWaiting = [&] {
        return std::transform_reduce(strangers.begin(), strangers.end(), 0, std::plus{},
                                     [](const auto& group) { return group->Held(); });
    };
    ASSERT_TRUE(Await([&] { return StrangersRefused(WrongCode) == 50 && codesWaiting() == 2; }));

    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    ASSERT_TRUE(Await([&] { return connected; }));
    AwaitFrames(10);
    const Strangers& later = AddStrangers(Strangers::Way::WrongCodes, 15, 4, 4);
    ASSERT_TRUE(Await([&] { return later.Held() == 4; }));
    AwaitFrames(30);
    EXPECT_TRUE(heard.empty());

    // The two that came first, and then the guest's.
    serviceTime += 3 * CodeTries::Refill;
    EXPECT_TRUE(IsWelcomed());
    EXPECT_TRUE(Await([&] { return later.Refused(Full) == 4; }));
    EXPECT_EQ(StrangersRefused(WrongCode), 52);
}

TEST_F(HostilePeer, SilentCallersWaitBesideTheGuestWithoutTakingItsPlace)
{
    using enum PeerLink::EndReason;
    constexpr int Places = 4;
    LobbyService::Get().Host(0);
    // Two more at once than one machine may hold: its oldest give way to its newest until it has called enough.
    const Strangers& crowd = AddStrangers(Strangers::Way::Silent, 2, Places + 2, 16);
    const Strangers& other = AddStrangers(Strangers::Way::Silent, 3, 2, 4);
    ASSERT_TRUE(Await([&] { return crowd.HasCalledEnough() && crowd.Held() == Places && other.Held() == 2; }));
    AwaitFrames(30);
    EXPECT_EQ(std::pair(crowd.Held(), crowd.Refused(NoCode)), std::pair(Places, 16 - Places));
    EXPECT_EQ(other.Refused(NoCode), 0);
    // Sent away when their time to give a code is up, they call again.
    ASSERT_TRUE(Await([&] { return other.Refused(NoCode) == 2 && other.Held() == 2; }));

    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());
    EXPECT_TRUE(Await([&] { return other.Refused(Full) == 2; }));
    EXPECT_EQ(crowd.Heard() + other.Heard(), 0);
}

TEST_F(HostilePeer, SilentCallersFromOneHundredAndThirtyMachinesLeaveTheGuestAPlace)
{
    // Each holding four places, and calling again when sent away: more than the host has places. They would wait for
    // ever to be sent away for their silence.
    clockStopped = true;
    LobbyService::Get().Host(0);
    for (int machine = 2; machine < 132; ++machine)
        AddStrangers(Strangers::Way::Silent, machine, 4, 8);
    ASSERT_TRUE(Await([&] { return std::ranges::all_of(strangers, &Strangers::HasCalledEnough); }));

    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());
}

TEST_F(HostilePeer, HalfOpenCallsNeitherFillTheHostNorHoldItForLong)
{
    const auto openHalfway = [&](int firstMachine, int machines, int calls) {
        strangers.clear();
        LobbyService::Get().Host(0);
        for (int machine = firstMachine; machine < firstMachine + machines; ++machine)
            AddStrangers(Strangers::Way::HalfOpen, machine, 8, calls);
    };
    // Two hundred machines, each trying more than it may, and again as soon as the host takes a place back.
    openHalfway(10, 200, 2000);
    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());

    // They stop, and the host takes back what they hold once their time is up.
    openHalfway(10, 140, 8);
    ASSERT_TRUE(Await([&] { return std::ranges::all_of(strangers, &Strangers::HasCalledEnough); }));
    const auto later = std::chrono::steady_clock::now() + 2 * PeerLink::UnansweredLimit;
    ASSERT_TRUE(Await([&] { return std::chrono::steady_clock::now() > later; }));
    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());
}

TEST_F(HostilePeer, ForgedHalfOpenCallsCannotHoldUpTheGuestsHandshake)
{
    LobbyService::Get().Host(0);
    // Each from an address of its own, eight a frame: more than the host has places long before it would take back
    // the first, and on while the guest calls.
    const Strangers& forged = AddStrangers(Strangers::Way::Forged, "127.1.0.0", 8, 40'000);
    const auto setOff = std::chrono::steady_clock::now();
    ASSERT_TRUE(Await([&] { return forged.CallsMade() >= 1200; }));
    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    EXPECT_TRUE(IsWelcomed());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - setOff;
    std::cout << Format("{} forged calls, {:.0f} a second\n", forged.CallsMade(), forged.CallsMade() / took.count());
}

TEST_F(HostilePeer, ForgedHalfOpenCallsCannotTakeThePlaceOfAGuestWaitingToComeBack)
{
    clockStopped = true;
    BecomeGuest();
    // The guest calls again before the host knows that its first connection is lost.
    std::unique_ptr<PeerLink> lost = std::move(peer);
    const auto keepLostAlive = [&] {
        while (lost && lost->Poll()) {
        }
        return true;
    };
    Call(LobbyPacket{Kind::Code, "", LobbyService::Get().Code()});
    ASSERT_TRUE(Await([&] { return keepLostAlive() && std::ranges::count(heard, Kind::Waiting, &LobbyPacket::kind); }));

    // Each from an address of its own, as many a frame as the host reads: its places run short long before it takes
    // back the first. The guest has waited longer than any of them.
    const Strangers& forged = AddStrangers(Strangers::Way::Forged, "127.1.0.0", 64, 2000);
    ASSERT_TRUE(Await([&] { return keepLostAlive() && forged.HasCalledEnough(); }));
    AwaitFrames(20);
    EXPECT_EQ(ended, std::nullopt);

    lost.reset();
    EXPECT_TRUE(IsWelcomed());
    EXPECT_EQ(LobbyService::Get().MemberCount(), 2);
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
