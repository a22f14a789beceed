#include "interaction/controller/hands.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/rendering/camera.h"
#include "platform/scene/scene_manager.h"
#include "player/flyer/fly_camera_controller.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"

namespace cw {

namespace {

/// Turns the flyer's view to the point with the mouse.
void Steer(SimulatedPlayer& player, const FlyCameraController& flyer, Vector3 point)
{
    constexpr float lookPerPixel = 0.1f;
    const Vector3 now = flyer.ViewTransform->EulerAngles();
    const Vector3 wanted = Quaternion::LookRotation(point - flyer.ViewTransform->Position()).EulerAngles();
    player.MoveMouseBy(Vector2{Mathf::DeltaAngle(now.y, wanted.y), Mathf::DeltaAngle(wanted.x, now.x)} /
                       (flyer.MouseSensitivity * lookPerPixel));
}

/// Beams at one critter after another until the flyer holds one.
void CatchWithTheBeam(YardPlayer& yard, RunningGame& game, const FlyCameraController& flyer)
{
    for (const Ref<WanderingCreature>& critter : FindObjectsOfType<WanderingCreature>()) {
        if (flyer.IsHoldingObject())
            break;
        game.Run(2);
        Steer(yard, flyer, critter->transform->Position() + Vector3{0, 0.4f, 0});
        yard.Press(KeyCode::Mouse0);
    }
}

TEST_F(Playthrough, CatchersFlyerBeamsUpACritterAndHandsItOver)
{
    YardPlayer yard{game};
    yard.Start();
    yard.Use("Flyer pad/Desk");
    const auto flyer = FindObjectOfType<FlyCameraController>();
    const Vector3 standing = yard.Position();
    EXPECT_EQ(Camera::Main()->transform, flyer->ViewTransform);
    EXPECT_TRUE(yard.Sees("Beam: LMB"));
    EXPECT_TRUE(yard.Sees("Log note: H"));
    std::vector<std::string> notes;
    {
        const LogSink sink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info && line.find("flyer") != line.npos)
                notes.emplace_back(line);
        });
        yard.Press(KeyCode::H);
    }
    EXPECT_THAT(notes, testing::SizeIs(1));

    yard.Hold(KeyCode::Space, 1.5f);
    Steer(yard, *flyer, {-24, 0, -18});
    yard.Hold(KeyCode::W, 5);
    yard.Press(KeyCode::F1);
    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    game.Run(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);
    CatchWithTheBeam(yard, game, *flyer);
    ASSERT_TRUE(flyer->IsHoldingObject());
    EXPECT_FALSE(FindObjectOfType<TaskItemInteractable>());

    yard.Press(KeyCode::F);
    EXPECT_THAT(yard.Position(), IsNear(standing, 0.05f));
    yard.Use(flyer->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(flyer->IsHoldingObject());

    yard.Use("Flyer pad/Desk");
    game.Run(1);
    yard.Press(KeyCode::F);
    EXPECT_TRUE(Hands::AreFull());

    yard.Press(KeyCode::E);
    ASSERT_TRUE(flyer->Enabled());
    yard.Press(KeyCode::Escape);
    yard.Press(KeyCode::F1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
    yard.Restart();
    EXPECT_TRUE(Hands::AreFull());
}

TEST_F(Playthrough, CatchersFlyerStillHoldsItsCatchAfterARestart)
{
    YardPlayer yard{game};
    yard.Start();
    yard.Use("Flyer pad/Desk");
    yard.Hold(KeyCode::Space, 1.5f);
    Steer(yard, *FindObjectOfType<FlyCameraController>(), {-24, 0, -18});
    yard.Hold(KeyCode::W, 5);
    CatchWithTheBeam(yard, game, *FindObjectOfType<FlyCameraController>());
    ASSERT_TRUE(FindObjectOfType<FlyCameraController>()->IsHoldingObject());
    yard.Press(KeyCode::F);

    yard.Restart();
    const auto flyer = FindObjectOfType<FlyCameraController>();
    ASSERT_TRUE(flyer->IsHoldingObject());
    yard.Use(flyer->gameObject);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_FALSE(flyer->IsHoldingObject());
    yard.Restart();
    EXPECT_FALSE(FindObjectOfType<FlyCameraController>()->IsHoldingObject()) << "handed over once";
}

}  // namespace

}  // namespace cw
