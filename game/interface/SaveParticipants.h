#pragma once
#include "game/interface/RegistrationList.h"
#include "game/interface/SaveParticipantKey.h"

class SaveParticipant;

// The managers that hold the parts of the saved record, one per key, and whether the scene's
// loader (the game manager) has pushed the saved state into them.
class SaveParticipants {
public:
    // A participant's place under one key, held by the participant: it leaves when destroyed, and a
    // loader that leaves takes the loaded state with it.
    class Handle : public RegistrationList<SaveParticipant>::Handle {
    public:
        Handle() = default;
        // Leaves its key.
        ~Handle() { Leave(); }
        // Registers the participant under the key, in front of an earlier one until it leaves.
        void Join(SaveParticipantKey key, SaveParticipant* participant);
        // Leaves the key (no-op when it has not joined).
        void Leave();
    };

    // The newest live participant under the key, or null.
    static SaveParticipant* Find(SaveParticipantKey key);
    // A new loader takes over; the scene counts as not loaded until it calls MarkSceneLoaded.
    static void BeginSceneLoad(const SaveParticipant* loader);
    // The loader has pushed the saved state into the scene; ignored from any other caller.
    static void MarkSceneLoaded(const SaveParticipant* loader);
    // True once the current loader has pushed the saved state into the scene.
    static bool SceneLoaded();
};
