// Cost of writing and reading a large player record, beside a bare JSON dump and parse of the same document,
// and of saving 100 balance changes made in one frame.
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/prefs/Preferences.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "game/core/save/RecordJson.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

PlayerData_Storage LargeRecord()
{
    PlayerData_Storage record;
    record.name = "Pemain Satu";
    for (int i = 0; i < 500; ++i) {
        record.globalBagItemsList.emplace_back("item-" + std::to_string(i), i, "monster-" + std::to_string(i % 40) + "|2");
    }
    for (int c = 0; c < 100; ++c) {
        ChestSaveData chest{"chest-" + std::to_string(c), {}};
        for (int i = 0; i < 20; ++i) chest.ListChestItem.emplace_back("chest-item-" + std::to_string(i), i, "");
        record.chestDataList.push_back(std::move(chest));
    }
    for (int q = 0; q < 200; ++q) record.questDataList.push_back({"quest-" + std::to_string(q), q * 3, q % 2 == 0});
    for (int s = 0; s < 5; ++s) {
        ItemGroundedWithSceneName scene{"Scene-" + std::to_string(s), {}};
        for (int i = 0; i < 100; ++i) {
            const float f = static_cast<float>(i);
            scene.groundItemList.emplace_back("deco-" + std::to_string(i), glm::vec3(f * 0.1f, 1.25f, -f / 3.0f),
                                              glm::vec3(0.0f, f * 7.5f, 0.0f), "painted|" + std::to_string(i));
        }
        record.groundItemsList.push_back(std::move(scene));
    }
    return record;
}

const PlayerData_Storage& Record()
{
    static const PlayerData_Storage record = LargeRecord();
    return record;
}

const std::string& Text()
{
    static const std::string text = PlayerRecordCodec::Write(Record());
    return text;
}

const RecordJson& Document()
{
    static const RecordJson document = RecordJson::parse(Text());
    return document;
}

void CodecWrite() { benchmark::DoNotOptimize(PlayerRecordCodec::Write(Record())); }
void BareDump() { benchmark::DoNotOptimize(Document().dump()); }
void CodecRead()
{
    PlayerData_Storage out;
    std::string error;
    benchmark::DoNotOptimize(PlayerRecordCodec::Read(Text(), out, error));
}
void BareParse() { benchmark::DoNotOptimize(RecordJson::parse(Text())); }

// The store's full save and load: the record text under its preferences key, committed to the file.
void SaveToPreferences()
{
    engine::Preferences::SetString("QuorvixMobile", PlayerRecordCodec::Write(Record()));
    engine::Preferences::Save();
}
void LoadFromPreferences()
{
    PlayerData_Storage out;
    std::string error;
    benchmark::DoNotOptimize(PlayerRecordCodec::Read(engine::Preferences::GetString("QuorvixMobile"), out, error));
}

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The save store holding the large record, with a game manager that has loaded from it: a save builds
// the record from the model, writes and commits it.
OfflineDataManager& Store()
{
    static OfflineDataManager* store = [] {
        engine::Preferences::SetString(OfflineDataManager::kRecordKey, Text());
        auto* made = engine::GameObject::Create("OfflineDataManager")->AddComponent<OfflineDataManager>();
        made->localSaveOnly = true;
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine::Loop::RunFrames(2, kFrameSeconds);
        return made;
    }();
    return *store;
}
void StoreSave() { Store().SaveAllData(true, false, false); }
void StoreLoad() { Store().LoadDataOffline(); }

// Balance changes made in one frame, as visitors paying tickets and passive income make them.
constexpr int kChangesPerFrame = 100;
// The way before: every change saved the core values and wrote the record at once.
void ImmediateSaves()
{
    for (int i = 0; i < kChangesPerFrame; ++i) Store().SaveAllData(false, false, false);
}
// Now: every change marks the record, and the frame's end writes it once.
void OneSavePerFrame()
{
    GameManager* game = GameManager::Instance();
    for (int i = 0; i < kChangesPerFrame; ++i) game->AddCurrency(CurrencyType::Lp, 1.0f, false);
    engine::Loop::RunFrame(kFrameSeconds);
}

template <void (*Step)()> void Run(benchmark::State& state)
{
    for (auto _ : state) Step();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

BENCHMARK(Run<CodecWrite>)->Name("PlayerRecordCodec::Write");
BENCHMARK(Run<BareDump>)->Name("RecordJson::dump");
BENCHMARK(Run<CodecRead>)->Name("PlayerRecordCodec::Read");
BENCHMARK(Run<BareParse>)->Name("RecordJson::parse");
BENCHMARK(Run<SaveToPreferences>)->Name("save to preferences");
BENCHMARK(Run<LoadFromPreferences>)->Name("load from preferences");
BENCHMARK(Run<StoreSave>)->Name("OfflineDataManager::SaveAllData");
BENCHMARK(Run<StoreLoad>)->Name("OfflineDataManager::LoadDataOffline");

// Seconds per call of `step`, the best of a few rounds of `calls` calls.
double SecondsPerCall(void (*step)(), int calls = 50)
{
    constexpr int kRounds = 5;
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) step();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / calls);
    }
    return best;
}

// The cost of a frame with 100 balance changes, saved before as a write each and now as one write at its end.
void PrintBalanceChangeSaves()
{
    const double before = SecondsPerCall(ImmediateSaves, 1);
    const double after = SecondsPerCall(OneSavePerFrame, 5);
    std::printf("%d balance changes in one frame, saves per second: before %.1f (%d writes, %.1f ms), after %.1f (1 write, %.2f ms)\n",
                kChangesPerFrame, 1.0 / before, kChangesPerFrame, before * 1e3, 1.0 / after, after * 1e3);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAllTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "quorvix-record-bench.sqlite";
    engine::Preferences::Open(store.string());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("record text: %zu bytes\n", Text().size());
    std::printf("write ratio: %.2f, read ratio: %.2f (goal <= 1.3)\n", SecondsPerCall(CodecWrite) / SecondsPerCall(BareDump),
                SecondsPerCall(CodecRead) / SecondsPerCall(BareParse));
    std::printf("store save / bare dump and store: %.2f, store load / bare parse and read: %.2f\n",
                SecondsPerCall(StoreSave) / (SecondsPerCall(BareDump) + SecondsPerCall(SaveToPreferences) - SecondsPerCall(CodecWrite)),
                SecondsPerCall(StoreLoad) / (SecondsPerCall(BareParse) + SecondsPerCall(LoadFromPreferences) - SecondsPerCall(CodecRead)));
    PrintBalanceChangeSaves();
    engine::Loop::Shutdown();
    engine::Preferences::Close();
    std::filesystem::remove(store);
    return 0;
}
