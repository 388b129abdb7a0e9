/*
 * Runs a timed study of the monster in a jar and pays for its discovery. AddItem and RemoveItem
 * keep the list of jars on the table, and Execute picks one, checks its monster and starts
 * ResearchRoutine. When the wait is over, EndResearch releases the table and Conclude records the
 * discovery, pays and saves. If the component is disabled first, only the release happens. The
 * chosen jar, the monster's ID and the researching flag are shared by these steps.
 */
#include "game/museum/research/MonsterResearchScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"

#include <algorithm>

namespace {

constexpr const char* kPickableTag = "GeneralPickables";
constexpr const char* kResearchParameter = "research";
constexpr const char* kDiscoverSound = "Discover QuorvixDex";

// A missing jar, or one without a PickablesScript, is passed over, so EndResearch can call this
// even if the jar has gone meanwhile.
void SetJarPickable(JarScript* jar, bool pickable)
{
    if (!jar) return;
    if (auto* pickables = jar->GetComponent<PickablesScript>()) pickables->SetPickable(pickable);
}

} // namespace

// Gives null for a missing collider or one without the pickable tag, so the callers need only one
// check.
JarScript* MonsterResearchScript::JarOf(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag(kPickableTag)) return nullptr;
    return other->gameObject()->GetComponent<JarScript>();
}

void MonsterResearchScript::AddItem(engine::Collider* other)
{
    JarScript* jar = JarOf(other);
    if (!jar) return;
    // Dropping the jar before adding it keeps it in the list once and moves it to the end: A, B
    // becomes B, A when A enters again. Empty references are cleared in the same pass.
    std::erase_if(jarsOnTable_, [jar](const engine::Ref<JarScript>& on) { return !on || on.get() == jar; });
    jarsOnTable_.emplace_back(jar);
}

void MonsterResearchScript::RemoveItem(engine::Collider* other)
{
    JarScript* jar = JarOf(other);
    if (!jar) return;
    std::erase_if(jarsOnTable_, [jar](const engine::Ref<JarScript>& on) { return !on || on.get() == jar; });
}

JarScript* MonsterResearchScript::JarOnTable() const
{
    // A jar carried over the table is still in the hand, not on the table.
    const PickupPlaceScript* hand = PlayerScript::HasInstance() ? PlayerScript::Instance()->pickupScript.get() : nullptr;
    const engine::GameObject* held = hand ? hand->GetCurrHeldItem() : nullptr;
    // Goes from the newest entry to the oldest, so the jar put down last is studied first. With A,
    // B, C on the list and C in the hand, B is chosen.
    for (auto on = jarsOnTable_.rbegin(); on != jarsOnTable_.rend(); ++on)
        if (JarScript* jar = on->get(); jar && jar->gameObject() != held) return jar;
    return nullptr;
}

void MonsterResearchScript::Refuse(const std::string& textID) const
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, "", true, iconNPC, 3.0f);
}

void MonsterResearchScript::Execute()
{
    // A call during a running study is ignored without a banner, which also protects the jar and
    // ID stored for it.
    if (researching_) return;
    JarScript* jar = JarOnTable();
    if (!jar) return Refuse("popup-researcher-not-jar");
    const std::string monsterID = jar->monsterCaptured.MonsterID();
    if (monsterID.empty()) return Refuse("popup-researcher-no-monster");
    MonsterManager* monsters = MonsterManager::Instance();
    // A missing manager and an unavailable monster get the same refusal. This test also has to
    // come before the next line, which uses the manager unchecked.
    if (!monsters || !monsters->IsMonsterAvailable(monsterID)) return Refuse("popup-researcher-rusak");
    if (monsters->IsMonsterDiscovered(monsterID)) return Refuse("popup-researcher-discovered");
    // Both are stored before the routine starts, because it reads them from the members. The ID is
    // kept as a copy, so Conclude doesn't depend on the jar.
    researchedJar_ = jar;
    researchedMonster_ = monsterID;
    routine_ = StartRoutine(ResearchRoutine());
}

