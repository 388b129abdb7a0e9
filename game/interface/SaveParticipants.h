#pragma once
#include "game/interface/SaveParticipantKey.h"

class SaveParticipant;

// The managers that hold the parts of the saved record, one per key, and whether the scene's
// loader (the game manager) has pushed the saved state into them.
class SaveParticipants {
public:
    // Registers the participant under the key, replacing an earlier one.
    static void Join(SaveParticipantKey key, SaveParticipant* participant);
    // Removes the participant from the key when it holds it; a loader that leaves takes the loaded state with it.
    static void Leave(SaveParticipantKey key, const SaveParticipant* participant);
    // Removes the participant from every key and as the loader.
    static void LeaveAll(const SaveParticipant* participant);
    // The participant under the key, or null.
    static SaveParticipant* Find(SaveParticipantKey key);
    // A new loader takes over; the scene counts as not loaded until it calls MarkSceneLoaded.
    static void BeginSceneLoad(const SaveParticipant* loader);
    // The loader has pushed the saved state into the scene; ignored from any other caller.
    static void MarkSceneLoaded(const SaveParticipant* loader);
    // True once the current loader has pushed the saved state into the scene.
    static bool SceneLoaded();
};
