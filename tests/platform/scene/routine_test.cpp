/*
 * Checks when routines resume, what ends them, and how delayed calls differ from them. Small
 * coroutines write notes through the fixture's started probe, so their progress shows in the same
 * journal as the messages. StartRoutine runs a routine up to its first wait, which is why a first
 * note appears before any step.
 */
#include "platform/scene/probe.h"

namespace cw {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it;
// references to temporaries would dangle after the first wait.
template <class Wait>
Routine Repeat(Ref<Probe> probe, std::string note, Wait wait)
{
    for (;;) {
        probe->Note(note);
        co_await wait;
    }
}

// "After" appears only if the inner routine comes to its end, so its absence shows that the outer
// one was ended too.
Routine Nest(Ref<Probe> probe, Routine inner)
{
    co_await std::move(inner);
    probe->Note("After");
}

template <class Wait>
Routine Once(Wait wait)
{
    co_await wait;
}

class Routines : public ProbeTest {
protected:
    Ref<Probe> probe = AddStarted("- {name: A, probe: 0}");
};

TEST_F(Routines, EachWaitEndsAtItsOwnPointOfTheFrame)
{
    probe->gameObject->AddComponent<BusyProbe>();
    probe->StartRoutine(Repeat(probe, "End", WaitForEndOfFrame{}));
    probe->StartRoutine(Repeat(probe, "Frame", NextFrame{}));
    probe->StartRoutine(Repeat(probe, "Step", WaitForFixedUpdate{}));
    EXPECT_EQ(Journal(), "A.Awake A.OnEnable A.End A.Frame A.Step");
    game.Step(1, 0.04f);
    // A frame of 0.04 s holds two fixed rounds, and the wait for a fixed update ends after each of
    // them.
    EXPECT_EQ(Journal(), "A.Start A.Fixed A.Step A.Fixed A.Step A.Update A.Frame A.Late A.End");
    // Each wait that began in its own pass ends in the next one.
    game.Step(1, 0.04f);
    EXPECT_EQ(Journal(), "A.Fixed A.Step A.Fixed A.Step A.Update A.Frame A.Late A.End");
}

TEST_F(Routines, OnlyRealSecondsPassWhileTimeStands)
{
    const auto scaled = probe->StartRoutine(Once(WaitForSeconds{1}));
    const auto real = probe->StartRoutine(Once(WaitForSecondsRealtime{1}));
    probe->StartRoutine(Nest(probe, Once(real)));
    Time::SetScale(0);
    // By default a step lasts 1/60 s, so 59 of them fall just short of the real second and the
    // next one completes it. The scaled wait gets nowhere at scale 0.
    game.Step(59);
    EXPECT_TRUE(real);
    game.Step();
    EXPECT_FALSE(real);
    game.Step();
    EXPECT_TRUE(scaled);
    EXPECT_EQ(Journal(), "A.After");
}

TEST_F(Routines, SurviveDisablingButNotDeactivation)
{
    const auto routine = probe->StartRoutine(Repeat(probe, "Frame", NextFrame{}));
    probe->SetEnabled(false);
    game.Step();
    EXPECT_EQ(Journal(), "A.Frame A.OnDisable A.Frame");

    probe->gameObject->SetActive(false);
    EXPECT_FALSE(probe->StartRoutine(Repeat(probe, "Refused", NextFrame{})));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The probe itself is still disabled, so switching its object sends no messages. The empty
    // journal below thus shows that neither the old routine nor the refused one ran.
    probe->gameObject->SetActive(true);
    game.Step();
    EXPECT_FALSE(routine);
    EXPECT_EQ(Journal(), "");
}

TEST_F(Routines, MayEndThemselvesFromInsideANestedOne)
{
    const std::function<void(Probe&)> endings[] = {
        [](Probe& self) { self.StopAllRoutines(); },
        [](Probe& self) { self.other->SetActive(false); },
        [](Probe& self) { DestroyImmediate(self.gameObject); },
    };
    for (const auto& ending : endings) {
        Probe::reactions.clear();
        auto routine = probe->StartRoutine(Nest(probe, Repeat(probe, "Frame", NextFrame{})));
        // Set only after the start, so the first note passes and the ending strikes when the
        // routine resumes.
        Probe::reactions["A.Frame"] = ending;
        Journal();
        game.Step(3);
        EXPECT_EQ(std::ranges::count(Probe::journal, "A.Frame"), 1);
        EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr("After")));
        EXPECT_FALSE(routine);
        routine.Stop();
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("A (Probe): A routine failed")));
}

TEST_F(Routines, DelayedCallsSurviveDeactivationUntilCancelled)
{
    probe->InvokeRepeating(&Probe::Tick, 1, 0.5f);
    probe->gameObject->SetActive(false);
    game.Run(0.9f);
    EXPECT_EQ(Journal(), "A.OnDisable");
    // 2.1 s have now passed in all, with ticks due at 1, 1.5 and 2 s. The deactivated object does
    // not hold them back.
    game.Run(1.2f);
    EXPECT_EQ(Journal(), "A.Tick A.Tick A.Tick");

    Probe::reactions["A.Tick"] = [](Probe& self) { self.CancelInvoke(&Probe::Tick); };
    game.Run(3);
    EXPECT_EQ(Journal(), "A.Tick");
    EXPECT_FALSE(probe->IsInvoking(&Probe::Tick));

    probe->Invoke(&Probe::Tick, 0.1f);
    // The pending call dies with its component. OnDisable is missing because the object was
    // already inactive.
    Destroy(probe);
    game.Run(1);
    EXPECT_EQ(Journal(), "A.OnDestroy");
}

}  // namespace
}  // namespace cw
