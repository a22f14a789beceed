/*
 * Drives small YAML scenes through a running game and compares the messages that their probes
 * received with an exact expected string. A test adds objects, hangs reactions on chosen journal
 * entries, steps frames and then reads Journal(), which also empties the journal, so each
 * expectation covers only what happened since the previous read. The frame length passed to Step
 * matters: 0.02 s brings one fixed round, and 0 brings none. Beyond message order, the tests cover
 * destruction, copying, scene loads, searches, transforms and events.
 */
#include "platform/scene/probe.h"

#include "platform/scene/run_static.h"
#include "platform/scene/scene_manager.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Lifetime = ProbeTest;

TEST_F(Lifetime, MessagesComeInPhasesAndInExecutionOrder)
{
    // B stands second in the scene but runs first, because EarlyProbe has execution order -1.
    // Awake and OnEnable come as a pair for one object before the next object gets either, whereas
    // Start and the frame messages finish for all before the next phase begins. The teardown on
    // quitting goes A before B, so it does not follow execution order.
    game.Add("[{name: A, components: {BusyProbe: {}}}, {name: B, components: {EarlyProbe: {}}}]");
    EXPECT_EQ(Journal(), "B.Awake B.OnEnable A.Awake A.OnEnable");
    game.Step(1, 0.02f);
    EXPECT_EQ(Journal(), "B.Start A.Start B.Fixed A.Fixed B.Update A.Update B.Late A.Late");
    game.Quit();
    EXPECT_EQ(Journal(), "B.Quit A.Quit A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy");
}

TEST_F(Lifetime, AwakeWaitsForTheObjectAndStartForTheComponent)
{
    // Two separate switches are off here, the parent object and the component. Activating the
    // parent is enough for Awake, but OnEnable and Start also need the component enabled.
    const auto probe =
        game.Add<Probe>("- {active: false, children: [{name: A, components: {BusyProbe: {enabled: false}}}]}");
    game.Step();
    EXPECT_EQ(Journal(), "");
    probe->transform->Root()->gameObject->SetActive(true);
    game.Step();
    EXPECT_EQ(Journal(), "A.Awake");

    // Enabling sends its messages at once, once per change, while Start waits for the next frame
    // and comes a single time.
    for (const bool enabled : {true, false, true})
        probe->SetEnabled(enabled);
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "A.OnEnable A.OnDisable A.OnEnable A.Start A.Update A.Late");
}

TEST_F(Lifetime, AnObjectMadeInUpdateStartsBeforeItsFirstMessage)
{
    AddStarted("- {name: A, components: {BusyProbe: {}}}");
    // The entry is written before the reaction runs, so A.Update precedes all that B does. B is
    // too late for this Update round, but gets its Start before the Late round, which it joins.
    Probe::reactions["A.Update"] = [](Probe&) { GameObject::Create("B")->AddComponent<BusyProbe>(); };
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "A.Update B.Awake B.OnEnable B.Start A.Late B.Late");
}

TEST_F(Lifetime, OneHiddenBeforeItsStartAndShownInUpdateStillStartsFirst)
{
    game.Add("[{name: A, components: {EarlyProbe: {}}}, {name: B, components: {BusyProbe: {}}}]");
    const auto hidden = GameObject::Find("B");
    // B has had Awake and OnEnable by now but no Start. The Journal() call after this line throws
    // those entries away.
    hidden->SetActive(false);
    Journal();
    Probe::reactions["A.Update"] = [=](Probe&) { hidden->SetActive(true); };
    game.Step(1, 0);
    // B comes after A in the order and still gets no Update in this frame: a component enabled
    // during a round waits for the next one. Waking from sleep is different, as the next test
    // shows.
    EXPECT_EQ(Journal(), "A.Start A.Update B.OnEnable B.Start A.Late B.Late");
}

