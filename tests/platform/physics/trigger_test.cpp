/*
 * Checks which enter and exit messages a trigger zone and its visitors receive. Diaries attached
 * to the objects note each message as a sign and a name, and News runs the physics before handing
 * over the notes. Notes stay in a diary until its own News call, so a late call returns the whole
 * history of that object.
 */
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/register_type.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerDiary : public Behaviour, public ITriggerHandler {
public:
    std::vector<std::string> entries;
    bool swallows = false;

    void OnTriggerEnter(Collider& other) override
    {
        entries.push_back("+" + other.Name());
        // Destroys the visitor in the middle of the callback, so the simulation has to cope with a
        // collider that vanishes while it is reporting it. The name is noted first, while the
        // object still exists.
        if (swallows)
            DestroyImmediate(other.gameObject);
    }
    void OnTriggerExit(Collider& other) override { entries.push_back("-" + other.Name()); }
};

class Trigger : public GameTest {
protected:
    Ref<TriggerDiary> zone;

    void SetUp() override
    {
        game.Start();
        RegisterType<TriggerDiary>("TriggerDiary");
        // A unit box scaled by 2 spans -1 to 1 on each axis.
        zone = game.Add("- {name: Zone, scale: 2, boxCollider: {isTrigger: true}}")->AddComponent<TriggerDiary>();
    }

    std::vector<std::string> News(Ref<TriggerDiary> diary)
    {
        game.Step(2, Time::FixedDeltaTime);
        return std::exchange(diary->entries, {});
    }
};

TEST_F(Trigger, TellsBothSidesOnceWhenAColliderIsMovedInAndOut)
{
    // The ball's bounds start at 0.95, inside the zone's edge at 1, but its centre is 0.64 from
    // the nearest edge and its radius is 0.5.
    const auto ball =
        game.Add("- {name: Ball, position: [1.45, 1.45, 0], sphereCollider: {}}")->AddComponent<TriggerDiary>();
    EXPECT_THAT(News(zone), IsEmpty()) << "only their bounds overlap";

    // The ball now reaches in to x = 0.9. Later moves within the zone must bring no further news.
    ball->transform->SetPosition({1.4f, 0, 0});
    EXPECT_THAT(News(zone), ElementsAre("+Ball"));
    ball->transform->SetPosition({});
    zone->transform->SetPosition({0.1f, 0, 0});
    EXPECT_THAT(News(zone), IsEmpty());
    zone->transform->SetPosition({50, 0, 0});
    EXPECT_THAT(News(zone), ElementsAre("-Ball"));
    EXPECT_THAT(News(ball), ElementsAre("+Zone", "-Zone"));
}

TEST_F(Trigger, LetsABodyFallThroughAndTellsTheBodysObject)
{
    const auto body =
        game.Add("- {name: Crate, position: [0, 3, 0], rigidbody: {}, children: [{name: Hull, boxCollider: {}}]}")
            ->AddComponent<TriggerDiary>();
    // In 1.5 s the crate falls about 11, so it passes right through the zone. The zone hears the
    // name of the child's collider, while the diary sits on the parent with the body.
    game.Run(1.5f);
    EXPECT_THAT(News(zone), ElementsAre("+Hull", "-Hull"));
    EXPECT_THAT(News(body), ElementsAre("+Zone", "-Zone"));
}

TEST_F(Trigger, ReportsTheExitOfWhatVanishesInside)
{
    const Ref<GameObject> ball = game.Add("- {name: Ball, sphereCollider: {}}");
    EXPECT_THAT(News(zone), ElementsAre("+Ball"));
    ball->SetActive(false);
    EXPECT_THAT(News(zone), ElementsAre("-Ball"));

    zone->swallows = true;
    ball->SetActive(true);
    game.Add("- {name: Other, sphereCollider: {}}");
    // Each visitor is destroyed on entry, yet its exit must still be reported, and before the next
    // one enters.
    EXPECT_THAT(News(zone), ElementsAre("+Ball", "-Ball", "+Other", "-Other"));
}

TEST_F(Trigger, FollowsTheLayerMatrixInContent)
{
    const Ref<GameObject> ball = game.Add("- {name: Ball, layer: ViewModel, sphereCollider: {}}");
    EXPECT_THAT(News(zone), IsEmpty());
    // The ball already sits inside the zone, so the layer change alone has to bring the entry.
    ball->SetLayer(Layers::Default);
    EXPECT_THAT(News(zone), ElementsAre("+Ball"));
}

}  // namespace
}  // namespace cw
