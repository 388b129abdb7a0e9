#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/screens/IUIScreen.h"

#include <vector>

class AnimationOpenClose;

// A simple animated screen (the pause panel, the advertisement panel, the popup windows): its parts
// open together; the first part leads the closing. Its screen key comes from content.
class OpenClosePopUp : public engine::Behaviour, public IUIScreen {
public:
    // Adds the type to the content registry.
    static void Register();

    // The animated parts in order.
    std::vector<engine::Ref<AnimationOpenClose>> anims;

    // Activates its own object, then activates and opens every part.
    void OpenMenu() override;
    // Closes every part; when the first has closed, deactivates its own object and every part's.
    void CloseMenu() override;
    // Asks the screen manager to close the open screen.
    void CloseUI() final;
};
