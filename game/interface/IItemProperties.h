#pragma once
#include <string>

// A component of an item object that carries state beyond its item ID (a jar's monster, a can's paint)
// as the property text that travels with the item through slots, chests and saves.
class IItemProperties {
public:
    virtual ~IItemProperties() = default;
    // The object's property text; empty for no state.
    virtual std::string GetItemProperties() = 0;
    // Restores the object's state from a property text.
    virtual void SetItemProperties(const std::string& properties) = 0;
};
