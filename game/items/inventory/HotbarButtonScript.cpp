/*
 * Extends the base slot button with a selection frame and a fixed image colour for filled slots.
 */
#include "game/items/inventory/HotbarButtonScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void HotbarButtonScript::Register()
{
    auto type = engine::TypeRegistry::Component<HotbarButtonScript>("HotbarButtonScript")
                    .Field("selectedImg", &HotbarButtonScript::selectedImg)
                    .Method("SetSelected", &HotbarButtonScript::SetSelected);
    Describe(type);
}

void HotbarButtonScript::SetData(const engine::Sprite& sprite, int amount)
{
    BaseItemSlotButtonScript::SetData(sprite, amount);
    // Runs after the base call so that white wins over any colour set there; an empty sprite
    // leaves the colour alone.
    if (ItemImage() && !sprite.empty()) ItemImage()->SetColor(glm::vec4(1.0f));
}

void HotbarButtonScript::SetSelected(bool selected)
{
    if (selectedImg) selectedImg->SetActive(selected);
}