TEST_F(Lifetime, ASleeperMissesOnlyFrameMessagesAndOneWokenMidRoundKeepsItsPlace)
{
    AddStarted("[{name: A, components: {BusyProbe: {}}}, {name: B, components: {BusyProbe: {}}},"
               " {name: C, components: {BusyProbe: {}}}]");
    // Looks the object up by name at each call, so the reaction below can use it without holding
    // references of its own.
    const auto probe = [](const char* name) { return GameObject::Find(name)->GetComponent<Probe>(); };
    probe("A")->Sleep();
    probe("C")->Sleep();
    game.Step(1, 0.02f);
    EXPECT_EQ(Journal(), "B.Fixed B.Update B.Late");

    // A's place in this round has passed, C's has not.
    Probe::reactions["B.Update"] = [&](Probe&) {
        probe("A")->Wake();
        probe("C")->Wake();
    };
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "B.Update C.Update A.Late B.Late C.Late");
    Probe::reactions.clear();
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "A.Update B.Update C.Update A.Late B.Late C.Late");

    // Disabling and enabling also ends a sleep: B gets its Update again without a call to Wake,
    // and in its old place between A and C.
    probe("B")->Sleep();
    probe("B")->SetEnabled(false);
    probe("B")->SetEnabled(true);
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "B.OnDisable B.OnEnable A.Update B.Update C.Update A.Late B.Late C.Late");
}

TEST_F(Lifetime, AChildCannotLeaveItsParentWhileBothAreBeingDestroyed)
{
    const auto parent = game.Add("- children: [{name: A, probe: 0}]");
    const auto child = GameObject::Find("A");
    // If this took effect, A would become a root and outlive its parent. The empty reference at
    // the end shows that it went down with the parent.
    Probe::reactions["A.OnDisable"] = [](Probe& self) { self.transform->SetParent(nullptr); };
    DestroyImmediate(parent);
    EXPECT_FALSE(child);
}

TEST_F(Lifetime, DestroyTakesEffectLateInTheFrameAndOnlyOnce)
{
    const auto probe = AddStarted("- {name: A, components: {BusyProbe: {}}, children: [{name: B, probe: 0}]}");
    const Ref<INamedThing> thing = probe;
    // The second Destroy comes from within OnDestroy, when the object is already going, and must
    // not cause another round of messages. The first one lets A finish the frame, so A.Late still
    // comes. The whole branch then gets OnDisable before any of it gets OnDestroy.
    Probe::reactions["A.Update"] = Probe::reactions["A.OnDestroy"] = [](Probe& self) { Destroy(self.gameObject); };
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "A.Update A.Late A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy");

    // A new probe must not be mistaken for the dead one. The reference through the interface and
    // the typed one both read as empty, and using the latter throws instead of reaching the
    // newcomer.
    GameObject::Create("Takes the freed slots")->AddComponent<Probe>();
    EXPECT_FALSE(thing);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW(probe->Tick(), std::runtime_error);
}

