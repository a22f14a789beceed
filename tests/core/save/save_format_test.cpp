/*
 * Pins down the texts that a save consists of, from single values up to the whole file. Values
 * pass through SaveSystem by way of two typed helpers, and files through SaveData, which prints
 * them with a digest and refuses them when they are damaged. Both directions are checked: what is
 * written must read back equal, and what is malformed must give nothing, a default or a refusal,
 * depending on the case. The last test leaves the text aside and fills SaveData by hand, to check
 * its lookups when ids repeat.
 */
#include "core/save/save_test.h"
#include "platform/assets/json.h"
#include "platform/input/key_code.h"

#include <variant>

namespace cw {
namespace {

template <class T>
std::string TextOf(T value)
{
    return SaveSystem::ValueToText(ValueTypeOf<T>(), &value);
}

// Nothing comes back only where TextToValue itself gives nothing; other unreadable texts come back
// as the type's default. The cast relies on the value holding the very type that was asked for.
template <class T>
std::optional<T> ValueOf(const std::string& text)
{
    const std::optional<Value> value = SaveSystem::TextToValue(text, ValueTypeOf<T>());
    return value ? std::optional(*static_cast<T*>(value->Data())) : std::nullopt;
}

// The fold calls the lambda once for each argument, and the type of the argument decides how its
// text is read back. That is why the small integers are spelled with their exact types.
template <class... T>
void ExpectRoundTrip(T... values)
{
    ([](auto value) { EXPECT_EQ(ValueOf<decltype(value)>(TextOf(value)), value) << TextOf(value); }(values), ...);
}

TEST(SaveFormat, EveryKindOfValueReadsBackAsWritten)
{
    ExpectRoundTrip(true, 'x', std::int8_t{-128}, std::uint8_t{255}, std::int16_t{-300}, UINT32_MAX, INT64_MIN,
                    UINT64_MAX);
    // The comparison is exact, so the text must carry enough digits to bring back the same number
    // and not just a near one.
    ExpectRoundTrip(0.1f, 16777216.0f, 1.0f / 3, 1e-38f, INFINITY, 1.0 / 3);
    ExpectRoundTrip(KeyCode::Mouse1, std::string("a \"b\", c"), std::vector<int>{1, 2}, Vector2{1, 2},
                    Color{0.1f, 0.2f, 0.3f, 0.4f});
}

TEST(SaveFormat, OddTextsReadAsNothingOrTheDefault)
{
    EXPECT_EQ(ValueOf<int>(""), std::nullopt);
    EXPECT_EQ(ValueOf<int>(TextOf(std::optional<int>())), std::nullopt);
    // The number is beyond the largest int, 2147483647. It reads as 0 and is neither clamped nor
    // taken as missing.
    EXPECT_EQ(ValueOf<int>("99999999999"), 0);
    EXPECT_EQ(ValueOf<bool>("True"), true);
    // Quotes are trimmed from both ends, however many there are: two go in front and one behind,
    // while the one between the letters stays.
    EXPECT_EQ(ValueOf<std::string>("\"\"a\"b\""), "a\"b");
    // One bad field costs the whole vector: the x of 1 is not kept beside a y that is a list.
    EXPECT_EQ(ValueOf<Vector3>(R"({"x": 1, "y": []})"), Vector3{});
}

TEST(SaveFormat, NumbersReadInTheStyleOfTheirKind)
{
    // The expected value's type is the kind that the text is read as.
    using Number = std::variant<std::int32_t, std::int64_t, float, double>;
    // Whole numbers allow space around them and one sign, but no commas, points or exponents. The
    // floating kinds skip commas before the point without checking the groups, so 1,5 is 15, and
    // -1,000,000.25e-2 becomes -1000000.25 / 100 = -10000.0025. A comma before the first digit or
    // after the point spoils the number, and one too large for its kind gives 0, not infinity.
    const std::pair<const char*, Number> cases[] = {
        {" 42 ", 42},
        {"\t+7\n", 7},
        {"-2147483648", INT32_MIN},
        {"+9223372036854775807 ", INT64_MAX},
        {"3.0", 0},
        {"12abc", 0},
        {"1,234", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"99999999999", 0},
        {"99999999999", std::int64_t{99999999999}},
        {"9223372036854775808", std::int64_t{0}},
        {"1,234.5", 1234.5f},
        {" -1,000,000.25e-2 ", -10000.0025},
        {"1,5", 15.0f},
        {"+.5", 0.5f},
        {"2.", 2.0},
        {"1E+3", 1000.0f},
        {",5", 0.0f},
        {"1.2,3", 0.0f},
        {"1e", 0.0},
        {"1.5f", 0.0f},
        {"1e999", 0.0f},
        {" inf", INFINITY},
    };
    for (const auto& [text, expected] : cases) {
        // Visiting hands over the number in the type it is held as, so the same text can be read
        // as two kinds: 99999999999 is 0 as a 32-bit number and itself as a 64-bit one.
        std::visit([&](auto number) { EXPECT_EQ(ValueOf<decltype(number)>(text), number) << '"' << text << '"'; },
                   expected);
    }
}

TEST(SaveFormat, TheFileHasItsFieldsInAFixedOrder)
{
    SaveData data;
    data.global.GetOrCreateObject("g");
    SpawnedObjectRecord& record = data.GetOrCreateScene(2).GetOrCreateSpawned("s", "crate");
    record.SetMember("Lamp", "at", "stale", "int");
    // The same component and member again replaces both the value and its type, so nothing of the
    // stale entry may appear in the text below.
    record.SetMember("Lamp", "at", TextOf(Vector2{1, 2.5f}), "Vector2");
    // An id that exists already keeps its prefab key; the one passed here is ignored.
    EXPECT_EQ(data.GetScene(2)->GetOrCreateSpawned("s", "other").prefabKey, "crate");

    // Parsing and printing again takes the line breaks out but keeps the order of the fields. The
    // digest is compared as well, so a change in how it is worked out fails here too.
    EXPECT_EQ(
        Json::Print(Json::Parse(data.ToText())),
        R"({"version":1,"scenes":[{"buildIndex":2,"objects":[],"spawned":[{"prefabKey":"crate","id":"s",)"
        R"("position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":0},"scale":{"x":0,"y":0,"z":0},)"
        R"("members":[{"componentType":"Lamp","memberName":"at","value":"{\"x\":1,\"y\":2.5}",)"
        R"("valueType":"Vector2"}],"active":true}]}],"global":{"objects":[{"id":"g","members":[]}]},"generation":0,)"
        R"("digest":"9107972da9bd91bf"})");

    // A value kept to be printed later, as a commit keeps it, prints as its text would have.
    SaveData later = data;
    Vector2 at{1, 2.5f};
    later.GetScene(2)
        ->GetOrCreateSpawned("s", "crate")
        .SetMember("Lamp", "at", SavedText::Of(ValueTypeOf<Vector2>(), &at), "Vector2");
    // The variable is cleared before printing, so the kept text must hold its own copy of the
    // vector and not look at this one.
    at = {};
    EXPECT_EQ(later.ToText(), data.ToText());
}

TEST(SaveFormat, AFileTheGameWroteReadsBackEvenWithNumbersThatAreNotFinite)
{
    // An object knocked out of the world has such a pose, and the writer spells those numbers as texts.
    SaveData data;
    data.GetOrCreateScene(2).GetOrCreateSpawned("s", "crate").position = {NAN, INFINITY, -INFINITY};
    const std::string text = data.ToText();
    std::optional<SaveData> read = SaveData::FromText(text);
    ASSERT_TRUE(read) << SaveData::LastComplaint();
    const Vector3 position = read->GetScene(2)->GetSpawned("s")->position;
    // NaN is not equal to itself, so it cannot be compared like the two infinities.
    EXPECT_TRUE(std::isnan(position.x));
    EXPECT_EQ(position.y, INFINITY);
    EXPECT_EQ(position.z, -INFINITY);

    // Any other text in place of a number is damage.
    for (const char* number : {R"("1.5")", R"("")", R"("infinite")", R"("nan ")", R"("-")"}) {
        std::string damaged = text;
        // The search includes the opening quote and so passes over the negative infinity: it is y
        // that gets replaced, five characters with its quotes.
        damaged.replace(damaged.find(R"("inf")"), 5, number);
        EXPECT_FALSE(SaveData::FromText(damaged)) << number;
    }
}

TEST(SaveFormat, AnyChangeToAFileWithADigestAndLostIdsOrNamesInOneWithoutAreDamage)
{
    SaveData data;
    data.GetOrCreateScene(2).GetOrCreateObject("gate").SetMember("Gate", "open", "true", "bool");
    data.GetOrCreateScene(2).GetOrCreateSpawned("wheel-1", "wheel").SetMember("Wheel", "slots", "2", "int");
    data.GetOrCreateScene(2).GetOrCreateSpawned("wheel-2", "wheel").SetMember("Wheel", "slots", "1", "int");
    data.global.GetOrCreateObject("bank").SetMember("Bank", "coins", "5", "int");
    data.generation = 12;
    const std::string written = data.ToText();
    ASSERT_TRUE(SaveData::FromText(written));
    EXPECT_EQ(SaveData::FromText(written)->generation, 12);

    const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
    };
    // Sound in form, as a hand or a flipped bit leaves them; the digest shows each.
    std::string scenesEmptied = written;
    // Replaces everything from the scenes up to the global section with an empty list, which
    // leaves valid JSON that has merely lost its world.
    scenesEmptied.replace(scenesEmptied.find("\"scenes\": ["),
                          scenesEmptied.find("\"global\"") - scenesEmptied.find("\"scenes\": ["),
                          "\"scenes\": [],\n  ");
    for (const std::string& damaged :
         {scenesEmptied, replaced(written, "wheel-2", "wheel-1"), replaced(written, "\"wheel-1\"", "\"\""),
          replaced(written, "\"slots\"", "\"slats\""), replaced(written, "\"generation\": 12", "\"generation\": 13")}) {
        ASSERT_FALSE(damaged.empty());
        EXPECT_FALSE(SaveData::FromText(damaged)) << damaged;
        // The reason is checked too, since a refusal on other grounds would not show that the
        // digest covers the change.
        EXPECT_EQ(SaveData::LastComplaint(), "the digest does not match");
    }

