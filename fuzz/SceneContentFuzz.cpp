// Feeds arbitrary bytes as a scene file through the scene loader, with every engine and game type
// registered: reading, checking, building and one frame. Whatever the bytes, the load either
// succeeds or fails with an error; nothing may crash.
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "game/RegisterAllTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder with a few templates and an asset the fuzzed scene can name.
std::filesystem::path MakeContent()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-scene-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::path root(pattern);
    Write(root / "T/Lamp.json", R"({"name": "Lamp", "components": [{"type": "Light", "fields": {"type": "Point", "intensity": 2}},
        {"type": "Slider", "fields": {"value": 0.5, "fillRect": {"ref": "bulb"},
          "onValueChanged": [{"target": {"ref": "bulb"}, "method": "SetAlpha", "arg": 0.5}]}}],
        "children": [{"name": "Bulb", "id": "bulb", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"fillAmount": 0.5}}]}]})");
    Write(root / "T/Nest.json", R"({"name": "Nest", "children": [{"template": "T/Lamp", "id": "inner"}]})");
    Write(root / "T/Self.json", R"({"template": "T/Self"})");
    Write(root / "T/List.json", R"([{"name": "x"}])");
    Write(root / "I/Gem.json", R"({"type": "PhysicsMaterial", "fields": {"friction": 0.5, "frictionCombine": "Maximum"}})");
    Write(root / "I/Beep.json", R"({"type": "AudioClip", "fields": {"length": 0.25}})");
    return root;
}

const std::filesystem::path& Root()
{
    static const std::filesystem::path root = MakeContent();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterAllTypes();
    engine::Log::Configure(engine::Log::Level::Off);
    engine::Content::SetRoot(Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Write(Root() / "Scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    engine::SceneFiles::Install();
    if (engine::SceneManager::LoadScene("Fuzz")) engine::Loop::RunFrame(0.02f);
    engine::Loop::Shutdown();
    return 0;
}
