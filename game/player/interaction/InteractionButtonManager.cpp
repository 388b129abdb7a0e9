/*
 * Lends pooled HUD buttons to triggers and runs a trigger when its button is clicked or the
 * interact key is used. Showing a trigger takes an inactive button, wires its click to that
 * trigger and appends a record to activeButtons; removing it erases the record and deactivates the
 * button, which makes it free again. A button's active state is thus the pool's only bookkeeping,
 * while activeButtons keeps the order that decides which button the key presses.
 */
#include "game/player/interaction/InteractionButtonManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameInputManager.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/interaction/TriggerEventBaseClass.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>

// Every pooled button must start inactive, because SetInterationButton takes only inactive ones.
void InteractionButtonManager::OnCreate()
{
    SceneInstance<InteractionButtonManager>::OnCreate();
    for (auto& button : buttonWithSounds)
        if (button) button->gameObject()->SetActive(false);
}

void InteractionButtonManager::OnUpdate()
{
    if (activeButtons.empty()) {
        SelectInteractionButton.reset();
        return;
    }
    // On a PC the interact key presses the newest shown button.
    Trekkor::InputManager* input = Trekkor::InputManager::instance();
    // A time scale of zero, as in a paused game, makes the key do nothing.
    if (!input || !input->WasPerformed(Trekkor::InputManager::ActionNames::Interact) || engine::Time::timeScale() == 0.0f) return;
    if (GameInputManager::HasInstance() && !GameInputManager::Instance()->MayPlayerAct()) return;
    // The pointer is taken out of the record before the press, since the click may remove that
    // record from activeButtons.
    if (engine::Button* button = activeButtons.back().interactionButton.get()) button->Press();
}

// Does not look for an earlier record of the same trigger: two calls take two buttons, and one
// removal then drops only the older.
void InteractionButtonManager::SetInterationButton(TriggerEventBaseClass* trigger)
{
    auto free = std::find_if(buttonWithSounds.begin(), buttonWithSounds.end(),
                             [](const engine::Ref<engine::Button>& b) { return b && !b->gameObject()->activeInHierarchy(); });
    if (free == buttonWithSounds.end() || !trigger) return;
    engine::Button* button = free->get();
    engine::Ref<TriggerEventBaseClass> target(trigger);
    // A reused button still carries the click listener of its previous trigger, which would run as
    // well if it stayed.
    button->onClick.RemoveAllListeners();
    // The listener tests its reference first, so a click after the trigger is gone does nothing.
    button->onClick.AddListener(this, [this, target] {
        if (target) OnInteractionButtonClicked(target.get());
    });

    InteractionButton record;
    record.interactionButton = button;
    record.triggerEvent = trigger;
    record.optionButton = button->gameObject()->GetComponent<InteractionButtonScript>();
    record.animationOpenClose = button->gameObject()->GetComponent<AnimationOpenClose>();
    lastButton = record;
    lastButtonLabel = trigger->interactionNameStringID;
    // The label and panels are filled while the button is still inactive, so it does not appear
    // with the content of its previous trigger.
    if (record.optionButton) {
        if (record.optionButton->text) record.optionButton->text->SetStringID(trigger->interactionNameStringID);
        trigger->ShowButtonPanels(*record.optionButton);
    }

    button->gameObject()->SetActive(true);
    if (record.animationOpenClose) record.animationOpenClose->AnimationOpen();
    if (record.optionButton) record.optionButton->SetSelected(true);
    activeButtons.push_back(record);
    RefreshSelection();
    engine::Log::Debug("interaction button: shows '{}'", trigger->interactionNameStringID);
}

void InteractionButtonManager::RemoveInterationButton(TriggerEventBaseClass* trigger, bool clearFromTargeting, bool animate)
{
    auto found = std::find_if(activeButtons.begin(), activeButtons.end(),
                              [trigger](const InteractionButton& b) { return b.triggerEvent.get() == trigger; });
    if (found == activeButtons.end()) return;
    // Copied because the erase below invalidates the iterator, while the button and its animation
    // are still needed.
    const InteractionButton record = *found;
    activeButtons.erase(found);
    engine::Log::Debug("interaction button: hides '{}'", trigger->interactionNameStringID);
    if (record.interactionButton) {
        engine::Ref<engine::GameObject> object(record.interactionButton->gameObject());
        // With an animation the object stays active until the close callback, so the pool cannot
        // lend this button out before then. Without one it is free at once.
        if (animate && record.animationOpenClose)
            record.animationOpenClose->AnimationClose({}, {}, [object] {
                if (object) object->SetActive(false);
            });
        else object->SetActive(false);
    }
    // The record is already erased here, so a nested removal of the same trigger finds nothing
    // more to do for it.
    if (clearFromTargeting && PlayerScript::HasInstance())
        if (PlayerInteractScript* targeting = PlayerScript::Instance()->playerInteractScript.get()) targeting->ClearTriggerEvent(trigger);
    RefreshSelection();
}

void InteractionButtonManager::RefreshSelection()
{
    for (auto& record : activeButtons)
        if (record.optionButton) record.optionButton->SetSelected(true);
}

void InteractionButtonManager::OnInteractionButtonClicked(TriggerEventBaseClass* trigger)
{
    // Execute may destroy the trigger, so the reference is tested again before its flag is read.
    engine::Ref<TriggerEventBaseClass> target(trigger);
    trigger->Execute();
    // No close animation is played here, so the button can be lent again right after the click.
    if (target && target->clearInteractionOnInteract) RemoveInterationButton(target.get(), true, false);
}

void InteractionButtonManager::Register()
{
    engine::TypeRegistry::Component<InteractionButtonManager>("InteractionButtonManager")
        .Field("buttonWithSounds", &InteractionButtonManager::buttonWithSounds);
}
