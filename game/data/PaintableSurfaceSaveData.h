/*
 * Links a surface to its paint by two string IDs; Fields pairs each member with its JSON key, and
 * both strings start empty.
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// The paint applied to one surface.
struct PaintableSurfaceSaveData {
    std::string surfaceID;
    std::string appliedPaintID;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"surfaceID", &PaintableSurfaceSaveData::surfaceID},
                          RecordField{"appliedPaintID", &PaintableSurfaceSaveData::appliedPaintID}};
    }
    bool operator==(const PaintableSurfaceSaveData&) const = default;
};
