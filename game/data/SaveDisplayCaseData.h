/*
 * Holds a display case's exhibit, its description, the skins in use and the skins unlocked, tied
 * to the case by ID; Fields maps each member to its JSON key.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>
#include <vector>

// Saved state of one display case: its exhibit and its skins.
struct SaveDisplayCaseData {
    std::string displaycaseID;
    std::string jarPrefabID;
    std::string descriptionString;
    std::string monsterID;
    int monsterTier = 0;
    std::string currentExteriorID;
    std::string currentInteriorID;
    std::vector<std::string> unlockedExteriorSkins;
    std::vector<std::string> unlockedInteriorSkins;

    static constexpr auto Fields()
    {
        using S = SaveDisplayCaseData;
        // A tuple is used because string, int and vector members give RecordField different types,
        // which one array could not hold.
        return std::tuple{RecordField{"displaycaseID", &S::displaycaseID},
                          RecordField{"jarPrefabID", &S::jarPrefabID},
                          RecordField{"descriptionString", &S::descriptionString},
                          RecordField{"monsterID", &S::monsterID},
                          RecordField{"monsterTier", &S::monsterTier},
                          RecordField{"currentExteriorID", &S::currentExteriorID},
                          RecordField{"currentInteriorID", &S::currentInteriorID},
                          RecordField{"unlockedExteriorSkins", &S::unlockedExteriorSkins},
                          RecordField{"unlockedInteriorSkins", &S::unlockedInteriorSkins}};
    }
    // Vectors compare element by element, so the same skins unlocked in a different order count as
    // a difference.
    bool operator==(const SaveDisplayCaseData&) const = default;
};
