// The museum at its busiest, headless: 100 visitors on their tours of every room and 50 town walkers
// on a ring round the grounds, for a minute of play (3,600 frames at 60 a second). Prints frames per
// second, how many times faster than real time it goes (goal: 20 or more) and the share of the frame
// spent in navigation; the best of three runs.
#include "ProcessCpuSeconds.h"
#include "TempFolder.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavStats.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameManager.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"
#include "game/player/controller/GameInit.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3600;
constexpr int kRounds = 3;
constexpr int kVisitors = 100;
constexpr int kWalkers = 50;
// Seconds between visitor spawns, from x to y: all of them are out within the first few seconds.
constexpr float kSpawnDelayMin = 0.02f, kSpawnDelayMax = 0.05f;
// The walkers' ring: a square round the museum, inside the grounds and across the road, with waypoints every 8 m.
constexpr float kRingHalfSize = 32.0f;
constexpr int kWaypointsPerSide = 8;
constexpr const char* kWalkerTemplates[] = {"Town/Walker Tall", "Town/Walker Short", "Town/Walker Jogger"};

using Clock = std::chrono::steady_clock;

// A folder of its own for the preferences files, one a run, so that no run finds another's.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = MakeTempFolder("quorvix-busy-museum-bench");
    return folder;
}

// Starts the game on a fresh preferences file and loads the museum until the game manager has loaded.
bool LoadMuseum(int round)
{
    engine::Preferences::Open((Folder() / ("run" + std::to_string(round) + ".sqlite")).string());
    engine::Random::InitState(1);
    engine::SceneFiles::Install();
    Trekkor::GameInit::Init();
    if (!engine::SceneManager::LoadScene("Museum")) return false;
    for (int i = 0; i < 120 && !(GameManager::HasInstance() && GameManager::Instance()->isFinishLoading); ++i)
        engine::Loop::RunFrame(kFrame);
    return GameManager::HasInstance() && GameManager::Instance()->isFinishLoading;
}

// Buys every room in the table's order (each needs only rooms before it), paying with money given for it.
bool OpenEveryRoom()
{
    if (!MuseumUnlockSingletonManager::HasInstance()) return false;
    MuseumUnlockSingletonManager* rooms = MuseumUnlockSingletonManager::Instance();
    for (const MuseumRoomUnlockableData& room : std::vector<MuseumRoomUnlockableData>(rooms->unlockableRooms)) {
        if (room.isUnlocked) continue;
        GameManager::Instance()->AddCurrency(room.priceType, room.price, false);
        if (!rooms->UnlockRoom(room.roomID)) return false;
    }
    return true;
}

// Raises the popularity to the top level, so that every group of visitors spawns.
bool RaisePopularity(const CustomerSpawnerScript& spawner)
{
    if (!MuseumPopularityManager::HasInstance()) return false;
    MuseumPopularityManager* popularity = MuseumPopularityManager::Instance();
    popularity->AddRating(popularity->maxTotalRating);
    for (const RatingBasedCustomer& group : spawner.customersToSpawn)
        if (!popularity->IsRequiredLevelMet(group.requiredPopularityLevel)) return false;
    return true;
}

// Opens the museum to the visitors, spawning them quickly up to kVisitors at once.
bool OpenMuseum()
{
    if (!CustomerSpawnerScript::HasInstance() || !OpenEveryRoom()) return false;
    engine::Loop::RunFrame(kFrame);
    CustomerSpawnerScript* spawner = CustomerSpawnerScript::Instance();
    if (!RaisePopularity(*spawner)) return false;
    spawner->custSpawnMinMaxDelay = {kSpawnDelayMin, kSpawnDelayMax};
    spawner->SetIsMuseumOpen(true);
    // The rooms' capacity is taken when they open; the bench's number goes after it.
    spawner->maxSpawnedCustomers = kVisitors;
    return true;
}

// A waypoint of the manager's ring at a point on the mesh, with its trigger; null off the mesh.
PedestrianSystem::Waypoint* MakeWaypoint(PedestrianSystem::PedestrianSystemManager& manager, glm::vec3 at)
{
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(at, hit, 0.5f)) return nullptr;
    engine::GameObject* o = engine::GameObject::Create("Bench Waypoint");
    o->SetTag("Waypoint");
    o->transform()->SetParent(manager.transform(), false);
    o->transform()->SetPosition(hit.position);
    auto* trigger = o->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.6f);
    trigger->SetCenter({0.0f, 0.5f, 0.0f});
    trigger->SetIsTrigger(true);
    auto* w = o->AddComponent<PedestrianSystem::Waypoint>();
    w->manager = &manager;
    return w;
}

