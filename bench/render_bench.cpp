// The test course drawn at 1280 x 720 with a small HUD: frames a second, the frame split into game
// update, scene draw and UI draw, draw calls, and the share of the frame spent in our own code
// outside the GL driver. Needs a display (run under xvfb-run for the software renderer).
#include "DrawingWindow.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/RegisterAllTypes.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {
// The loop runs 130 frames in all. The first 10 only warm up, and the averages divide by the 120
// after them.
constexpr int width = 1280, height = 720, warmup = 10, frames = 120;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// A HUD like the game's: a money panel, a banner and a few labels.
void MakeHud()
{
    auto* canvas = engine::GameObject::Create("Hud")->AddComponent<engine::Canvas>();
    // Creates one element under the canvas and returns the bare object, so each call below adds
    // its own Image or Label to it.
    auto element = [&](const char* name, glm::vec2 position, glm::vec2 size) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(canvas->transform(), false);
        auto* rect = engine::RectTransform::Of(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    };
    // Panel and Money share one position, with the text box 20 units smaller each way. Banner and
    // Title are paired in the same manner.
    element("Panel", {-480, 300}, {280, 80})->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    element("Money", {-480, 300}, {260, 60})->AddComponent<engine::Label>()->SetText("<b>Lp</b> 12,500 <color=#FFD700>+250</color>");
    element("Banner", {0, 320}, {600, 50})->AddComponent<engine::Image>()->SetColor({0.1f, 0.2f, 0.4f, 0.8f});
    element("Title", {0, 320}, {580, 44})->AddComponent<engine::Label>()->SetText("Welcome to the test course");
    // The six labels are 40 high and 50 apart, so they run from y = 200 to y = -50 with gaps of
    // 10.
    for (int i = 0; i < 6; ++i)
        element("Feed", {480, 200.0f - 50.0f * i}, {280, 40})
            ->AddComponent<engine::Label>()
            ->SetText("<i>Obtained</i> item " + std::to_string(i));
}
} // namespace

int main()
{
    RegisterAllTypes();
    // No display ends the run with exit code 0, as a skip. A window that does not open or a scene
    // that does not load gives 1.
    if (!engine::Window::DisplayAvailable()) {
        std::printf("render_bench: no display; run it under xvfb-run -s \"-screen 0 1280x720x24\"\n");
        return 0;
    }
    DrawingWindow window;
    if (!window.Open("render_bench", width, height)) return 1;
    // Declared outside the inner block because the exit code is needed after it.
    int failed = 0;
    {
        engine::GlRenderer& renderer = window.renderer();
        engine::Screen::SetSize(width, height);
        engine::SceneFiles::Install();
        if (!engine::SceneManager::LoadScene("TestCourse")) return 1;
        MakeHud();

        // Sums in seconds over the measured frames, divided by the frame count only when printed.
        double update = 0, scene = 0, ui = 0, own = 0, finish = 0;
        long drawCalls = 0, meshDraws = 0, uiBatches = 0, shadowPasses = 0;
        // Unlike the sums above, materials and cameras keep just the values of the last frame.
        int materials = 0;
        std::size_t cameras = 0;
        bool drawsOk = true;
        Clock::time_point begin;
        for (int frame = 0; frame < warmup + frames; ++frame) {
            // Taken before the first measured frame's update, so the total covers all the work of
            // the measured frames and none of the warm-up.
            if (frame == warmup) begin = Clock::now();
            const auto t0 = Clock::now();
            engine::Loop::RunFrame(1.0f / 60.0f);
            const auto t1 = Clock::now();
            // The time from t1 to t2 enters no sum of its own. The scene and UI shares of it come
            // from the renderer's statistics instead.
            renderer.DrawFrame(width, height);
            const auto t2 = Clock::now();
            // Timed apart from the draw, so that waiting is not mixed with the cost of submitting.
            window.Finish();
            const auto t3 = Clock::now();
            // Warm-up frames are updated, drawn and finished like the others, but leave here
            // before they touch a sum.
            if (frame < warmup) continue;
            const engine::RenderStats& s = renderer.stats();
            update += Seconds(t0, t1);
            scene += s.sceneSeconds;
            ui += s.uiSeconds;
            own += s.ownSeconds;
            finish += Seconds(t2, t3);
            drawCalls += s.drawCalls;
            meshDraws += s.meshDrawCalls;
            uiBatches += s.uiBatches;
            shadowPasses += s.shadowPasses;
            materials = s.materials;
            cameras = s.cameras.size();
            // Once a camera pass has more mesh draws than materials, drawsOk stays false for the
            // rest of the run. A pass with 12 materials may make 12 mesh draws, but not 13.
            for (const engine::RenderStats::CameraPass& pass : s.cameras) drawsOk = drawsOk && pass.meshDrawCalls <= pass.materials;
        }
        const double total = Seconds(begin, Clock::now());
        // The game update counts in full as own code, next to the part the renderer reports. With
        // 0.2 s of update, 0.1 s of own renderer time and 2 s in total, the share is 0.15, printed
        // as 15.0 %.
        const double ownShare = (update + own) / total;
        std::printf("render_bench: test course %dx%d, %d frames\n", width, height, frames);
        std::printf("  frames per second          %8.1f\n", frames / total);
        // Turns a sum of seconds into milliseconds per frame: 0.24 s over 120 frames prints 2.000.
        std::printf("  game update                %8.3f ms/frame\n", 1e3 * update / frames);
        std::printf("  scene draw (submit)        %8.3f ms/frame\n", 1e3 * scene / frames);
        std::printf("  UI draw (submit)           %8.3f ms/frame\n", 1e3 * ui / frames);
        std::printf("  waiting for the GPU        %8.3f ms/frame\n", 1e3 * finish / frames);
        std::printf("  draw calls                 %8.1f /frame (mesh %.1f, UI %.1f, the rest sky, shadow, post)\n",
                    double(drawCalls) / frames, double(meshDraws) / frames, double(uiBatches) / frames);
        std::printf("  distinct materials         %8d (the most of one camera; %zu cameras)\n", materials, cameras);
        std::printf("  shadow map passes          %8.1f /frame\n", double(shadowPasses) / frames);
        std::printf("  own code outside GL        %8.1f %% of the frame (goal: under 25 %%)\n", 100.0 * ownShare);
        std::printf("  mesh draws <= materials    %8s (each camera)\n", drawsOk ? "yes" : "NO");
        // Only the mesh draw check decides the exit code. The frame rate and the 25 % goal are
        // just printed.
        failed = drawsOk ? 0 : 1;
        // Runs while the window is still open, since the window is declared outside this block and
        // closes last.
        engine::Loop::Shutdown();
    }
    return failed;
}
