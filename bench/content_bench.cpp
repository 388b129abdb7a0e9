// Loading scene files of growing size: deep chains of children and wide lists of objects.
#include "RunBenchmarks.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// A component with one field, so every object has fields to read.
class Marker : public engine::Behaviour {
public:
    int value = 0;
};

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(std::filesystem::path(pattern) / "Scenes");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Writes a scene of count objects in chains of depth objects each; answers its name.
std::string WriteScene(int count, int depth)
{
    std::string object = R"({"name": "o", "components": [{"type": "BenchMarker", "fields": {"value": 1}}])";
    std::string chain;
    for (int i = 0; i < depth; ++i) chain += object + (i + 1 < depth ? R"(, "children": [)" : "}");
    for (int i = 1; i < depth; ++i) chain += "]}";
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count / depth; ++i) text += (i ? "," : "") + chain;
    text += "]}";
    std::string name = "S" + std::to_string(count) + "x" + std::to_string(depth);
    std::ofstream(Folder() / "Scenes" / (name + ".json")) << text;
    return name;
}

void LoadScene(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    engine::Content::SetRoot(Folder());
    std::string name = WriteScene(count, depth);
    for (auto _ : state) {
        engine::SceneFiles::Install();
        if (!engine::SceneManager::LoadScene(name)) state.SkipWithError("the scene did not load");
        state.PauseTiming();
        engine::Loop::Shutdown();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

} // namespace

// Chains of 60 children (near the nesting limit) and flat lists; the fitted order should be N.
BENCHMARK(LoadScene)->ArgsProduct({{1200, 2400, 4800, 9600}, {60}})->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadScene)->ArgsProduct({{1200, 2400, 4800, 9600}, {1}})->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    engine::TypeRegistry::Component<Marker>("BenchMarker").Field("value", &Marker::value);
    return RunBenchmarks(argc, argv) ? 0 : 1;
}