    // Without a digest, as the versions before wrote them, only ids and names can show the damage.
    std::string earlier = written.substr(0, written.find(",\n  \"generation\"")) + "\n}";
    // The untouched text must read, or the refusals below would prove nothing about the changes
    // made to it.
    ASSERT_TRUE(SaveData::FromText(earlier));
    // Those versions wrote no world before a scene was saved in it.
    std::string earlierScenesEmptied = earlier;
    earlierScenesEmptied.replace(earlierScenesEmptied.find("\"scenes\": ["),
                                 earlierScenesEmptied.find("\"global\"") - earlierScenesEmptied.find("\"scenes\": ["),
                                 "\"scenes\": [],\n  ");
    // Among these are an id used twice, also between a placed and a spawned object of one scene,
    // and empty ids and names. The last one has a generation but no digest, which is refused as
    // well.
    for (const std::string& damaged :
         {earlierScenesEmptied, replaced(earlier, "wheel-2", "wheel-1"), replaced(earlier, "\"wheel-1\"", "\"\""),
          replaced(earlier, "\"wheel-1\"", "\"gate\""), replaced(earlier, "\"bank\"", "\"\""),
          replaced(earlier, "\"members\": [", "\"members\": [{}, "),
          replaced(earlier, R"("memberName": "slots")", R"("memberName": "")"),
          replaced(earlier, "\"version\": 1", "\"version\": 1, \"generation\": 3")}) {
        ASSERT_FALSE(damaged.empty());
        EXPECT_FALSE(SaveData::FromText(damaged)) << damaged;
    }
}

TEST(SaveFormat, LookupsFindTheLastDuplicateAndSurviveRemovals)
{
    // No file that the game reads has such repeats, so they are made here.
    SaveData data;
    data.scenes.resize(2);
    data.scenes[0].buildIndex = data.scenes[1].buildIndex = 1;
    for (const char* id : {"a", "b", "a"})
        data.scenes[1].objects.push_back({.id = id});
    // The lists were filled directly, so the index knows nothing of them until it is rebuilt.
    data.RebuildIndex();
    SceneSaveData& section = data.GetOrCreateScene(1);
    EXPECT_EQ(&section, &data.scenes.at(1));
    EXPECT_EQ(section.GetObject("a"), &section.objects.at(2));
    // Removes both entries with this id, not just the one that the lookup finds. The remaining
    // object moves from place 1 to 0, and the index has to follow.
    section.RemoveObject("a");
    EXPECT_EQ(section.GetObject("a"), nullptr);
    EXPECT_EQ(section.GetObject("b"), &section.objects.at(0));

    // In the global section the first of them is the one that is saved and restored.
    for (const char* id : {"a", "b", "a"})
        data.global.objects.push_back({.id = id});
    data.global.RebuildIndex();
    // Here the rule is the reverse of the one for scenes: of the entries at 0 and 2, the lookup
    // gives the one at 0.
    EXPECT_EQ(data.global.GetObject("a"), &data.global.objects.at(0));
    EXPECT_EQ(&data.global.GetOrCreateObject("a"), &data.global.objects.at(0));
}

}  // namespace
}  // namespace cw
