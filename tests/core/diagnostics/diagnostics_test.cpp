/*
 * Reads the log to check the tools that explain an object's life and the state of its save. The
 * fixture enters the farm, then collects every line in `lines`, while errors and warnings are
 * looked up separately. Tests clear the lines between steps, so that each check sees only what its
 * own step wrote.
 */
#include "core/diagnostics/destroy_tracer.h"
#include "core/diagnostics/save_debug_tester.h"
#include "core/diagnostics/save_record_inspector.h"
#include "core/save/save_test.h"
#include "platform/storage/operating_system.h"

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Diagnostics : public SaveTest {
protected:
    std::vector<std::string> lines;
    // Declared after `lines`, so the list exists before the sink can write to it and is destroyed
    // after it.
    LogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};

    void SetUp() override
    {
        Enter(Farm);
        lines.clear();
    }
};

TEST_F(Diagnostics, TracersReportAnObjectsLifeAndWhoEndedIt)
{
    const auto tracer = game.Add<DestroyTracer>("- {name: Vase, components: {LifecycleLogger: {}, DestroyTracer: {}}}");
    // Two steps of 0.25 reach the half second: the object survives the first and is gone after the
    // second.
    tracer->DestroyAfter(0.5f);
    game.Step(1, 0.25f);
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("[Object] Awake"), HasSubstr("[Vase] OnEnable"), HasSubstr("[Vase] Start")));

    // A short stack is logged whole, and a longer one is cut at ten lines: 12 frames give 10.
    for (const auto& [depth, logged] : {std::pair{2, 2}, {12, 10}}) {
        lines.clear();
        tracer->LogFrames(std::vector<StackFrame>(depth));
        EXPECT_THAT(lines, SizeIs(logged));
    }

    lines.clear();
    game.Step(1, 0.25f);
    EXPECT_FALSE(tracer);
    EXPECT_THAT(lines, Contains("Vase is being destroyed.").Times(1));
    EXPECT_THAT(lines, Contains(HasSubstr("[Vase] OnDestroy")));
}

TEST_F(Diagnostics, TheSaveTesterSaysWhatStandsInTheWayOfSaving)
{
    const auto wheel = game.Add(R"(
- name: Wheel
  components: {SaveableEntity: {}, SlotIncomeGenerator: {}, SaveDebugTester: {}, SaveRecordInspector: {}}
)");
    const auto tester = wheel->GetComponent<SaveDebugTester>();
    game.Run(0.6f);
    EXPECT_THAT(game.warnings, Contains(HasSubstr("no save file")));

    tester->TestSave();
    tester->RunDiagnostics();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no prefab key")));

    // The missing key was the error above, so setting it is what lets the same diagnosis end in
    // "ready".
    wheel->GetComponent<SaveableEntity>()->SetPrefabKey("wheel");
    tester->TestAddSlot();
    tester->TestSave();
    tester->RunDiagnostics();
    EXPECT_THAT(lines, Contains(HasSubstr("ready")));

    lines.clear();
    wheel->GetComponent<SaveRecordInspector>()->Inspect();
    // The count of 1 comes from the slot added before the second save, so the inspector has read
    // that save.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("1 spawned"), "Saved slot count: 1"));

    game.Add<SaveDebugTester>("- {name: Bare, components: {SaveDebugTester: {}}}")->RunDiagnostics();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace cw
