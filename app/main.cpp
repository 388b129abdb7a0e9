#include "PlayScript.h"
#include "RunnerOptions.h"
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
#include "game/player/GameInit.h"

#include <iostream>
#include <optional>
#include <string>

namespace {
void PrintTree(const engine::GameObject* object, int depth)
{
    engine::Log::Debug("{}{}{}", std::string(static_cast<std::size_t>(depth) * 2, ' '), object->name(),
                       object->activeInHierarchy() ? "" : " (inactive)");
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
    auto options = RunnerOptions::Parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::cout << RunnerOptions::Usage();
        return 0;
    }
    engine::Log::Configure(options->log);
    std::optional<PlayScript> play;
    if (!options->play.empty()) {
        std::string error;
        if (!(play = PlayScript::Load(options->play, error))) {
            engine::Log::Error("play script: {}", error);
            return 2;
        }
    }
    if (!options->content.empty()) engine::Content::SetRoot(options->content);
    std::string prefs = options->prefs.empty() ? engine::Preferences::DefaultPath() : options->prefs;
    if (!engine::Preferences::Open(prefs)) engine::Log::Warning("playing without a saved record: '{}' cannot be opened", prefs);
    engine::Random::InitState(options->seed);
    engine::SceneFiles::Install();
    Trekkor::GameInit::Init();

    std::optional<WindowFrontEnd> window;
    if (!WindowFrontEnd::Headless(*options) && !window.emplace().Open(*options)) return 1;
    if (!window && !options->screenshot.empty()) engine::Log::Warning("--screenshot needs a window; none is written");

    if (!engine::SceneManager::LoadScene(options->scene)) return 1;
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    bool played = true;
    if (window) {
        engine::Log::Debug("scene '{}' loaded; playing in a window", options->scene);
        played = window->Run(options->framesGiven ? options->frames : -1);
    } else if (play) {
        engine::Log::Debug("scene '{}' loaded; playing {}", options->scene, options->play);
        played = play->Run(kFrameSeconds);
    } else {
        engine::Log::Debug("scene '{}' loaded; running {} frames", options->scene, options->frames);
        engine::Loop::RunFrames(options->frames, kFrameSeconds);
    }
    PrintScenes();
    if (std::string ui = engine::UiInspector::Describe(); !ui.empty()) engine::Log::Debug("visible UI:\n{}", ui);
    engine::Log::Debug("ran {} frames", engine::Time::frameCount());
    engine::Loop::Shutdown();
    engine::Preferences::Close();
    window.reset();
    return played ? 0 : 3;
}
