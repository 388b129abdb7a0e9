#pragma once
#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Appends "<label>.<Handler>" to a journal for every handler call, and "<label>.~" when freed.
class RecordingBehaviour : public engine::Behaviour {
public:
    RecordingBehaviour(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    ~RecordingBehaviour() override { journal_.push_back(label_ + ".~"); }

    // Runs after each handler call is recorded, with the handler's name ("Update", "Destroyed", ...).
    std::function<void(std::string_view handler)> hook;

protected:
    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnStart() override { Record("Start"); }
    void OnPhysicsStep() override { Record("PhysicsStep"); }
    void OnUpdate() override { Record("Update"); }
    void OnLateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroyed() override { Record("Destroyed"); }

private:
    void Record(std::string_view handler)
    {
        journal_.push_back(label_ + "." + std::string(handler));
        if (hook) hook(handler);
    }

    std::vector<std::string>& journal_;
    std::string label_;
};
