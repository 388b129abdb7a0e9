/*
 * Turns a painting item's property text into a picture ID and puts that picture's texture on the
 * frame's material slot.
 */
#include "game/items/paintings/LukisanScript.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/paint/PropertyBlockPainter.h"
#include "game/items/paintings/LukisanManager.h"

void LukisanScript::SetItemProperties(const std::string& properties)
{
    if (properties.empty()) return;
    // The ID is kept even when no picture matches it.
    lukisanID = properties;
    LukisanManager* pictures = LukisanManager::Instance();
    const LukisanData* picture = pictures ? pictures->GetPaint(lukisanID) : nullptr;
    // An unknown picture, an empty texture path or a missing mesh leaves the frame's look
    // unchanged.
    if (picture && !picture->texture.empty() && mesh) PropertyBlockPainter::SetTexture(*mesh, matIdx, picture->texture);
}

void LukisanScript::Register()
{
    engine::TypeRegistry::Component<LukisanScript>("LukisanScript")
        .Field("lukisanID", &LukisanScript::lukisanID)
        .Field("mesh", &LukisanScript::mesh)
        .Field("matIdx", &LukisanScript::matIdx)
        .Method("SetItemProperties", &LukisanScript::SetItemProperties);
}