engine::Routine MonsterResearchScript::ResearchRoutine()
{
    researching_ = true;
    // The jar can't be picked up during the wait, and the kinematic body below keeps forces from
    // moving it.
    SetJarPickable(researchedJar_.get(), false);
    if (auto* body = researchedJar_ ? researchedJar_->GetComponent<engine::Rigidbody>() : nullptr) body->SetIsKinematic(true);
    if (_collider) _collider->SetEnabled(false);
    if (_researchNPC) _researchNPC->SetBool(kResearchParameter, true);
    if (_particle) _particle->Play();
    if (_audio) _audio->Play();
    co_await engine::Wait::Seconds(kResearchSeconds);
    // The table is released before the reward is given. EndResearch clears the jar but leaves
    // researchedMonster_, which Conclude still needs.
    EndResearch();
    Conclude();
}

// Shared by the finished and the interrupted study. The jar must be made pickable before its
// reference is reset, and the cleared flag lets Execute start again.
void MonsterResearchScript::EndResearch()
{
    SetJarPickable(researchedJar_.get(), true);
    if (_collider) _collider->SetEnabled(true);
    if (_researchNPC) _researchNPC->SetBool(kResearchParameter, false);
    if (_particle) _particle->Stop();
    researchedJar_.Reset();
    researching_ = false;
    routine_ = -1;
}

void MonsterResearchScript::Conclude()
{
    MonsterManager* monsters = MonsterManager::Instance();
    std::shared_ptr<MonsterDataItem> data = monsters ? monsters->GetMonsterData(researchedMonster_) : nullptr;
    if (monsters) monsters->DiscoverMonster(researchedMonster_);
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->AddAchievementProgress({"achievement-discover-1", "achievement-discover-2", "achievement-discover-3"}, 1);
    // Without monster data the normal reward is paid.
    const float reward = data && data->GetItemRarity() == ItemRarity::Legendary ? kLegendaryReward : kNormalReward;
    GameManager* game = GameManager::Instance();
    if (game) game->AddCurrency(CurrencyType::Lp, reward, false);
    if (PlayerNotices* notices = PlayerNotices::Registered()) {
        notices->AddFeedLine("researcher-success", "", "", true, NotifyIconType::General, _iconMonsterDex);
        // The text is built from the same reward that was paid, so the feed line and the payment
        // agree.
        const std::string amount = game ? game->GetFormattedCurrency(CurrencyType::Lp, reward, true) : "";
        notices->AddFeedLine(amount, "", "", false, NotifyIconType::LP, {});
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kDiscoverSound);
    // The discovery and the payment are written together.
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
}

void MonsterResearchScript::OnStart()
{
    // A collider set in content is kept; the object's own box collider is only the fallback.
    if (!_collider) _collider = GetComponent<engine::BoxCollider>();
}

void MonsterResearchScript::OnDisable()
{
    if (researching_) {
        // The routine is stopped while routine_ still holds its handle, since EndResearch sets
        // that to -1. Conclude is not reached, so an interrupted study brings neither discovery
        // nor reward.
        StopRoutine(routine_);
        EndResearch();
    }
    TriggerEventBaseClass::OnDisable();
}

void MonsterResearchScript::Register()
{
    engine::TypeRegistry::Component<MonsterResearchScript>("MonsterResearchScript")
        .Base<TriggerEventBaseClass>()
        .Field("iconNPC", &MonsterResearchScript::iconNPC)
        .Field("_researchNPC", &MonsterResearchScript::_researchNPC)
        .Field("_particle", &MonsterResearchScript::_particle)
        .Field("_collider", &MonsterResearchScript::_collider)
        .Field("_audio", &MonsterResearchScript::_audio)
        .Field("_iconMonsterDex", &MonsterResearchScript::_iconMonsterDex)
        .Method("AddItem", &MonsterResearchScript::AddItem)
        .Method("RemoveItem", &MonsterResearchScript::RemoveItem);
}
