/*
 * Runs one display case: its monster model, two skins, description, price label and the idle
 * waypoints around it. Initialize builds all of these from fields the manager has filled in
 * beforehand, and ExhibitMonster later swaps the monster. Each change of monster value passes
 * through RecalculateMonsterValue, which updates the label and has the manager renew the total
 * over all cases. The manager must therefore exist before a case initialises or changes its
 * monster or skins.
 */
#include "game/museum/cases/DisplayCaseScript.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/utility/TextFormat.h"
#include "game/data/MonsterDataItem.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

// Takes the default choice for an empty one and adds the default to the owned list when missing.
void OwnDefault(std::string& current, std::vector<std::string>& owned, const char* fallback)
{
    // The two steps are independent: a saved choice is kept, yet the default still joins the owned
    // list if it is not there.
    if (current.empty()) current = fallback;
    if (std::find(owned.begin(), owned.end(), fallback) == owned.end()) owned.emplace_back(fallback);
}

} // namespace

void DisplayCaseScript::Register()
{
    engine::TypeRegistry::Component<DisplayCaseScript>("DisplayCaseScript")
        .Field("displayCaseID", &DisplayCaseScript::displayCaseID)
        .Field("jarPrefabID", &DisplayCaseScript::jarPrefabID)
        .Field("monsterCaptured", &DisplayCaseScript::monsterCaptured)
        .Field("monsterValue", &DisplayCaseScript::monsterValue)
        .Field("_displayExteriorSpawnPos", &DisplayCaseScript::_displayExteriorSpawnPos)
        .Field("_displayInteriorSpawnPos", &DisplayCaseScript::_displayInteriorSpawnPos)
        .Field("currentExteriorID", &DisplayCaseScript::currentExteriorID)
        .Field("currentInteriorID", &DisplayCaseScript::currentInteriorID)
        .Field("unlockedExteriorSkins", &DisplayCaseScript::unlockedExteriorSkins)
        .Field("unlockedInteriorSkins", &DisplayCaseScript::unlockedInteriorSkins)
        .Field("_monsterSpawnPos", &DisplayCaseScript::_monsterSpawnPos)
        .Field("_displayText", &DisplayCaseScript::_displayText)
        .Field("_valueText", &DisplayCaseScript::_valueText)
        .Field("descriptionString", &DisplayCaseScript::descriptionString)
        .Field("idleWaypoints", &DisplayCaseScript::idleWaypoints)
        .Method("SetDisplayText", &DisplayCaseScript::SetDisplayText)
        .Method("Interact", &DisplayCaseScript::Interact)
        .Method("ExhibitMonster", &DisplayCaseScript::ExhibitMonsterOf);
}

void DisplayCaseScript::Initialize()
{
    SetDisplayText(descriptionString);
    SpawnMonsterModel();
    // The defaults must be settled before the skins are built below, because an empty ID would
    // find no template.
    OwnDefault(currentExteriorID, unlockedExteriorSkins, kDefaultExteriorID);
    OwnDefault(currentInteriorID, unlockedInteriorSkins, kDefaultInteriorID);
    ChangeInteriorSkin();
    ChangeExteriorSkin();
    // Needed for an empty case, where SpawnMonsterModel returns before anything has updated the
    // label.
    ShowValue();
}

void DisplayCaseScript::SpawnMonsterModel()
{
    std::shared_ptr<MonsterDataItem> data = monsterCaptured.IsEmpty() ? nullptr : monsterCaptured.MonsterData();
    // An unregistered monster stays in monsterCaptured, so the next save still carries its ID and
    // tier.
    if (!monsterCaptured.IsEmpty() && !data) {
        engine::Log::Warning("display case '{}': monster '{}' is not registered, so nothing is shown", displayCaseID,
                             monsterCaptured.MonsterID());
        return;
    }
    if (!data) {
        // With nothing on show, the waypoints are told to skip their idle positions.
        SetIdleWaypointsActive(false);
        return;
    }
    std::shared_ptr<engine::Template> prefab = data->Prefab();
    engine::Transform* parent = _monsterSpawnPos ? _monsterSpawnPos.get() : transform();
    // A monster whose template is absent only lacks its model; its value and the waypoints are
    // still updated below.
    if (engine::GameObject* made = prefab ? prefab->Instantiate(parent) : nullptr) {
        made->transform()->SetLocalPosition(data->DisplayCasePosition());
        monsterModel_ = made;
    }
    RecalculateMonsterValue(data);
    SetIdleWaypointsActive(true);
}