// The walkers' manager with the town's three walker templates on the ring; null when a template or waypoint is missing.
PedestrianSystem::PedestrianSystemManager* MakeWalkers()
{
    auto* manager = engine::GameObject::Create("Bench Walkers")->AddComponent<PedestrianSystem::PedestrianSystemManager>();
    manager->maxSpawnLimit = kWalkers;
    for (const char* path : kWalkerTemplates) {
        std::shared_ptr<engine::Template> walker = engine::Assets::LoadTemplate(path);
        if (!walker) return nullptr;
        manager->pedestrians.push_back(walker);
    }
    manager->PedestrianParent = engine::GameObject::Create("Bench Walkers Out")->transform();
    std::vector<PedestrianSystem::Waypoint*> ring;
    const glm::vec3 corners[] = {{-kRingHalfSize, 0, -kRingHalfSize},
                                 {kRingHalfSize, 0, -kRingHalfSize},
                                 {kRingHalfSize, 0, kRingHalfSize},
                                 {-kRingHalfSize, 0, kRingHalfSize}};
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < kWaypointsPerSide; ++i) {
            const glm::vec3 at = corners[side] + (corners[(side + 1) % 4] - corners[side]) * (static_cast<float>(i) / kWaypointsPerSide);
            PedestrianSystem::Waypoint* w = MakeWaypoint(*manager, at);
            if (!w) return nullptr;
            ring.push_back(w);
        }
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i]->nextWaypoint = ring[(i + 1) % ring.size()];
    // The manager's start registers the walkers' pools.
    engine::Loop::RunFrame(kFrame);
    for (int i = 0; i < kWalkers; ++i) manager->SpawnAt(*ring[static_cast<std::size_t>(i) * ring.size() / kWalkers]);
    return manager->curPedestiansSpawnedAmount == kWalkers ? manager : nullptr;
}

// What one run measured.
struct Run {
    double wall = 0.0;
    double cpu = 0.0;
    engine::NavStats::Totals nav;
    int visitors = 0;
    int walkers = 0;
};

bool RunOnce(int round, Run& run)
{
    if (!LoadMuseum(round) || !OpenMuseum()) return false;
    PedestrianSystem::PedestrianSystemManager* walkers = MakeWalkers();
    if (!walkers) return false;
    engine::NavStats::Reset();
    const auto wallBegin = Clock::now();
    const double cpuBegin = ProcessCpuSeconds();
    engine::Loop::RunFrames(kFrames, kFrame);
    run.cpu = ProcessCpuSeconds() - cpuBegin;
    run.wall = std::chrono::duration<double>(Clock::now() - wallBegin).count();
    run.nav = engine::NavStats::Read();
    run.visitors = static_cast<int>(CustomerSpawnerScript::Instance()->currentlySpawnedCustomers.size());
    run.walkers = walkers->curPedestiansSpawnedAmount;
    return true;
}

void Stop()
{
    engine::Loop::Shutdown();
    engine::Preferences::Close();
}

void Print(const Run& best, double bestCpu)
{
    const double played = kFrames * static_cast<double>(kFrame);
    auto share = [&](double seconds) { return 100.0 * seconds / best.wall; };
    std::printf("busy_museum_bench: the museum with %d visitors and %d walkers, %d frames headless (best of %d)\n", kVisitors, kWalkers,
                kFrames, kRounds);
    std::printf("  frames per second          %8.0f\n", kFrames / best.wall);
    std::printf("  times real time            %8.1f by the wall clock, %.1f by CPU time (goal: 20 or more)\n", played / best.wall,
                played / bestCpu);
    std::printf("  navigation                 %8.1f %% of the frame (agents %.1f %%, path plans %.1f %%, look-ups %.1f %%)\n",
                share(best.nav.seconds()), share(best.nav.agentSeconds), share(best.nav.pathSeconds), share(best.nav.sampleSeconds));
    std::printf("  navigation work            %8.1f agent updates/frame, %.2f path plans/frame, %.2f look-ups/frame\n",
                static_cast<double>(best.nav.agentUpdates) / kFrames, static_cast<double>(best.nav.pathPlans) / kFrames,
                static_cast<double>(best.nav.samples) / kFrames);
    std::printf("  at the end                 %8d visitors, %d walkers\n", best.visitors, best.walkers);
}

} // namespace

int main()
{
    RegisterAllTypes();
    Run best;
    double bestCpu = 0.0;
    for (int round = 1; round <= kRounds; ++round) {
        Run run;
        const bool ran = RunOnce(round, run);
        Stop();
        if (!ran) {
            std::printf("busy_museum_bench: the museum could not be set up with every room open, %d walkers and the visitors\n", kWalkers);
            std::filesystem::remove_all(Folder());
            return 1;
        }
        if (best.wall == 0.0 || run.wall < best.wall) best = run;
        if (bestCpu == 0.0 || run.cpu < bestCpu) bestCpu = run.cpu;
    }
    Print(best, bestCpu);
    std::filesystem::remove_all(Folder());
    return 0;
}
