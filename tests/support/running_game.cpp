/*
 * Owns one application at a time and moves it on frame by frame, so a test decides how much game
 * time passes. The constructor fills in the options and makes the data folder, Start builds the
 * application from them, and Quit destroys it, after which Start may follow again. The log sink
 * belongs to this object and not to the application, so it gathers errors and warnings across
 * restarts.
 */
#include "support/running_game.h"

#include "platform/assets/asset_library.h"
#include "platform/math/random.h"
#include "platform/rendering/graphics.h"
#include "platform/storage/operating_system.h"

namespace cw {
namespace {

std::shared_ptr<ContentIndex> IndexShippedContent()
{
    return std::make_shared<ContentIndex>(FindContentFolder());
}

}  // namespace

RunningGame::RunningGame()
    : sink([this](LogLevel level, std::string_view line) {
          // Both lists are declared before the sink, so they exist before its first line and
          // outlive it.
          if (level != LogLevel::Info)
              (level == LogLevel::Error ? errors : warnings).emplace_back(line);
      })
{
    // Indexed once per process and shared by all games, until AddContent gives a game an index of
    // its own.
    static const auto shippedContent = IndexShippedContent();
    options.content = shippedContent;
    options.dataFolder = std::filesystem::temp_directory_path() / ("critterworks-" + Random::NewGuid());
    // No test should open a page on the desktop of whoever runs it.
    ReplaceBrowser([](std::string_view url) { Log::Info("Would open {}", url); });
    options.seed = 1;
    options.headless = true;
    options.silent = true;
    std::filesystem::create_directories(options.dataFolder);
}

RunningGame::~RunningGame()
{
    // The application has to be gone before the folder it works in is removed.
    Quit();
    ReplaceBrowser({});
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void RunningGame::AddContent(const std::string& path, std::string text)
{
    // Only the first call makes a new index; later ones add to it. Adding to the shared one would
    // show the file to every other game in the process.
    if (std::exchange(contentIsShared, false))
        options.content = IndexShippedContent();
    options.content->AddText(path, std::move(text));
}

void RunningGame::Start(std::optional<int> scene)
{
    options.scene = scene;
    application = StartGame(options);
}

void RunningGame::StartWithGraphics(std::optional<int> scene)
{
    // The variable is needed only while the game starts and is taken back right after.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    options.headless = false;
    Start(scene);
    unsetenv("SDL_VIDEODRIVER");
    Graphics::SetDrawsEveryFrame(false);
}

Bitmap RunningGame::Screenshot()
{
    Graphics::DrawFrame();
    return Graphics::ReadFrame();
}

void RunningGame::Restart(std::optional<int> scene)
{
    Quit();
    Start(scene);
}

Ref<GameObject> RunningGame::Add(const std::string& yaml)
{
    if (!application)
        Start();
    return AssetLibrary::Get().AddToScene(yaml).at(0);
}

void RunningGame::Step(int frames, float frameTime)
{
    // Quit empties `application`, so the condition is checked again before each frame.
    for (int frame = 0; frame < frames && application; ++frame) {
        application->Step(frameTime);
        if (application->QuitRequested())
            Quit();
    }
}

void RunningGame::Run(float seconds, float frameTime)
{
    Step(Mathf::RoundToInt(seconds / frameTime), frameTime);
}

bool RunningGame::RunUntil(const std::function<bool()>& done, float seconds, float frameTime)
{
    // `done` is asked before the first step and again after the last: 0.5 s in frames of 0.25 s
    // makes two steps and up to three checks.
    for (int frames = Mathf::CeilToInt(seconds / frameTime); !done(); --frames) {
        if (frames <= 0)
            return false;
        Step(1, frameTime);
    }
    return true;
}

}  // namespace cw
