#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
} // namespace engine
class LocalisedTextLabel;

// One counter line of a mini-quest card: its text, "current/target" and its objective icon.
class MiniQuestCardDescription : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The line's text.
    engine::Ref<LocalisedTextLabel> desc;
    // "current/target".
    engine::Ref<engine::Label> progress;
    // The objective icon.
    engine::Ref<engine::Image> objIcon;
};