void DisplayCaseScript::RemoveMonsterModel()
{
    if (!monsterModel_) return;
    engine::Object::Destroy(monsterModel_.get());
    // Clearing the reference makes a second call stop at the check above.
    monsterModel_.Reset();
    // Null data sets the value to 0, which takes this case out of the ticket price.
    RecalculateMonsterValue(nullptr);
    SetIdleWaypointsActive(false);
}

void DisplayCaseScript::SetIdleWaypointsActive(bool active)
{
    // The flag has the opposite sense: active idle waypoints are those with skipping turned off.
    for (const engine::Ref<PedestrianSystem::Waypoint>& w : idleWaypoints)
        if (w) w->isSkipIdlePos = !active;
}

void DisplayCaseScript::RecalculateMonsterValue(const std::shared_ptr<MonsterDataItem>& data)
{
    DisplayCaseManager* manager = DisplayCaseManager::Instance();
    const DisplayCaseMonsterValueData* values = manager->monsterValueData.get();
    // The tier comes from monsterCaptured and not from the data passed in, so that field has to be
    // assigned before this runs.
    monsterValue = data && values ? values->GetMonsterValue(*data, monsterCaptured.Tier()) : 0.0f;
    ShowValue();
    // Comes after the new value is stored, since the manager reads monsterValue from each active
    // case.
    manager->RefreshAllDisplayCasesValues();
}

void DisplayCaseScript::SetDisplayText(const std::string& text)
{
    // Stored even when there is no label, because saving reads this field. Initialize passes the
    // field itself, which makes this a harmless self-assignment.
    descriptionString = text;
    if (_displayText) _displayText->SetText(text);
}

void DisplayCaseScript::ChangeExteriorSkin()
{
    Rebuild(exteriorSkin_, _displayExteriorSpawnPos.get(), DisplayCaseManager::Instance()->GetExteriorPrefab(currentExteriorID));
}

void DisplayCaseScript::ChangeInteriorSkin()
{
    Rebuild(interiorSkin_, _displayInteriorSpawnPos.get(), DisplayCaseManager::Instance()->GetInteriorPrefab(currentInteriorID));
}

void DisplayCaseScript::Rebuild(engine::Ref<engine::GameObject>& skin, engine::Transform* parent,
                                const std::shared_ptr<engine::Template>& prefab)
{
    // The old skin goes first, whatever the new template is. A null template, as for an unknown
    // skin ID, therefore leaves the case without that skin.
    if (skin) engine::Object::Destroy(skin.get());
    skin.Reset();
    if (prefab) skin = prefab->Instantiate(parent ? parent : transform());
}

void DisplayCaseScript::Interact()
{
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    // A press on the case does nothing while another screen is open.
    if (!screens || screens->currOpenedScreen()) return;
    // The screen is given its case before it opens, so it does not open on the one shown
    // previously.
    if (UIDisplayCaseScript* screen = UIDisplayCaseScript::Find()) screen->SetDisplayCase(this);
    screens->OpenDisplayScreen();
}

void DisplayCaseScript::ExhibitMonster(const std::string& jarItemID, const MonsterCaptured& monster)
{
    jarPrefabID = jarItemID;
    // Assigned before the model is swapped, because spawning reads the monster and its tier from
    // this field. Removing the old model resets the value to 0, and spawning then sets the new
    // one.
    monsterCaptured = monster;
    RemoveMonsterModel();
    SpawnMonsterModel();
}

void DisplayCaseScript::ExhibitMonsterOf(const std::string& jarItemID, const std::string& monsterID, int tier)
{
    // Takes plain values in place of a MonsterCaptured; this is the form registered under the name
    // "ExhibitMonster".
    ExhibitMonster(jarItemID, MonsterCaptured(monsterID, tier));
}

void DisplayCaseScript::RefreshTicketPrice()
{
    if (DisplayCaseManager::HasInstance()) DisplayCaseManager::Instance()->RefreshAllDisplayCasesValues();
}

void DisplayCaseScript::ShowValue()
{
    if (!_valueText) return;
    if (monsterCaptured.IsEmpty()) {
        // Both the text ID and the label's own text are cleared, so no earlier price stays on an
        // empty case.
        _valueText->SetStringID({});
        if (engine::Label* label = _valueText->label()) label->SetText({});
        return;
    }
    // The localised text holds a {value} placeholder, which is replaced by "Lp" followed directly
    // by the formatted number.
    _valueText->SetStringIDText(kValueTextID, SubstituteText("{value}", "Lp" + TextFormat::Format(monsterValue)));
}
