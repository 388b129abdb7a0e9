#pragma once
#include "game/data/ItemData.h"

#include <string>

// A display case skin as item data: the item ID is the skin ID; Path is its object template.
class DisplayCaseSkinData : public ItemData {
public:
    // Adds the fields of this base to a derived asset type.
    template <class T> static void Describe(T& type);

    // Content path of the skin's object template.
    std::string Path;

    ~DisplayCaseSkinData() override = 0;
};

inline DisplayCaseSkinData::~DisplayCaseSkinData() = default;

template <class T> void DisplayCaseSkinData::Describe(T& type)
{
    ItemData::Describe(type);
    type.Field("Path", &DisplayCaseSkinData::Path);
}
