#pragma once

#include "platform/scene/event.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

#include <filesystem>

namespace cw {

class World;

/// One run of the game: the scene's objects, the frame loop and the engine's services. One exists at a time.
///
/// Making one resets every RunStatic. Destroying it quits: OnApplicationQuit, the teardown of all objects, and then
/// the services in reverse order of installation.
class Application : public Service<Application> {
public:
    /// Raised after OnApplicationQuit, before the teardown.
    Event<> quitting;

    Application(std::filesystem::path dataFolder, std::uint64_t seed);
    ~Application();

    /// Makes a service that lives as long as the application. Services join the loop through LoopSystem members.
    template <class T, class... Args>
    T& Install(Args&&... args)
    {
        return Install(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& Install(std::unique_ptr<T> service)
    {
        T& installed = *service;
        services.emplace_back(std::move(service));
        return installed;
    }

    /// Runs one frame of that many real seconds.
    void Step(float seconds);
    bool QuitRequested() const { return quitRequested; }

    /// Asks for the game to end after this frame.
    static void Quit() { Get().quitRequested = true; }
    /// True from the quit message on.
    static bool IsQuitting() { return Get().shuttingDown; }
    /// Sends OnApplicationPause when the state changes.
    static void SetPaused(bool paused);
    /// The folder that holds the player's files.
    static const std::filesystem::path& PersistentDataPath() { return Get().dataFolder; }

private:
    friend class LoopSystem;

    static constexpr auto PhaseCount = static_cast<std::size_t>(Phase::EndOfFrame) + 1;

    void RunFixedSteps();
    void Run(Phase phase);

    std::filesystem::path dataFolder;
    std::unique_ptr<World> world;
    std::vector<std::shared_ptr<void>> services;
    std::array<std::vector<std::weak_ptr<std::function<void()>>>, PhaseCount> systems;
    bool quitRequested = false;
    bool shuttingDown = false;
    bool paused = false;
};

}  // namespace cw
