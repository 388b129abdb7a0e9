/*
 * Restores the display cases from the save, finds skin templates by ID and adds up the base ticket
 * price. LoadFrom sets the order: skin tables, saved cases, case screen, then the total. The
 * tables come first because each case asks for its skin templates while it initialises. Cases also
 * call back into the manager whenever their monster's value changes, and the new total is passed
 * on to the passive income. CollectInto goes the other way and turns the cases back into records.
 */
#include "game/museum/cases/DisplayCaseManager.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DataIDPath.h"
#include "game/data/SavedModel.h"
#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"

#include <algorithm>

namespace {

// Adds each catalogue entry's skin ID and template path to the table, in catalogue order.
template <class Skin>
void AddSkins(const std::vector<std::shared_ptr<Skin>>& catalogue, std::unordered_map<std::string, std::string>& table, const char* name)
{
    std::vector<DataIDPath> entries;
    // Empty catalogue slots are skipped here, so they never reach the table.
    for (const auto& skin : catalogue)
        if (skin) entries.emplace_back(skin->ItemID(), skin->Path);
    DataIDPath::AddAll(entries, table, name);
}

// The template at the skin's path; null for a skin not in the table.
std::shared_ptr<engine::Template> SkinTemplate(const std::unordered_map<std::string, std::string>& table, const std::string& skinID)
{
    auto path = table.find(skinID);
    // An unknown skin ID returns null without a log entry, whereas a known skin whose template
    // fails to load is logged and then also returns null.
    if (path == table.end()) return nullptr;
    std::string why;
    auto loaded = engine::Assets::LoadTemplate(path->second, why);
    if (!loaded) engine::Log::Error("display case skin '{}': no template at '{}' ({})", skinID, path->second, why);
    return loaded;
}

} // namespace

void DisplayCaseManager::Register()
{
    engine::TypeRegistry::Component<DisplayCaseManager>("DisplayCaseManager")
        .Field("displayCases", &DisplayCaseManager::displayCases)
        .Field("monsterValueData", &DisplayCaseManager::monsterValueData)
        .Field("TotalAllDisplayCasesValues", &DisplayCaseManager::TotalAllDisplayCasesValues)
        .Field("listExteriorData", &DisplayCaseManager::listExteriorData)
        .Field("listInteriorData", &DisplayCaseManager::listInteriorData)
        .Method("RefreshAllDisplayCasesValues", &DisplayCaseManager::RefreshAllDisplayCasesValues);
}

void DisplayCaseManager::OnCreate()
{
    SceneInstance<DisplayCaseManager>::OnCreate();
    // Joining under the display case key is what ties this manager to the loading and collecting
    // of the saved record.
    saveJoin_.Join(SaveParticipantKey::DisplayCases, this);
}

void DisplayCaseManager::Initialize()
{
    if (isInitialised_) return;
    AddSkins(listExteriorData, dictExteriorData_, "DisplayCaseManager exterior skins");
    AddSkins(listInteriorData, dictInteriorData_, "DisplayCaseManager interior skins");
    isInitialised_ = true;
}

std::shared_ptr<engine::Template> DisplayCaseManager::GetExteriorPrefab(const std::string& skinID) const
{
    return SkinTemplate(dictExteriorData_, skinID);
}

std::shared_ptr<engine::Template> DisplayCaseManager::GetInteriorPrefab(const std::string& skinID) const
{
    return SkinTemplate(dictInteriorData_, skinID);
}

void DisplayCaseManager::Load(const std::vector<SaveDisplayCaseData>& saved)
{
    if (isLoaded_) return;
    // Set before the cases are touched, so a later call cannot overwrite changes made during play
    // with old saved values.
    isLoaded_ = true;
    for (const engine::Ref<DisplayCaseScript>& ref : displayCases) {
        DisplayCaseScript* displayCase = ref.get();
        if (!displayCase) continue;
        // Cases are matched by ID and not by position, so reordering the scene's list does not mix
        // up their records.
        auto record = std::find_if(saved.begin(), saved.end(),
                                   [&](const SaveDisplayCaseData& r) { return r.displaycaseID == displayCase->displayCaseID; });
        if (record != saved.end()) {
            displayCase->jarPrefabID = record->jarPrefabID;
            displayCase->descriptionString = record->descriptionString;
            displayCase->currentExteriorID = record->currentExteriorID;
            displayCase->currentInteriorID = record->currentInteriorID;
            displayCase->monsterCaptured = MonsterCaptured(record->monsterID, record->monsterTier);
            displayCase->unlockedInteriorSkins = record->unlockedInteriorSkins;
            displayCase->unlockedExteriorSkins = record->unlockedExteriorSkins;
        }
        // Runs after the copy because it spawns the monster and skins from those fields. It also
        // runs for a case without a record, which then starts from its scene values.
        displayCase->Initialize();
    }
}

std::vector<SaveDisplayCaseData> DisplayCaseManager::Save() const
{
    std::vector<SaveDisplayCaseData> records;
    for (const engine::Ref<DisplayCaseScript>& ref : displayCases) {
        const DisplayCaseScript* c = ref.get();
        if (!c) continue;
        // The values are given by position, exterior skins before interior ones. Both lists have
        // the same type, so swapping them would still compile and exchange the player's unlocked
        // skins.
        records.push_back(SaveDisplayCaseData{c->displayCaseID, c->jarPrefabID, c->descriptionString, c->monsterCaptured.MonsterID(),
                                              c->monsterCaptured.Tier(), c->currentExteriorID, c->currentInteriorID,
                                              c->unlockedExteriorSkins, c->unlockedInteriorSkins});
    }
    return records;
}

void DisplayCaseManager::RefreshAllDisplayCasesValues()
{
    // Starting at 1 keeps a price even with no exhibits. Active cases worth 10 and 5 plus an
    // inactive one worth 4 give 1 + 10 + 5 = 16.
    float total = 1.0f;
    for (const engine::Ref<DisplayCaseScript>& ref : displayCases)
        if (const DisplayCaseScript* c = ref.get(); c && c->gameObject()->activeSelf()) total += c->monsterValue;
    TotalAllDisplayCasesValues = total;
    // The passive income receives the base price; its multiplier is applied separately in
    // GetTicketPrice.
    if (MuseumPassiveIncomeManager::HasInstance()) MuseumPassiveIncomeManager::Instance()->museumTicketPrice = total;
}

float DisplayCaseManager::GetTicketPrice(bool applyMultiplier) const
{
    // With a base of 16 and a multiplier of 1.5 the result is 24; without the passive income it
    // stays 16.
    if (!applyMultiplier || !MuseumPassiveIncomeManager::HasInstance()) return TotalAllDisplayCasesValues;
    return TotalAllDisplayCasesValues * MuseumPassiveIncomeManager::Instance()->ticketPriceMultiplier;
}

void DisplayCaseManager::LoadFrom(const SavedModel& model)
{
    Initialize();
    Load(model.displayCaseDataList);
    if (UIDisplayCaseScript* screen = UIDisplayCaseScript::Find()) screen->Initialize(*this);
    // Each case that shows a monster has already triggered a total while loading, at a time when
    // later cases were not restored yet. This last pass counts them all.
    RefreshAllDisplayCasesValues();
}

void DisplayCaseManager::CollectInto(SavedModel& model) { model.displayCaseDataList = Save(); }