TEST_F(Lifetime, DelayedDestructionFollowsScaledTime)
{
    const auto object = game.Add("- name: A");
    // The delay counts scaled time. At half speed, 1.9 s of running is 0.95 s of the delay, so the
    // object still stands; another 0.2 s makes it 1.05 s and the object is gone.
    Destroy(object, 1);
    Time::SetScale(0.5f);
    game.Run(1.9f);
    EXPECT_TRUE(object);
    game.Run(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(Lifetime, AnyMessageMayDestroyItsOwnObjectOrItsParentAtOnce)
{
    game.Start();
    const std::size_t before = Object::LiveCount();
    for (const std::string message : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        // Assigning the whole map drops the reaction of the previous round. Root() is the unnamed
        // parent, so B goes as well, perhaps before it has had any message. Writing to number
        // afterwards requires that a component stays in memory until its own message has returned.
        Probe::reactions = {{"A." + message, [](Probe& self) {
                                 DestroyImmediate(self.transform->Root()->gameObject);
                                 self.number = 1;
                             }}};
        game.Add("- children: [{name: A, components: {BusyProbe: {}}}, {name: B, probe: 0}]");
        game.Step();
        // This sets off the rounds for OnDisable and OnDestroy. In the earlier rounds the branch
        // is already gone, and the search finds no A to destroy.
        Destroy(GameObject::Find("A"));
        game.Step();
        EXPECT_EQ(Object::LiveCount(), before) << message;
        for (const std::string name : {"A.", "B."}) {
            // The journal is not emptied between rounds, so the counts add up over all messages so
            // far. Each round has to balance for the sums to stay equal. An object that never woke
            // adds nothing to either side.
            const auto count = [&](const char* what) { return std::ranges::count(Probe::journal, name + what); };
            EXPECT_EQ(count("Awake"), count("OnDestroy")) << name << " after " << message;
            EXPECT_EQ(count("OnEnable"), count("OnDisable")) << name << " after " << message;
        }
    }
}

TEST_F(Lifetime, AMissingReferenceCostsOneCallback)
{
    AddStarted(
        "- {name: Gate, children: [{name: A, components: {BusyProbe: {}}}, {name: B, components: {BusyProbe: {}}}]}");
    // The field other was never set, so using it throws. Only the rest of this one callback is
    // lost: B still gets its Update, A still gets its Late, and the error names the object's path
    // and the message.
    Probe::reactions["A.Update"] = [](Probe& self) { self.other->SetActive(false); };
    game.Step(1, 0);
    EXPECT_EQ(Journal(), "A.Update B.Update A.Late B.Late");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Gate/A"), HasSubstr("Update"))));
}

TEST_F(Lifetime, ACopyPointsIntoItselfAndIsCompleteBeforeItWakes)
{
    const auto original = AddStarted(R"(
        - name: A
          components: {Probe: {number: 7, other: /Outside, things: [B], onNumber: [{target: B, call: Probe.Hear}]}}
          children: [{name: B, probe: 0}]
        - name: Outside)");
    // The copy is placed at world x = 5 under a parent at x = 1 with scale 2, so its local x is (5
    // - 1) / 2 = 2. The reaction on A.Awake checks that this and the fields are already in place.
    const auto parent = game.Add("- {position: [1, 0, 0], scale: 2}")->transform;
    Probe::reactions["A.Awake"] = [](Probe& self) {
        EXPECT_EQ(self.number, 7);
        EXPECT_EQ(self.transform->LocalPosition(), (Vector3{2, 0, 0}));
    };
    const auto copy = Instantiate(original->gameObject, {5, 0, 0}, {}, parent)->GetComponent<Probe>();
    EXPECT_EQ(Journal(), "A.Awake A.OnEnable B.Awake B.OnEnable");

    // Renaming the copy's child tells it apart from the original's B in the journal. References to
    // objects within the copied branch lead to their copies, while the one to Outside still leads
    // to the same object.
    copy->transform->Child(0)->gameObject->SetName("C");
    copy->onNumber.Invoke(3);
    EXPECT_EQ(Journal(), "C.Hear3");
    EXPECT_EQ(copy->things.at(0).As<Probe>()->Name(), "C");
    EXPECT_TRUE(copy->other == original->other);
}

TEST_F(Lifetime, ASceneLoadTearsDownThenWakesThenStarts)
{
    game.AddContent("scenes/20_first.yaml", "[{name: Old, probe: 0}, {children: [{name: Kept, probe: 0}]}]");
    game.AddContent("scenes/21_second.yaml", "[{name: A, probe: 0}, {name: B, probe: 0}]");
    game.AddContent("scenes/22_faulty.yaml", "- colour: red");
    // Kept starts as a child and is found at the top level as /Kept after the load. It hears of
    // the unloading like Old does, but is neither disabled nor destroyed, and its scene index
    // becomes -1.
    Probe::reactions["Kept.Awake"] = [](Probe& self) { DontDestroyOnLoad(self.gameObject); };
    Probe::reactions["Old.OnDestroy"] = [](Probe&) { EXPECT_TRUE(SceneManager::IsUnloading()); };
    game.Start(20);
    Journal();

    // A scene that cannot be read leaves the current one running: the step reports file, line and
    // key, and no object gets a message.
    SceneManager::LoadScene(22);
    game.Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("22_faulty.yaml:1: colour")));
    // The call only asks for the load. The journal is still empty straight after it, and
    // everything happens in the next step.
    SceneManager::LoadScene(21);
    EXPECT_EQ(Journal(), "");
    game.Step();
    EXPECT_EQ(Journal(), "Old.Unloading Kept.Unloading Old.OnDisable Old.OnDestroy "
                         "A.Awake A.OnEnable B.Awake B.OnEnable A.Start B.Start");
    EXPECT_EQ(GameObject::Find("/Kept")->SceneIndex(), -1);
    EXPECT_EQ(GameObject::Find("/A")->SceneIndex(), 21);
}

