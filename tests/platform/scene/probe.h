/*
 * Supplies the components and the fixture with which tests watch a scene from inside. Each message
 * goes through Probe::Note into one static journal, and a matching entry in the static reactions
 * then runs test code in the middle of that message. ProbeTest registers the types, empties both
 * stores around each test, and hands out the journal as one string.
 */
#pragma once

#include "platform/scene/register_type.h"
#include "support/game_test.h"

namespace cw {

// Declares nothing to call; it gives references and searches an interface to go by that is not
// itself a component.
class INamedThing {
public:
    virtual ~INamedThing() = default;
};

/// Writes each message it gets into a journal ("A.Awake"), and then runs what the test attached to that entry.
class Probe : public Behaviour, public INamedThing {
public:
    static inline std::vector<std::string> journal;
    // Keyed by the full journal entry, such as "A.Hear9", for all probes together. A reaction must
    // not remove its own entry, since that would destroy the function while it runs.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    int number = 0;
    Ref<GameObject> other;
    std::vector<Ref<INamedThing>> things;
    Event<int> onNumber;

    static void Describe(Schema<Probe>& schema)
    {
        schema.Field("number", &Probe::number);
        schema.Field("other", &Probe::other);
        schema.Field("things", &Probe::things);
        schema.Field("onNumber", &Probe::onNumber);
        schema.Action("Hear", &Probe::Hear);
        schema.Action("Tick", &Probe::Tick);
        // Lets a scene write "probe: 0" for a Probe whose number is 0.
        schema.Shorthand("probe", "number");
        schema.Check([](const Probe& probe) { return std::string(probe.number < 0 ? "number is negative" : ""); });
    }

    void Note(const std::string& what)
    {
        // The entry goes in before the reaction, so whatever the reaction causes is listed after
        // it. The name is read each time, so a renamed object writes under its new name.
        journal.push_back(Name() + '.' + what);
        if (const auto reaction = reactions.find(journal.back()); reaction != reactions.end())
            reaction->second(*this);
    }
    void Hear(int value) { Note("Hear" + std::to_string(value)); }
    void Tick() { Note("Tick"); }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnSceneUnloading() override { Note("Unloading"); }
};

// Only this type and its subtype write frame messages; a plain Probe adds nothing to the journal
// while frames merely pass.
class BusyProbe : public Probe {
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

class EarlyProbe : public BusyProbe {
public:
    static void Describe(Schema<EarlyProbe>& schema) { schema.ExecutionOrder(-1); }
};

class ProbeTest : public GameTest {
protected:
    ProbeTest()
    {
        RegisterType<Behaviour>("Behaviour");
        RegisterType<Probe>("Probe");
        RegisterType<BusyProbe, Probe>("BusyProbe");
        RegisterType<EarlyProbe, BusyProbe>("EarlyProbe");
        // The journal is static and would otherwise carry entries over from the previous test.
        Probe::journal.clear();
    }

    void TearDown() override
    {
        // Reactions may refer to locals of the test body, which are gone by now, so they have to
        // be dropped before the base teardown can set off another message.
        Probe::reactions.clear();
        GameTest::TearDown();
    }

    /// What happened since the last call, separated by spaces.
    static std::string Journal()
    {
        std::string text;
        for (const std::string& entry : std::exchange(Probe::journal, {}))
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    /// Adds objects and lets them start, with an empty journal afterwards.
    Ref<Probe> AddStarted(const std::string& yaml)
    {
        const auto probe = game.Add<Probe>(yaml);
        // A frame of no length brings Start without a fixed round and without any game time
        // passing.
        game.Step(1, 0);
        Journal();
        return probe;
    }
};

}  // namespace cw
