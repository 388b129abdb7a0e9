#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/SaveDisplayCaseData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/cases/DisplayCaseExteriorData.h"
#include "game/museum/cases/DisplayCaseInteriorData.h"
#include "game/museum/cases/DisplayCaseMonsterValueData.h"
#include "game/museum/cases/DisplayCaseScript.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Template;
}

// The scene's display cases: their saved part of the record, the skin catalogues and the base
// ticket price (1 plus the values of the active cases). It is the participant of the display cases.
class DisplayCaseManager : public SceneInstance<DisplayCaseManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // Every case of the scene, in a fixed order.
    std::vector<engine::Ref<DisplayCaseScript>> displayCases;
    // The value tables.
    std::shared_ptr<DisplayCaseMonsterValueData> monsterValueData;
    // The base ticket price: 1 plus the values of all active cases.
    float TotalAllDisplayCasesValues = 1.0f;
    // The exterior skin catalogue, in display order.
    std::vector<std::shared_ptr<DisplayCaseExteriorData>> listExteriorData;
    // The interior skin catalogue, in display order.
    std::vector<std::shared_ptr<DisplayCaseInteriorData>> listInteriorData;

    // Once: fills the skin tables (skin ID to template path) from the catalogues.
    void Initialize();
    // The template of the exterior skin; null for an unknown skin.
    std::shared_ptr<engine::Template> GetExteriorPrefab(const std::string& skinID) const;
    // The template of the interior skin; null for an unknown skin.
    std::shared_ptr<engine::Template> GetInteriorPrefab(const std::string& skinID) const;
    // Once: each case takes the first saved record of its ID (a case without one keeps its scene
    // values), then initialises.
    void Load(const std::vector<SaveDisplayCaseData>& saved);
    // One record per case, in case order.
    std::vector<SaveDisplayCaseData> Save() const;
    // Sets the base ticket price to 1 plus the values of the cases whose objects are active, and hands it to the passive income.
    void RefreshAllDisplayCasesValues();
    // The base ticket price, times the museum's ticket-price multiplier when asked (1 without the passive income).
    float GetTicketPrice(bool applyMultiplier) const;

    // Initialises, loads the saved cases, then adds up the values.
    void LoadFrom(const SavedModel& model) override;
    // Puts the cases' records into the saved model.
    void CollectInto(SavedModel& model) override;

protected:
    // Runs when the manager is made: joins the save participants.
    void OnCreate() override;

private:
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
    // Exterior skin ID to template path, filled by Initialize.
    std::unordered_map<std::string, std::string> dictExteriorData_;
    // Interior skin ID to template path, filled by Initialize.
    std::unordered_map<std::string, std::string> dictInteriorData_;
    // Set by Load.
    bool isLoaded_ = false;
    // Set by Initialize.
    bool isInitialised_ = false;
};
