/*
 * Spawns walkers up to a limit and keeps the waypoint ring they follow. SpawnAt does the whole
 * spawn, from the limit check to counting the walker in, and Pedestrian::DestroyPedestrian later
 * has it counted out. OnStart has to run first, as it registers the pools and collects the spawn
 * points. With AUTO, OnUpdate then leads through SpawnAtHiddenPoint to SpawnAt. AddWaypoint and
 * RemoveLastWaypoint edit the ring through the list that GetWaypoints fills.
 */
#include "game/museum/pedestrians/PedestrianSystemManager.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/museum/pedestrians/Pedestrian.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/player/controller/PlayerMovement.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

namespace PedestrianSystem {

namespace {

constexpr int kPoolStartSize = 5;

} // namespace

std::shared_ptr<engine::Template> PedestrianSystemManager::Get_Pedestrian() const
{
    if (pedestrians.empty()) return nullptr;
    // The upper bound is exclusive, so each index is valid. An entry can itself be null, which
    // SpawnAt checks for.
    return pedestrians[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pedestrians.size())))];
}

void PedestrianSystemManager::PedestrianSpawned(Pedestrian* walker)
{
    // The count and the list change together; CanSpawnPedi reads only the count.
    ++curPedestiansSpawnedAmount;
    spawned.emplace_back(walker);
}

void PedestrianSystemManager::DespawnPedestrian(Pedestrian* walker)
{
    // Only a walker still counted in is counted out, so a second removal changes nothing.
    if (std::erase_if(spawned, [walker](const engine::Ref<Pedestrian>& p) { return p.get() == walker; }) > 0) --curPedestiansSpawnedAmount;
}

Pedestrian* PedestrianSystemManager::SpawnAt(Waypoint& w)
{
    // With a limit of 3 and three walkers out, nothing is taken from the pool until one is counted
    // out.
    if (!CanSpawnPedi()) return nullptr;
    const std::shared_ptr<engine::Template> chosen = Get_Pedestrian();
    if (!chosen) return nullptr;
    engine::Transform* at = w.transform();
    // The template's name is the pool's key, the same one OnStart registers it under.
    engine::GameObject* object =
        ObjectPoolManager::Instance()->SpawnFromPool(chosen->name(), true, nullptr, at->position(), at->eulerAngles(), glm::vec3(1.0f));
    Pedestrian* walker = object ? object->GetComponent<Pedestrian>() : nullptr;
    if (!walker) return nullptr;
    object->SetLayer(engine::Layers::IgnoreRaycast);
    // The world position is kept, so a parent away from the origin does not shift the walker off
    // its waypoint.
    if (PedestrianParent) object->transform()->SetParent(PedestrianParent.get(), true);
    // Comes after the placing, because SetTarget warps the agent to where the walker stands.
    walker->SetTarget(w.GetNextWaypoint(object->transform()));
    // Listeners run before the walker is counted in, so they see the count without it.
    walker->onPedestrianSpawned.Invoke();
    PedestrianSpawned(walker);
    return walker;
}

bool PedestrianSystemManager::HiddenFromPlayer(const Waypoint& point) const
{
    // Without a player no point counts as hidden, and so timed spawning does nothing.
    if (!player) return false;
    const glm::vec3 p = point.transform()->position();
    // Both ends are set to height 1, which keeps the ray level whatever the ground does.
    const glm::vec3 from(p.x, 1.0f, p.z);
    const glm::vec3 to(player->position().x, 1.0f, player->position().z);
    const float length = glm::distance(from, to);
    // A point exactly at the player's place has no direction, and the division below would be by
    // zero.
    if (length <= 0.0f) return false;
    // The ray ends at the player, so only things in between count. With the player 8 units away, a
    // wall at 3 hides the point and a wall at 9 does not.
    return engine::Physics::Raycast(from, (to - from) / length, length, static_cast<std::uint32_t>(layerMaskForRaycast),
                                    engine::QueryTriggerInteraction::Ignore);
}

