// Feeds arbitrary bytes as a scene file through the scene loader: reading, checking, building and one
// frame. Whatever the bytes, the load either succeeds or fails with an error; nothing may crash.
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EventList.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class FuzzItem : public engine::DataAsset {
public:
    int price = 0;
};

enum class FuzzMode { Slow, Fast };

struct FuzzEntry {
    std::string key;
    float amount = 0;
};

// A component with a field of every kind content can hold.
class FuzzProbe : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    double exact = 0;
    float speed = 0;
    std::string label;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 colour{0};
    glm::quat turn{1, 0, 0, 0};
    FuzzMode mode = FuzzMode::Slow;
    std::vector<FuzzEntry> entries;
    std::vector<std::vector<int>> grid;
    engine::Ref<engine::GameObject> target;
    engine::Ref<FuzzProbe> peer;
    std::shared_ptr<FuzzItem> item;
    std::shared_ptr<engine::Template> prefab;
    engine::EventList<float> onValue;

    void SetLabel(const std::string& text) { label = text; }
    void Receive(float v) { speed = v; }

protected:
    void OnStart() override { onValue.Invoke(speed); }
};

void Register()
{
    engine::TypeRegistry::Asset<FuzzItem>("FuzzItem").Field("price", &FuzzItem::price);
    engine::TypeRegistry::Enum<FuzzMode>({{"Slow", 0}, {"Fast", 1}});
    engine::TypeRegistry::Record<FuzzEntry>("FuzzEntry").Field("key", &FuzzEntry::key).Field("amount", &FuzzEntry::amount);
    engine::TypeRegistry::Component<FuzzProbe>("FuzzProbe")
        .Field("flag", &FuzzProbe::flag)
        .Field("count", &FuzzProbe::count)
        .Field("big", &FuzzProbe::big)
        .Field("exact", &FuzzProbe::exact)
        .Field("speed", &FuzzProbe::speed)
        .Field("label", &FuzzProbe::label)
        .Field("size", &FuzzProbe::size)
        .Field("offset", &FuzzProbe::offset)
        .Field("colour", &FuzzProbe::colour)
        .Field("turn", &FuzzProbe::turn)
        .Field("mode", &FuzzProbe::mode)
        .Field("entries", &FuzzProbe::entries)
        .Field("grid", &FuzzProbe::grid)
        .Field("target", &FuzzProbe::target)
        .Field("peer", &FuzzProbe::peer)
        .Field("item", &FuzzProbe::item)
        .Field("prefab", &FuzzProbe::prefab)
        .Field("onValue", &FuzzProbe::onValue)
        .Method("SetLabel", &FuzzProbe::SetLabel)
        .Method("Receive", &FuzzProbe::Receive);
}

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
    Write(root / "T/Lamp.json", R"({"name": "Lamp", "components": [{"type": "FuzzProbe", "fields": {"count": 1, "target": {"ref": "bulb"}}}],
        "children": [{"name": "Bulb", "id": "bulb", "components": [{"type": "FuzzProbe", "fields": {"label": "dim"}}]}]})");
    Write(root / "T/Nest.json", R"({"name": "Nest", "children": [{"template": "T/Lamp", "id": "inner"}]})");
    Write(root / "T/Self.json", R"({"template": "T/Self"})");
    Write(root / "T/List.json", R"([{"name": "x"}])");
    Write(root / "I/Gem.json", R"({"type": "FuzzItem", "fields": {"price": 5}})");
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
    Register();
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
