/*
 * Makes visitors at random intervals while the museum is open and keeps a list of those present,
 * whose size is held against a limit. Once the game is initialized, the unlocked rooms and the
 * stored open state are taken over; from then on OnUpdate runs the timer and calls SpawnCustomer.
 * Visitors report back through DespawnCustomer, which makes room for new ones. SetIsMuseumOpen is
 * the one place where the open state changes, and its closing event turns back visitors who
 * haven't entered yet.
 */
#include "game/museum/visitors/CustomerSpawnerScript.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/visitors/CustomerScript.h"

#include <algorithm>
#include <memory>

namespace {

// Visitors are made on demand, so a closed museum makes none (nor draws their looks).
constexpr int kPoolStartSize = 0;

// A uniformly chosen element of a non-empty list.
template <class T> const T& Pick(const std::vector<T>& list)
{
    // The upper end of the range is exclusive, so the index stays within the list. The result is a
    // reference into the list, which must live as long as the result is used.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

void CustomerSpawnerScript::OnStart()
{
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const RatingBasedCustomer& group : customersToSpawn)
        for (const std::shared_ptr<engine::Template>& t : group.spawnableCustomers)
            if (t && !pools->IsPoolExists(t->name())) pools->RegisterPool(t, kPoolStartSize, false);
    nextSpawnDelay_ = DrawDelay();
    // The income manager gets the mean delay, not the one just drawn for the next visitor.
    if (MuseumPassiveIncomeManager::HasInstance()) MuseumPassiveIncomeManager::Instance()->custSpawnDelay = MeanSpawnDelay();
    // Initialization may finish after this spawner is gone; the reference is then null and the
    // callback does nothing.
    engine::Ref<CustomerSpawnerScript> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (self) self->OnGameInitialized();
    });
}

void CustomerSpawnerScript::OnGameInitialized()
{
    if (MuseumUnlockSingletonManager::HasInstance()) {
        // Drops an earlier connection first, so that a repeated call doesn't leave two listeners.
        roomJoin_.Disconnect();
        roomJoin_ = MuseumUnlockSingletonManager::Instance()->OnRoomUnlocked.AddListener(
            this, [this](const std::string& roomID) { RoomUnlockedListener(roomID); });
        // The rooms may have loaded before this spawner joined the scene.
        RefreshUnlockedRooms();
    }
    const OfflineDataManager* store = OfflineDataManager::Instance();
    // Goes through SetIsMuseumOpen rather than setting the flag, so that listeners hear of the
    // state at load too. Without a store the museum starts closed.
    SetIsMuseumOpen(store && store->isMuseumOpen);
}

void CustomerSpawnerScript::OnDisable() { roomJoin_.Disconnect(); }

float CustomerSpawnerScript::DrawDelay() const { return engine::Random::Range(custSpawnMinMaxDelay.x, custSpawnMinMaxDelay.y); }

void CustomerSpawnerScript::SetIsMuseumOpen(bool open)
{
    // Set before the events, so a listener that asks sees the new state. The events are raised
    // even if the state is the same as before.
    isMuseumOpen_ = open;
    if (open) OnMuseumOpened.Invoke();
    else OnMusemClosed.Invoke();
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->isMuseumOpen = open;
}

void CustomerSpawnerScript::OnUpdate()
{
    // Visitors that no longer exist are removed first, or they would count towards the limit.
    std::erase_if(currentlySpawnedCustomers, [](const engine::Ref<CustomerScript>& c) { return !c; });
    // The timer stands still while the museum is closed or full, and keeps its value. With a delay
    // of 5 seconds and 3 already passed when the limit is reached, the next visitor comes 2
    // seconds after a place frees up.
    if (!isMuseumOpen_ || static_cast<int>(currentlySpawnedCustomers.size()) >= maxSpawnedCustomers) return;
    spawnTimer_ += engine::Time::deltaTime();
    if (spawnTimer_ < nextSpawnDelay_) return;
    spawnTimer_ = 0.0f;
    // Drawn before the attempt, so a spawn that fails waits a whole delay instead of being tried
    // again each frame.
    nextSpawnDelay_ = DrawDelay();
    SpawnCustomer();
}

