#pragma once

struct SavedModel;

// A manager that owns a part of the saved record: it takes its part from the saved model after a
// load and puts it back before a save. It registers under its key in SaveParticipants with a handle it holds.
class SaveParticipant {
public:
    // Participants are destroyed through this base.
    virtual ~SaveParticipant() = default;

    // Runs in the game manager's load after each scene load, in the load order; reads this part.
    // A manager that reads its part once per run keeps that rule itself.
    virtual void LoadFrom(const SavedModel& model);
    // Runs when the store collects before a write, in the collect order; writes this part back.
    virtual void CollectInto(SavedModel& model);
};
