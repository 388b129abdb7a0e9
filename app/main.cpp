/*
 * Starts the runner, plays one scene and reports the result as the exit code. Options, traces and
 * the play script are parsed before preferences, window or scene are touched, so bad input ends
 * early. After that the frames are driven in one of four ways, by whether there is a window and
 * whether there is a script. Script runs get their frames and screenshots through callbacks, which
 * keeps the script unaware of the window. Every run that got its scene loaded ends with the same
 * report and shutdown.
 */
#include "ExitCode.h"
#include "PlayScript.h"
#include "RunLimits.h"
#include "RunnerOptions.h"
#include "Tracer.h"
#include "WindowFrontEnd.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiInspector.h"
#include "game/RegisterAllTypes.h"
#include "game/player/controller/GameInit.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {
// Prints an object and then its children, two spaces deeper per level: depth 3 is indented by six.
void PrintTree(const engine::GameObject* object, int depth)
{
    engine::Log::Debug("{}{}{}", std::string(static_cast<std::size_t>(depth) * 2, ' '), object->name(),
                       object->activeInHierarchy() ? "" : " (inactive)");
    // Destroyed children can still be in the list and are left out along with everything below
    // them.
    for (engine::Transform* child : object->transform()->children())
        if (!child->destroyed()) PrintTree(child->gameObject(), depth + 1);
}

void PrintScenes()
{
    auto print = [](engine::Scene* scene, const char* what) {
        engine::Log::Debug("{} scene '{}':", what, scene->name());
        for (engine::GameObject* root : scene->rootObjects()) PrintTree(root, 1);
    };
    for (engine::Scene* scene : engine::SceneManager::loadedScenes()) print(scene, "loaded");
    print(engine::SceneManager::persistentScene(), "persistent");
}
} // namespace

int main(int argc, char** argv)
{
    RegisterAllTypes();
    auto options = RunnerOptions::Parse(argc, argv);
    if (!options) return static_cast<int>(ExitCode::BadInput);
    if (options->help) {
        std::cout << RunnerOptions::Usage();
        return 0;
    }
    engine::Log::Configure(options->log);
    std::vector<Tracer> tracers;
    for (const auto& [target, every] : options->traces) {
        // The first malformed trace ends the program, so a typing error is not found only after a
        // long run.
        auto tracer = Tracer::Parse(target, every);
        if (!tracer) {
            engine::Log::Error("--trace takes OBJECT or OBJECT:field,field and a frame interval, not '{}'", target);
            return static_cast<int>(ExitCode::BadInput);
        }
        tracers.push_back(*tracer);
    }
    std::optional<PlayScript> play;
    if (!options->play.empty()) {
        std::string error;
        // Assigns and tests in one step: an empty result means the script could not be loaded,
        // with the reason in error.
        if (!(play = PlayScript::Load(options->play, error))) {
            engine::Log::Error("play script: {}", error);
            return static_cast<int>(ExitCode::BadInput);
        }
    }
    if (!options->content.empty()) engine::Content::SetRoot(options->content);
    std::string prefs = options->prefs.empty() ? engine::Preferences::DefaultPath() : options->prefs;
    // A preferences file that cannot be opened does not stop the game.
    if (!engine::Preferences::Open(prefs)) engine::Log::Warning("playing without a saved record: '{}' cannot be opened", prefs);
    // Seeded before GameInit and the scene load, so random numbers drawn there follow the seed
    // too.
    engine::Random::InitState(options->seed);
    engine::SceneFiles::Install();
    Trekkor::GameInit::Init();

    std::optional<WindowFrontEnd> window;
    // The window stays empty when headless, and the code below tests it to choose its mode.
    // emplace runs only when a window is wanted, and the scene is loaded after Open, with renderer
    // and sound in place.
    if (!WindowFrontEnd::Headless(*options) && !window.emplace().Open(*options)) return static_cast<int>(ExitCode::SceneNotLoaded);
    if (!window && !options->screenshot.empty()) engine::Log::Warning("--screenshot needs a window; none is written");

    if (!engine::SceneManager::LoadScene(options->scene)) return static_cast<int>(ExitCode::SceneNotLoaded);
    constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
    auto afterFrame = [&tracers] {
        for (const Tracer& tracer : tracers) tracer.AfterFrame();
    };
    // The headless counterpart of WindowFrontEnd::Play: the same fixed step and the same call
    // after each frame, without events or drawing.
    auto runFrames = [&afterFrame](int count) {
        for (int i = 0; i < count; ++i) {
            engine::Loop::RunFrame(kFrameSeconds);
            afterFrame();
        }
    };
    // Screenshot steps write into the --shots folder in a window and are skipped headless.
    auto shoot = [&window, &options](const std::string& name, std::string& error) {
        if (!window) {
            engine::Log::Debug("play script: no window; screenshot '{}' skipped", name);
            // Skipping counts as success, so one script runs both in a window and headless.
            return true;
        }
        return window->Shoot((std::filesystem::path(options->shots) / name).string(), error);
    };
    ExitCode result = ExitCode::Ok;
    if (window && play) {
        engine::Log::Debug("scene '{}' loaded; playing {} in a window", options->scene, options->play);
        result = play->Run([&](int count) { window->Play(count, afterFrame); }, shoot);
        // Taken after the script has ended, whatever its result; a failed write replaces that
        // result with StepFailed.
        if (std::string error; !options->screenshot.empty() && !window->Shoot(options->screenshot, error)) {
            engine::Log::Error("screenshot: {}", error);
            result = ExitCode::StepFailed;
        }
    } else if (window) {
        engine::Log::Debug("scene '{}' loaded; playing in a window", options->scene);
        // -1 runs until the window is closed; a frame count applies here only when it was given on
        // the command line.
        if (!window->Run(options->framesGiven ? options->frames : -1)) result = ExitCode::StepFailed;
    } else if (play) {
        engine::Log::Debug("scene '{}' loaded; playing {}", options->scene, options->play);
        result = play->Run(runFrames, shoot);
    } else {
        engine::Log::Debug("scene '{}' loaded; running {} frames", options->scene, options->frames);
        runFrames(options->frames);
    }
    // Must come before Shutdown, as the report reads the live scenes and UI.
    PrintScenes();
    if (std::string ui = engine::UiInspector::Describe(); !ui.empty()) engine::Log::Debug("visible UI:\n{}", ui);
    engine::Log::Debug("ran {} frames", engine::Time::frameCount());
    // The loop shuts down while the preferences and the window are still open. The window goes
    // last, and its destructor puts the silent sound backend back.
    engine::Loop::Shutdown();
    engine::Preferences::Close();
    window.reset();
    return static_cast<int>(result);
}