// Checks neither the open state nor the limit; OnUpdate does that before it calls. Null means that
// no visitor was added to the list.
CustomerScript* CustomerSpawnerScript::SpawnCustomer()
{
    if (!storeEntranceWaypoint) {
        engine::Log::Error("visitor spawner '{}': no entrance waypoint, so no visitor comes", gameObject()->name());
        return nullptr;
    }
    // Empty references are sorted out before the draw, so each usable point has the same chance.
    std::vector<engine::Transform*> points;
    for (const engine::Ref<engine::Transform>& p : spawnPoints)
        if (p) points.push_back(p.get());
    if (points.empty()) return nullptr;
    engine::Transform* at = Pick(points);
    const MuseumPopularityManager* popularity = MuseumPopularityManager::HasInstance() ? MuseumPopularityManager::Instance() : nullptr;
    std::vector<std::shared_ptr<engine::Template>> templates;
    for (const RatingBasedCustomer& group : customersToSpawn) {
        // A required level of 0 or less is open to all. Higher levels need the popularity manager,
        // and without one those groups are skipped.
        if (group.requiredPopularityLevel > 0 && !(popularity && popularity->IsRequiredLevelMet(group.requiredPopularityLevel))) continue;
        for (const std::shared_ptr<engine::Template>& t : group.spawnableCustomers)
            if (t) templates.push_back(t);
    }
    if (templates.empty()) return nullptr;
    // The draw is over templates, not groups, and duplicates count: groups {A, B} and {A} give A
    // two chances in three.
    const std::shared_ptr<engine::Template>& chosen = Pick(templates);
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // Covers a template that had no pool when OnStart ran, such as one added to the groups later.
    if (!pools->IsPoolExists(chosen->name())) pools->RegisterPool(chosen, kPoolStartSize, false);
    engine::GameObject* object = pools->SpawnFromPool(chosen->name(), true, nullptr, at->position(), at->eulerAngles(), glm::vec3(1.0f));
    CustomerScript* customer = object ? object->GetComponent<CustomerScript>() : nullptr;
    if (!customer) return nullptr;
    if (spawnedCustomerParent) object->transform()->SetParent(spawnedCustomerParent.get(), true);
    // Comes after the object has its position and parent, as the visitor starts walking at once.
    customer->Spawned(storeEntranceWaypoint->transform(), at);
    currentlySpawnedCustomers.emplace_back(customer);
    engine::Log::Debug("visitor: spawned at '{}'", at->gameObject()->name());
    return customer;
}

// Draws a room first and then one of its waypoints, so rooms are equally likely whatever their
// number of waypoints: with one waypoint in the first room and four in the second, the single one
// comes up half the time and each of the four one time in eight. If no room is unlocked, the first
// entry stands in. The result is null if the drawn room has no waypoints, even when another room
// has some.
PedestrianSystem::Waypoint* CustomerSpawnerScript::GetRandomInitialWaypoint() const
{
    std::vector<const StoreInitialWaypoints*> open;
    for (const StoreInitialWaypoints& entry : storeInitialWaypoints)
        if (entry.isUnlocked) open.push_back(&entry);
    if (open.empty() && !storeInitialWaypoints.empty()) open.push_back(&storeInitialWaypoints.front());
    if (open.empty()) return nullptr;
    const StoreInitialWaypoints* entry = Pick(open);
    if (entry->initialWaypoints.empty()) return nullptr;
    return Pick(entry->initialWaypoints).get();
}

// A visitor may call this twice, from DespawnSelf and again when destroyed; the second call finds
// nothing to remove.
void CustomerSpawnerScript::DespawnCustomer(CustomerScript* customer)
{
    std::erase_if(currentlySpawnedCustomers, [customer](const engine::Ref<CustomerScript>& c) { return !c || c.get() == customer; });
}

void CustomerSpawnerScript::RoomUnlockedListener(const std::string& roomID)
{
    auto entry = std::find_if(storeInitialWaypoints.begin(), storeInitialWaypoints.end(),
                              [&](const StoreInitialWaypoints& e) { return e.roomID == roomID; });
    // A room without an entry here changes no waypoints, but the visitor limit is still taken
    // over.
    if (entry != storeInitialWaypoints.end()) entry->isUnlocked = true;
    if (MuseumUnlockSingletonManager::HasInstance()) maxSpawnedCustomers = MuseumUnlockSingletonManager::Instance()->currMaxCust;
}

void CustomerSpawnerScript::RefreshUnlockedRooms()
{
    if (!MuseumUnlockSingletonManager::HasInstance()) return;
    const MuseumUnlockSingletonManager* rooms = MuseumUnlockSingletonManager::Instance();
    // Overwrites every flag, so a room marked unlocked in the scene data is locked again if the
    // manager says so.
    for (StoreInitialWaypoints& entry : storeInitialWaypoints) entry.isUnlocked = rooms->IsRoomUnlocked(entry.roomID);
    maxSpawnedCustomers = rooms->currMaxCust;
}

// The list of present visitors and the spawn timer are not registered, as they belong to the
// running game.
void CustomerSpawnerScript::Register()
{
    engine::TypeRegistry::Component<CustomerSpawnerScript>("CustomerSpawnerScript")
        .Field("spawnPoints", &CustomerSpawnerScript::spawnPoints)
        .Field("maxSpawnedCustomers", &CustomerSpawnerScript::maxSpawnedCustomers)
        .Field("custSpawnMinMaxDelay", &CustomerSpawnerScript::custSpawnMinMaxDelay)
        .Field("customersToSpawn", &CustomerSpawnerScript::customersToSpawn)
        .Field("spawnedCustomerParent", &CustomerSpawnerScript::spawnedCustomerParent)
        .Field("storeEntranceWaypoint", &CustomerSpawnerScript::storeEntranceWaypoint)
        .Field("storeInitialWaypoints", &CustomerSpawnerScript::storeInitialWaypoints)
        .Field("OnMuseumOpened", &CustomerSpawnerScript::OnMuseumOpened)
        .Field("OnMusemClosed", &CustomerSpawnerScript::OnMusemClosed)
        .Method("SetIsMuseumOpen", &CustomerSpawnerScript::SetIsMuseumOpen)
        .Method("SpawnCustomer", &CustomerSpawnerScript::SpawnCustomer);
}
