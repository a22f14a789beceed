#pragma once

#include "app/game.h"
#include "platform/rendering/bitmap.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// The real application with the shipped content, in a temporary data folder that lasts across restarts.
class RunningGame {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Change these before Start. The game is headless, with seed 1, unless told otherwise.
    GameOptions options;
    /// What was logged at these levels, over all runs.
    std::vector<std::string> errors, warnings;

    RunningGame();
    ~RunningGame();

    /// Adds a content file for this game alone ("prefabs/probe.yaml", "scenes/20_probe.yaml"). Call it before Start.
    void AddContent(const std::string& path, std::string text);
    /// Starts in that scene, or with no objects at all.
    void Start(std::optional<int> scene = std::nullopt);
    /// The same with real OpenGL and no visible window. To save time, only Screenshot draws a frame.
    void StartWithGraphics(std::optional<int> scene = std::nullopt);
    /// Draws the game as it is now.
    Bitmap Screenshot();
    /// Quits as a player would.
    void Quit() { application.reset(); }
    void Restart(std::optional<int> scene = std::nullopt);
    bool IsRunning() const { return application != nullptr; }

    /// Adds objects, written as in a scene file, and returns the first. Starts the game if need be.
    Ref<GameObject> Add(const std::string& yaml);
    /// The component of that class on or below the first of them.
    template <class T>
    Ref<T> Add(const std::string& yaml)
    {
        return Add(yaml)->GetComponentInChildren<T>(Include::Inactive);
    }

    /// Quits, and steps no further, when the game asks to.
    void Step(int frames = 1, float frameTime = FrameTime);
    void Run(float seconds, float frameTime = FrameTime);
    /// Steps until `done` holds. False when `seconds` ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds, float frameTime = FrameTime);

private:
    bool contentIsShared = true;
    LogSink sink;
    std::unique_ptr<Application> application;
};

}  // namespace cw
