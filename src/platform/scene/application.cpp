/*
 * Runs the frame loop and the life of the world around it. Step alternates between the world's own
 * callbacks and the systems registered for each phase. A LoopSystem owns its function while the
 * application keeps only a weak reference, so destroying the LoopSystem takes it out of the loop.
 * Static state is reset at both ends of an application's life, so one run does not see that of
 * another.
 */
#include "platform/scene/application.h"

#include "platform/math/random.h"
#include "platform/scene/run_static.h"
#include "platform/scene/runtime/world.h"

namespace cw {

LoopSystem::LoopSystem(Phase phase, std::function<void()> run)
    : run(std::make_shared<std::function<void()>>(std::move(run)))
{
    Application::Get().systems[static_cast<std::size_t>(phase)].push_back(this->run);
}

Application::Application(std::filesystem::path dataFolder, std::uint64_t seed)
    : dataFolder(std::move(dataFolder)), world(std::make_unique<World>())
{
    RunStaticBase::ResetAll();
    Random::Seed(seed);
}

// Behaviours hear of the quit while the world still stands, and only then is it torn down.
// Services go last, from the back of the list, so each can still rely on those added before it.
Application::~Application()
{
    shuttingDown = true;
    world->Broadcast("OnApplicationQuit", &Behaviour::OnApplicationQuit);
    quitting.Invoke();
    world->TearDown(true);
    world->FreeDestroyed();
    // Static state may hold on to things that belong to the services.
    RunStaticBase::ResetAll();
    while (!services.empty())
        services.pop_back();
}

// The order is a contract: poses are computed after animation and late updates and before drawing,
// and destroyed objects are freed only at the very end.
void Application::Step(float seconds)
{
    world->clock.BeginFrame(seconds);
    Run(Phase::Input);
    world->SendPendingStarts();
    RunFixedSteps();

    Run(Phase::BeforeUpdate);
    Run(Phase::Pointer);
    world->Send(world->update);
    world->delayedCalls.Run();
    world->routines.Run(RoutineScheduler::Pass::Update);
    Run(Phase::Navigation);
    Run(Phase::Animation);
    world->Send(world->lateUpdate);

    Run(Phase::BeforeSkinning);
    Run(Phase::Skinning);
    Run(Phase::AfterSkinning);
    world->RunDueDestruction();
    Run(Phase::Layout);
    Run(Phase::Draw);

    world->routines.Run(RoutineScheduler::Pass::EndOfFrame);
    world->RunDueDestruction();
    // The request is taken out before loading, so one made during the load waits for the next
    // frame. When quitting, it is dropped.
    if (const auto scene = std::exchange(world->requestedScene, std::nullopt); scene && !quitRequested)
        Guarded(nullptr, "Loading a scene", [&] { world->LoadScene(*scene); });
    Run(Phase::EndOfFrame);
    world->FreeDestroyed();
}

// Behaviours are told only when the state really changes.
void Application::SetPaused(bool paused)
{
    if (std::exchange(Get().paused, paused) != paused)
        Get().world->Broadcast("OnApplicationPause", [paused](Behaviour& each) { each.OnApplicationPause(paused); });
}

// May run no step or several in one frame, as the clock decides.
void Application::RunFixedSteps()
{
    while (world->clock.NextFixedStep()) {
        world->Send(world->fixedUpdate);
        Run(Phase::Physics);
        world->routines.Run(RoutineScheduler::Pass::FixedStep);
    }
}

void Application::Run(Phase phase)
{
    auto& list = systems[static_cast<std::size_t>(phase)];
    std::erase_if(list, [](const auto& system) { return system.expired(); });
    // By index, since a system may add another.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (const auto system = list[i].lock())
            Guarded(nullptr, "A system of the frame loop", *system);
}

}  // namespace cw
