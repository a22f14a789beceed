/*
 * Loads YAML prefabs through a Probe component that journals the calls it gets, and converts a
 * described struct to and from JSON. File text is registered with AddContent before it is loaded,
 * and faulty input in either format must end in a DataError.
 */
#include "platform/assets/json.h"
#include "platform/assets/resources.h"
#include "platform/scene/probe.h"

namespace cw {
namespace {

using testing::HasSubstr;
using Content = ProbeTest;

TEST_F(Content, PrefabsNestAndTakeOverrides)
{
    game.AddContent("prefabs/test/bulb.yaml", R"(
        name: Bulb
        components: {Probe: {number: 1, other: /Wire, onNumber: [Probe.Tick]}}
        children: [{name: Wire}])");
    game.AddContent("prefabs/test/lamp.yaml", R"(
        name: Lamp
        components: {Probe: {other: prefabs/test/lamp}}
        children: [{prefab: test/bulb, probe: 2}])");
    const auto lamp = game.Add<Probe>(R"(
        - prefab: test/lamp
          overrides:
            Bulb: {scale: 3, components: {Probe: {onNumber+: [{target: /Switch, call: Probe.Hear}]}}}
        - {name: Switch, probe: 0})");
    const auto bulb = lamp->transform->Find("Bulb")->GetComponent<Probe>();
    // Empties the journal, so that the check below sees just what Invoke causes.
    Journal();

    EXPECT_EQ(bulb->number, 2);
    // A leading slash is resolved in the scope of the text that holds it: /Wire stays inside the
    // bulb, while /Switch finds the lamp's sibling.
    EXPECT_EQ(bulb->other->Path(), "Lamp/Bulb/Wire");
    EXPECT_EQ(bulb->transform->LocalScale(), (Vector3{3, 3, 3}));
    // The plus in onNumber+ appends to the prefab's own list, so Tick still runs, and runs first.
    bulb->onNumber.Invoke(4);
    EXPECT_EQ(Journal(), "Bulb.Tick Switch.Hear4");
    // A prefab's name yields the loaded prefab itself, which is inactive, not a new instance of
    // it.
    EXPECT_TRUE(lamp->other == Resources::LoadPrefab("test/lamp"));
    EXPECT_FALSE(lamp->other->ActiveInHierarchy());
    EXPECT_FALSE(Resources::LoadPrefab("../prefabs/test/lamp"));
}

TEST_F(Content, AFaultIsRefusedWithFileLineAndField)
{
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Nope: {}}", "Nope: there is no component class"},
        {"components: {Probe: {nope: 1}}", "nope: Probe has no such field"},
        {"components: {Probe: {number: 1.5}}", "number: expected a whole number"},
        {"components: {Probe: {number: -1}}", "Probe: number is negative"},
        {"components: {Probe: {other: ../Nope}}", "other: there is nothing at"},
        {"components: {Probe: {onNumber: [Probe.Nope]}}", "onNumber: there is no operation Probe.Nope"},
        {"components: {Probe: {onNumber: [GameObject.SetActive]}}", "onNumber: SetActive needs an argument"},
        {"position: [1, 2]", "position: expected a list of 3"},
        {"layer: Nope", "layer: there is no layer"},
        {"name: Twice", "name: given twice"},
        {"prefab: test/nope", "prefab: there is no file"},
        {"children: [{prefab: test/faulty}]", "prefab: prefabs/test/faulty.yaml contains itself"},
        {"tag: a: b", ""},
    };
    for (const auto& [line, complaint] : cases) {
        game.AddContent("prefabs/test/faulty.yaml", Format("name: Faulty\n{}\n", line));
        // The same path gets new text for each case, so each one loads in a freshly started game.
        game.Restart();
        EXPECT_THAT([] { Resources::LoadPrefab("test/faulty"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(Format("prefabs/test/faulty.yaml:2: {}", complaint))));
        game.Quit();
    }
}

// Covers text, a list, an optional and a 64-bit number. The order of the fields in Describe is the
// order in which they are written.
struct Sample {
    std::string text;
    std::vector<float> numbers;
    std::optional<Vector3> place;
    std::uint64_t big = 7;

    static void Describe(Schema<Sample>& schema)
    {
        schema.Field("text", &Sample::text);
        schema.Field("numbers", &Sample::numbers);
        schema.Field("place", &Sample::place);
        schema.Field("big", &Sample::big);
    }
};

TEST(Json, ReadsBackExactlyWhatItWrote)
{
    // JSON has no number for infinity, so it becomes a string. ~0ull lies far above 2^53, so a
    // detour through a double would change it.
    Sample sample{"a \"b\"\n\xc3\xa9", {0.1f, 1e-30f, Mathf::Infinity}, Vector3{1, 2, 3}, ~0ull};
    EXPECT_EQ(Json::ToJson(sample), "{\"text\":\"a \\\"b\\\"\\n\xc3\xa9\",\"numbers\":[0.1,1e-30,\"inf\"],"
                                    "\"place\":{\"x\":1,\"y\":2,\"z\":3},\"big\":18446744073709551615}");
    const auto back = Json::FromJson<Sample>(Json::ToJson(sample, Json::Style::Pretty));
    EXPECT_EQ(std::tie(back.text, back.numbers, back.place, back.big),
              std::tie(sample.text, sample.numbers, sample.place, sample.big));
}

TEST(Json, PassesOverUnknownFieldsAndRefusesNonsense)
{
    // A field that is absent keeps its default, here 7.
    EXPECT_EQ(Json::FromJson<Sample>(R"({"later": [1], "place": null})").big, 7u);
    // The 100000 open brackets must be refused with an error, not followed down until the stack
    // runs out.
    for (const std::string& text : {std::string(), std::string("{\"big\": -1}"), std::string("[]"), std::string("{} x"),
                                    std::string(100000, '[')})
        EXPECT_THROW(Json::FromJson<Sample>(text), DataError) << text.substr(0, 20);
}

}  // namespace
}  // namespace cw