TEST_F(Lifetime, ARestartResetsStaticState)
{
    // Being static, the counter outlives the game's run, so only a reset on restart can bring it
    // from 5 back to its initial 1.
    static RunStatic<int> counter{1};
    game.Start();
    *counter = 5;
    Time::SetScale(0);
    game.Restart();
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Lifetime, FixedStepsKeepTheirRateAndCatchUpOnlySoFar)
{
    AddStarted("- {name: A, components: {BusyProbe: {}}}");
    int steps = 0;
    Probe::reactions["A.Fixed"] = [&](Probe&) {
        ++steps;
        EXPECT_EQ(Time::DeltaTime(), 0.02f);
    };
    // At 0.02 s a step, 2.01 s holds 100 whole steps and half of another. AddStarted used a frame
    // of no length, so no time is left over from it.
    game.Run(2.01f, 1.0f / 144);
    EXPECT_EQ(steps, 100);
    // A frame of 60 s would be worth 3000 steps. Fewer than 20 may be made up, and the rest is
    // dropped.
    game.Step(1, 60);
    EXPECT_LT(steps, 120);
}

TEST_F(Lifetime, SearchesGoDepthFirstAndSkipInactiveObjects)
{
    const auto root = game.Add(R"(
        - children:
            - {name: A, active: false, probe: 0}
            - children: [{name: B, components: {BusyProbe: {}}}]
            - {name: C, probe: 0, tag: Last})");
    const auto names = [](const std::vector<Ref<INamedThing>>& things) {
        std::string text;
        for (const auto& thing : things)
            text += thing.As<Probe>()->Name();
        return text;
    };
    // The search goes by interface, so it finds Probe and BusyProbe alike. B lies deeper than C
    // but comes first, since its branch is finished before the next sibling.
    EXPECT_EQ(names(root->GetComponentsInChildren<INamedThing>()), "BC");
    EXPECT_EQ(names(FindObjectsOfType<INamedThing>(Include::Inactive)), "ABC");
    EXPECT_EQ(GameObject::FindWithTag("Last")->Name(), "C");
}

TEST_F(Lifetime, SwitchingAnObjectReachesItsWholeBranchInExecutionOrderButNoHiddenPart)
{
    const auto root = AddStarted(R"(
        - name: R
          probe: 0
          children:
            - name: P
              probe: 0
              children:
                - {name: L, probe: 0}
                - {name: Hidden, active: false, children: [{name: H, probe: 0}]}
            - {name: E, components: {EarlyProbe: {}}})");
    const auto find = [&](std::string_view path) { return root->transform->Find(path)->gameObject; };
    root->gameObject->SetActive(false);
    // E is last in the tree but first in execution order; the others follow in tree order. H has
    // never been active, so it is left out.
    EXPECT_EQ(Journal(), "E.OnDisable R.OnDisable P.OnDisable L.OnDisable");
    EXPECT_FALSE(find("P/L")->ActiveInHierarchy());

    root->gameObject->SetActive(true);
    EXPECT_EQ(Journal(), "E.OnEnable R.OnEnable P.OnEnable L.OnEnable");
    EXPECT_TRUE(find("P/L")->ActiveInHierarchy());
    EXPECT_FALSE(find("P/Hidden/H")->ActiveInHierarchy());

    find("P/Hidden")->SetActive(true);
    EXPECT_EQ(Journal(), "H.Awake H.OnEnable");
    find("P")->SetActive(false);
    EXPECT_EQ(Journal(), "P.OnDisable L.OnDisable H.OnDisable");
    EXPECT_TRUE(root->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(find("P/Hidden/H")->ActiveInHierarchy());
    // Switched off while P is already inactive, Hidden sends nothing, but its own setting is kept.
    // When P returns, H therefore stays silent.
    find("P/Hidden")->SetActive(false);
    find("P")->SetActive(true);
    EXPECT_EQ(Journal(), "P.OnEnable L.OnEnable");
}

TEST_F(Lifetime, TransformsComposeAndKeepTheirWorldPoseUnderANewParent)
{
    const auto parent =
        game.Add("- {position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}")
            ->transform;
    const auto child = parent->Child(0);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
    // moved by (1, 2, 3) to (3, 2, 3).
    EXPECT_THAT(child->Position(), IsNear(Vector3{3, 2, 3}, 1e-5f));
    parent->SetPosition({});
    EXPECT_THAT(child->Position(), IsNear(Vector3{2, 0, 0}, 1e-5f));
    EXPECT_THAT(child->WorldToLocal().MultiplyPoint({4, 0, 0}), IsNear(Vector3{0, 0, 1}, 1e-5f));
    // Hanging a parent under its own child would close a loop, so it is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    // The world pose is kept, so what came from the parent moves into the child's local values:
    // position (2, 0, 0), scale 2, and a forward that points right.
    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3{2, 0, 0}, 1e-5f));
    EXPECT_THAT(child->LocalScale(), IsNear(Vector3{2, 2, 2}, 1e-5f));
    EXPECT_THAT(child->Forward(), IsNear(Vector3::Right, 1e-5f));
}

