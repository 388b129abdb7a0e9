/*
 * Opens and closes an animated screen through its list of parts. Opening starts the parts
 * together, while closing normally waits for the first part's animation before objects are
 * deactivated, so the first list entry decides when the screen disappears.
 */
#include "game/ui/popups/OpenClosePopUp.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/screens/GameUIScreensManager.h"

void OpenClosePopUp::Register()
{
    auto type = engine::TypeRegistry::Component<OpenClosePopUp>("OpenClosePopUp");
    IUIScreen::Describe(type);
    type.Field("anims", &OpenClosePopUp::anims)
        .Method("OpenMenu", &OpenClosePopUp::OpenMenu)
        .Method("CloseMenu", &OpenClosePopUp::CloseMenu)
        .Method("CloseUI", &OpenClosePopUp::CloseUI);
}

void OpenClosePopUp::OpenMenu()
{
    gameObject()->SetActive(true);
    for (const auto& part : anims) {
        if (!part) continue;
        part->gameObject()->SetActive(true);
        part->AnimationOpen();
    }
}

void OpenClosePopUp::CloseMenu()
{
    // Without a first part nothing would report the end of the closing, so the objects are
    // switched off here instead.
    if (anims.empty() || !anims.front()) {
        engine::Log::Warning("OpenClosePopUp '{}' has no first animated part; it closes at once", name());
        for (const auto& part : anims)
            if (part) part->gameObject()->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    // The callback keeps its own copies of the references, so it relies on neither this component
    // nor an unchanged anims list.
    engine::Ref<engine::GameObject> own(gameObject());
    std::vector<engine::Ref<AnimationOpenClose>> parts = anims;
    anims.front()->AnimationClose({}, {}, [own, parts] {
        if (own) own->SetActive(false);
        for (const auto& part : parts)
            if (part) part->gameObject()->SetActive(false);
    });
    // Starts at 1 because the first part is already closing.
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (anims[i]) anims[i]->AnimationClose();
}

void OpenClosePopUp::CloseUI()
{
    if (GameUIScreensManager* screens = GameUIScreensManager::Instance()) screens->CloseCurrOpenedScreen();
}
