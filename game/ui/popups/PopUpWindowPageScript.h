#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
}
class LocalisedTextLabel;
struct PopUpWindowContent;

// One page object of the paged popup window: a panel per page layout, its texts and its images.
class PopUpWindowPageScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // One panel per page layout, indexed by PopUpPageType.
    std::vector<engine::Ref<engine::GameObject>> panels;
    // The labels that show the page text.
    std::vector<engine::Ref<LocalisedTextLabel>> texts;
    // The images that show the page picture.
    std::vector<engine::Ref<engine::Image>> images;

    // Shows the panel of the content's layout and fills its texts and images.
    void SetUI(const PopUpWindowContent& content);
};