TEST_F(Lifetime, AnEventWalksASnapshotAndSkipsTheDead)
{
    const auto source = AddStarted(R"(
        - name: S
          components:
            Probe: {onNumber: [{target: /A, call: Probe.Hear, with: 9}, {target: /B, call: Probe.Hear}, Probe.Tick]}
        - {name: A, probe: 0}
        - {name: B, probe: 0})");
    const auto a = GameObject::Find("A")->GetComponent<Probe>();
    source->onNumber.AddListener(a.Get(), &Probe::Hear);
    // The reaction empties the event and kills a later target in the middle of the round. B's call
    // is skipped because its target is dead, while A.Hear1 still comes, since the round goes on
    // with the listeners it began with.
    Probe::reactions["A.Hear9"] = [&](Probe&) {
        source->onNumber.RemoveAllListeners();
        DestroyImmediate(GameObject::Find("B"));
    };
    source->onNumber.Invoke(1);
    EXPECT_EQ(Journal(), "A.Hear9 B.OnDisable B.OnDestroy S.Tick A.Hear1");
    source->onNumber.Invoke(2);
    // RemoveAllListeners took only the listener added in code. Those from the scene's YAML remain,
    // including Tick, which names no target and so goes to S itself.
    EXPECT_EQ(Journal(), "A.Hear9 S.Tick");
}

TEST_F(Lifetime, AListenerAddedWhileAnEventIsRaisedOrRemovedFromACopyOfItChangesOnlyThatEventLater)
{
    const auto source = AddStarted(R"(
        - {name: S, components: {Probe: {onNumber: [Probe.Tick]}}}
        - {name: A, probe: 0}
        - {name: B, probe: 0})");
    const auto a = GameObject::Find("A")->GetComponent<Probe>();
    const auto b = GameObject::Find("B")->GetComponent<Probe>();
    source->onNumber.AddListener(a.Get(), &Probe::Hear);
    const Event<int> copy = source->onNumber;
    bool added = false;
    Probe::reactions["S.Tick"] = [&](Probe&) {
        // Adds B only on the first Tick, as later rounds, those of the copy included, run this
        // reaction too. B misses the round in which it was added and hears the next.
        if (!std::exchange(added, true))
            source->onNumber.AddListener(b.Get(), &Probe::Hear);
    };
    source->onNumber.Invoke(1);
    EXPECT_EQ(Journal(), "S.Tick A.Hear1");
    source->onNumber.Invoke(2);
    EXPECT_EQ(Journal(), "S.Tick A.Hear2 B.Hear2");

    // The copy was taken before B was added and keeps its own list, so it never calls B and still
    // calls A after A has left the original.
    copy.Invoke(3);
    EXPECT_EQ(Journal(), "S.Tick A.Hear3");
    source->onNumber.RemoveListener(a.Get(), &Probe::Hear);
    copy.Invoke(4);
    source->onNumber.Invoke(5);
    EXPECT_EQ(Journal(), "S.Tick A.Hear4 S.Tick B.Hear5");
}

}  // namespace
}  // namespace cw
