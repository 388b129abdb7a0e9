#pragma once

// Something the player can use by pressing its interaction button.
class ITriggerEvent {
public:
    virtual ~ITriggerEvent() = default;
    // Runs the action of the interaction.
    virtual void Execute() = 0;
};
