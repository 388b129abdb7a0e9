#pragma once
#include "game/museum/cases/DisplayCaseSkinData.h"

// A skin of the inside of a display case (its floor and back).
class DisplayCaseInteriorData : public DisplayCaseSkinData {
public:
    // Adds the type to the content registry.
    static void Register();
};
