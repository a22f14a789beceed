#include "platform/scene/schema.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cw {
namespace {

/// A record whose saved form is gathered from elsewhere just before it is written or copied.
struct Gathered {
    std::vector<int> items;
    const std::vector<int>* source = nullptr;

    static void Describe(Schema<Gathered>& schema)
    {
        schema.Field("items", &Gathered::items);
        schema.BeforeSerialize(&Gathered::Gather);
    }
    void Gather()
    {
        if (source)
            items = *source;
    }
};

/// A copy is taken now; whatever the case changes after it must make the value stop matching that copy, since the
/// copy would then print differently; and a value left alone must go on matching it.
template <class T>
void ExpectMatchesUntilChanged(T value, void (*change)(T&))
{
    const ValueType& type = ValueTypeOf<T>();
    Value copy(type);
    type.copy(&value, copy.Data(), RefRemap{});
    EXPECT_TRUE(type.matches(&value, copy.Data()));
    change(value);
    EXPECT_FALSE(type.matches(&value, copy.Data()));
}

TEST(ValueMatching, AValueMatchesItsCopyUntilAnythingThatItWouldPrintChanges)
{
    {
        SCOPED_TRACE("a number");
        ExpectMatchesUntilChanged<int>(7, [](int& value) { value = 8; });
    }
    {
        SCOPED_TRACE("zero turned negative, which prints as -0");
        ExpectMatchesUntilChanged<float>(0.0f, [](float& value) { value = -0.0f; });
    }
    {
        SCOPED_TRACE("a text");
        ExpectMatchesUntilChanged<std::string>("fluff", [](std::string& value) { value += "y"; });
    }
    {
        SCOPED_TRACE("one part of a vector");
        ExpectMatchesUntilChanged<Vector3>({1, 2, 3}, [](Vector3& value) { value.z = std::nextafter(3.0f, 4.0f); });
    }
    {
        SCOPED_TRACE("an item of a list");
        ExpectMatchesUntilChanged<std::vector<int>>({1, 2, 3}, [](std::vector<int>& value) { value[1] = 5; });
    }
    {
        SCOPED_TRACE("a list grown");
        ExpectMatchesUntilChanged<std::vector<int>>({1, 2}, [](std::vector<int>& value) { value.push_back(0); });
    }
    {
        SCOPED_TRACE("an optional emptied");
        ExpectMatchesUntilChanged<std::optional<int>>(4, [](std::optional<int>& value) { value.reset(); });
    }
}

TEST(ValueMatching, ARecordIsGatheredBeforeItIsComparedAsBeforeItIsCopied)
{
    std::vector<int> live = {1, 2};
    Gathered value{.source = &live};
    const ValueType& type = ValueTypeOf<Gathered>();
    Value copy(type);
    type.copy(&value, copy.Data(), RefRemap{});
    EXPECT_EQ(static_cast<Gathered*>(copy.Data())->items, live);
    EXPECT_TRUE(type.matches(&value, copy.Data()));

    live.push_back(3);
    EXPECT_FALSE(type.matches(&value, copy.Data()));
    EXPECT_EQ(value.items, live);
}

TEST(ValueMatching, ATypeThatCannotBeComparedNeverMatches)
{
    Event<> event;
    const ValueType& type = ValueTypeOf<Event<>>();
    Value copy(type);
    type.copy(&event, copy.Data(), RefRemap{});
    EXPECT_FALSE(type.matches(&event, copy.Data()));
}

}  // namespace
}  // namespace cw
