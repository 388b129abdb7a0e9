// The museum drawn in a 1280 x 720 window at the default graphics preset (a new player's, Low):
// CPU milliseconds per frame over all threads, the share of it in our own code (the game update
// and the renderer's own work), draw calls, then the largest frame of a change to the town.
// Needs a display (run it under xvfb-run for the software renderer).
#include "DrawingWindow.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Screen.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameManager.h"
#include "game/player/controller/GameInit.h"
#include "game/ui/screens/SceneLoadManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace {
constexpr int width = 1280, height = 720, warmup = 30, frames = 120, changeFrames = 600;
constexpr float step = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// CPU seconds of every thread of the process so far.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The Low preset as a new player's settings apply it: quality level 0, its pipeline (half
// resolution, no multisampling, a small hard shadow map), textures at a quarter size.
bool ApplyDefaultPreset()
{
    auto low = engine::Assets::Load<engine::RenderPipelineAsset>("RenderPipelines/Low");
    if (!low) return false;
    engine::QualitySettings::SetQualityLevel(0);
    engine::QualitySettings::SetRenderPipeline(low);
    engine::QualitySettings::SetDefaultRenderPipeline(low);
    engine::QualitySettings::SetGlobalTextureMipmapLimit(2);
    engine::QualitySettings::SetAntiAliasing(1);
    engine::QualitySettings::SetShadowDistance(low->shadowDistance);
    engine::QualitySettings::SetShadowQuality(engine::ShadowQuality::HardOnly);
    return true;
}

// The preset's parts that live in the scene: the near view distance, no edge smoothing, no extra
// lights, no fog or post-processing.
void ApplyPresetToScene()
{
    engine::RenderSettings::environment().fog = false;
    if (engine::Camera* main = engine::Camera::main()) {
        main->farClipPlane = 250.0f;
        main->antialiasing = engine::CameraAntialiasing::None;
    }
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->postProcessVolume) game->postProcessVolume->SetActive(false);
    for (const auto& light : game->lights)
        if (light) light->gameObject()->SetActive(light->type == engine::LightType::Directional);
}

// One frame as the window runs it: the update, the drawing, and the wait for the drawing to finish.
struct Frame {
    double cpu = 0, wall = 0, update = 0, own = 0;
    int drawCalls = 0;
};

class FrameRunner {
public:
    explicit FrameRunner(DrawingWindow& window) : window_(window) {}

    Frame Run()
    {
        Frame f;
        const double cpu = CpuSeconds();
        const auto t0 = Clock::now();
        engine::Loop::RunFrame(step);
        const auto t1 = Clock::now();
        window_.renderer().DrawFrame(width, height);
        window_.Finish();
        f.wall = Seconds(t0, Clock::now());
        f.update = Seconds(t0, t1);
        f.cpu = CpuSeconds() - cpu;
        f.own = window_.renderer().stats().ownSeconds;
        f.drawCalls = window_.renderer().stats().drawCalls;
        return f;
    }

private:
    DrawingWindow& window_;
};

std::string ActiveScene()
{
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}
} // namespace

int main()
{
    RegisterAllTypes();
    if (!engine::Window::DisplayAvailable()) {
        std::printf("museum_bench: no display; run it under xvfb-run -s \"-screen 0 1280x720x24\"\n");
        return 0;
    }
    DrawingWindow window;
    if (!window.Open("museum_bench", width, height)) return 1;
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "museum_bench.sqlite";
    std::filesystem::remove(prefs);
    engine::Preferences::Open(prefs.string());
    {
        engine::Screen::SetSize(width, height);
        engine::Random::InitState(1);
        engine::SceneFiles::Install();
        Trekkor::GameInit::Init();
        if (!ApplyDefaultPreset() || !engine::SceneManager::LoadScene("Museum")) return 1;
        ApplyPresetToScene();
        FrameRunner runner(window);

        for (int i = 0; i < warmup; ++i) runner.Run();
        Frame sum;
        for (int i = 0; i < frames; ++i) {
            const Frame f = runner.Run();
            sum.cpu += f.cpu;
            sum.wall += f.wall;
            sum.update += f.update;
            sum.own += f.own;
            sum.drawCalls += f.drawCalls;
        }
        std::printf("museum_bench: the museum %dx%d, default preset (Low), %d frames\n", width, height, frames);
        std::printf("  CPU, all threads           %8.1f ms/frame (goal: 60 or less)\n", 1e3 * sum.cpu / frames);
        std::printf("  wall time                  %8.1f ms/frame\n", 1e3 * sum.wall / frames);
        std::printf("  own code                   %8.1f %% of the CPU (goal: under 5 %%; game update %.2f ms, renderer %.2f ms)\n",
                    100.0 * (sum.update + sum.own) / sum.cpu, 1e3 * sum.update / frames, 1e3 * sum.own / frames);
        std::printf("  draw calls                 %8.1f /frame\n", double(sum.drawCalls) / frames);

        // Through the teleporter's way: the loading screen, the load, the arrival.
        SceneLoadManager* loader = SceneLoadManager::HasInstance() ? SceneLoadManager::Instance() : nullptr;
        if (!loader) {
            std::printf("museum_bench: the museum has no scene loader\n");
            return 1;
        }
        loader->LoadScene("City", false, false, true);
        Frame largest;
        int arrived = -1;
        for (int i = 0; i < changeFrames && (arrived < 0 || i < arrived + 60); ++i) {
            const Frame f = runner.Run();
            if (f.wall > largest.wall) largest = f;
            if (arrived < 0 && ActiveScene() == "City") {
                arrived = i;
                ApplyPresetToScene();
            }
        }
        if (arrived < 0) {
            std::printf("museum_bench: the town did not load in %d frames\n", changeFrames);
            return 1;
        }
        std::printf("museum_bench: the museum to the town, %d frames to arrive\n", arrived + 1);
        std::printf("  largest frame              %8.1f ms wall, %.1f ms CPU (goal: under 50 ms)\n", 1e3 * largest.wall, 1e3 * largest.cpu);
        engine::Loop::Shutdown();
    }
    engine::Preferences::Close();
    std::filesystem::remove(prefs);
    return 0;
}
