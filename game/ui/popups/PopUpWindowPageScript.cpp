/*
 * Fills one page of a popup window by switching on the panel of its layout and passing text and
 * picture to the labels and images.
 */
#include "game/ui/popups/PopUpWindowPageScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/PopUpWindowContent.h"

void PopUpWindowPageScript::Register()
{
    engine::TypeRegistry::Component<PopUpWindowPageScript>("PopUpWindowPageScript")
        .Field("panels", &PopUpWindowPageScript::panels)
        .Field("texts", &PopUpWindowPageScript::texts)
        .Field("images", &PopUpWindowPageScript::images);
}

void PopUpWindowPageScript::SetUI(const PopUpWindowContent& content)
{
    for (const auto& panel : panels)
        if (panel) panel->SetActive(false);
    // The layout's number is the panel index, so ImageOnly (1) shows panels[1]; a missing panel
    // leaves them all off.
    const auto layout = static_cast<std::size_t>(content.pageType);
    if (layout < panels.size() && panels[layout]) panels[layout]->SetActive(true);
    // An empty id leaves the labels as they are; an empty picture does the same for the images
    // below.
    if (!content.contentStringID.empty())
        for (const auto& text : texts)
            if (text) text->SetStringIDText(content.contentStringID, content.contentSubText, {}, {});
    if (!content.image.empty())
        for (const auto& image : images)
            if (image) image->SetSprite(content.image);
}