void PedestrianSystemManager::SpawnAtHiddenPoint()
{
    std::vector<Waypoint*> left;
    for (const engine::Ref<Waypoint>& p : spawnPoints)
        if (p) left.push_back(p.get());
    // Draws points at random and drops each visible one, so the search ends after at most one ray
    // per point and every hidden point has the same chance.
    while (!left.empty()) {
        const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        if (HiddenFromPlayer(*left[i])) {
            // One attempt only: if SpawnAt refuses because of the limit, no other point is tried.
            SpawnAt(*left[i]);
            return;
        }
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

float PedestrianSystemManager::NextDelay() const { return engine::Random::Range(timeDelayMin, timeDelayMax); }

void PedestrianSystemManager::OnStart()
{
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // Both lists get pools, and the check by name keeps a template that appears twice from being
    // registered again.
    for (const auto* list : {&pedestrians, &pedestrianSiangOnly})
        for (const std::shared_ptr<engine::Template>& t : *list)
            if (t && !pools->IsPoolExists(t->name())) pools->RegisterPool(t, kPoolStartSize, false);
    spawnCountdown = NextDelay();
    // Has to come before the loop below, which picks the spawn points out of this list.
    GetWaypoints();
    spawnPoints.clear();
    for (const engine::Ref<engine::GameObject>& o : waypointObjects)
        if (Waypoint* w = o ? o->GetComponent<Waypoint>() : nullptr; w && w->isSpawnPoint && !w->canPedestrianStopHere) spawnPoints.emplace_back(w);
    // If no player movement is found, the player set in the content stays in use.
    if (auto* movement = engine::Object::FindObjectOfType<Trekkor::PlayerMovement>()) player = movement->transform();
}

void PedestrianSystemManager::OnUpdate()
{
    if (spawnType != SpawnType::AUTO) return;
    spawnCountdown -= engine::Time::deltaTime();
    if (spawnCountdown > 0.0f) return;
    // A new wait is drawn before the attempt and whatever its outcome, so a failed spawn is not
    // tried again on the next frame.
    spawnCountdown = NextDelay();
    SpawnAtHiddenPoint();
}

void PedestrianSystemManager::GetWaypoints()
{
    // Rebuilt from scratch; the order of the children decides which waypoint is first and which is
    // last in the ring.
    waypointObjects.clear();
    for (engine::Transform* child : transform()->children()) waypointObjects.emplace_back(child->gameObject());
}

void PedestrianSystemManager::AddWaypoint()
{
    // Both ends of the ring are needed, since the new waypoint is linked between the last and the
    // first.
    if (waypointObjects.empty() || !waypoint || !waypointObjects.front() || !waypointObjects.back()) return;
    engine::Transform* last = waypointObjects.back()->transform();
    // Made as a child of the manager, so a later GetWaypoints finds it too.
    engine::GameObject* made = waypoint->Instantiate(transform());
    Waypoint* w = made ? made->GetComponent<Waypoint>() : nullptr;
    if (!w) return;
    // The step runs along the world's z axis, whichever way the last waypoint faces.
    made->transform()->SetPosition(last->position() + glm::vec3(0.0f, 0.0f, 5.0f));
    made->transform()->SetRotation(last->rotation());
    // The new waypoint is not in the list yet: with four present it is named "5".
    made->SetName(std::to_string(waypointObjects.size() + 1));
    // The old last now leads to the new one, and that leads to the first: 1-2-3-1 becomes
    // 1-2-3-4-1.
    if (Waypoint* old = last->gameObject()->GetComponent<Waypoint>()) old->nextWaypoint = w;
    w->nextWaypoint = waypointObjects.front()->GetComponent<Waypoint>();
    w->manager = this;
    // A new stop place starts switched off.
    if (w->canPedestrianStopHere) w->isSkipIdlePos = true;
    waypointObjects.emplace_back(made);
}

void PedestrianSystemManager::RemoveLastWaypoint()
{
    // Three waypoints can still lose one, which leaves a ring of two.
    if (waypointObjects.size() <= 2) {
        engine::Log::Debug("Not allowed to destroy first two waypoints.");
        return;
    }
    if (waypointObjects.back()) {
        // Detached first, so it is no longer among the manager's children, whenever the
        // destruction itself takes effect.
        waypointObjects.back()->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(waypointObjects.back().get());
    }
    waypointObjects.pop_back();
    Waypoint* last = waypointObjects.back() ? waypointObjects.back()->GetComponent<Waypoint>() : nullptr;
    // Closes the ring again: 1-2-3-4-1 becomes 1-2-3-1.
    if (last && waypointObjects.front()) last->nextWaypoint = waypointObjects.front()->GetComponent<Waypoint>();
}

void PedestrianSystemManager::Register()
{
    engine::TypeRegistry::Enum<SpawnType>({{"SPAWNER", 0}, {"AUTO", 1}});
    // The waypoint list, the spawn points and the countdown are not registered as fields; OnStart
    // sets them on each run.
    engine::TypeRegistry::Component<PedestrianSystemManager>("PedestrianSystem::PedestrianSystemManager")
        .Field("spawnType", &PedestrianSystemManager::spawnType)
        .Field("timeDelayMin", &PedestrianSystemManager::timeDelayMin)
        .Field("timeDelayMax", &PedestrianSystemManager::timeDelayMax)
        .Field("waypoint", &PedestrianSystemManager::waypoint)
        .Field("pedestrians", &PedestrianSystemManager::pedestrians)
        .Field("pedestrianSiangOnly", &PedestrianSystemManager::pedestrianSiangOnly)
        .Field("maxSpawnLimit", &PedestrianSystemManager::maxSpawnLimit)
        .Field("curPedestiansSpawnedAmount", &PedestrianSystemManager::curPedestiansSpawnedAmount)
        .Field("PedestrianParent", &PedestrianSystemManager::PedestrianParent)
        .Field("layerMaskForRaycast", &PedestrianSystemManager::layerMaskForRaycast)
        .Field("player", &PedestrianSystemManager::player);
}

} // namespace PedestrianSystem
