#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// One data-driven quest step, authored in scene data as a kind with its fields: a test and an action
// over the arguments [story ID, quest ID].
class BaseQuestExecution {
public:
    // The arguments: the story ID, then the quest ID.
    using Args = std::vector<std::string>;
    // A list of steps, run in order.
    using List = std::vector<std::unique_ptr<BaseQuestExecution>>;

    // Adds the base to the content registry; each kind registers itself.
    static void Register();
    virtual ~BaseQuestExecution() = default;

    // True when the step may run now; true unless a kind says otherwise.
    virtual bool CanExecute(const Args& args) const;
    // Runs the step.
    virtual void Execute(const Args& args) = 0;

protected:
    // The story ID of the arguments; empty when missing.
    static std::string StoryID(const Args& args) { return At(args, 0); }
    // The quest ID of the arguments; empty when missing.
    static std::string QuestID(const Args& args) { return At(args, 1); }

private:
    static std::string At(const Args& args, std::size_t index) { return index < args.size() ? args[index] : std::string(); }
};
