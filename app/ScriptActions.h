#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// The steps of a play script that act on the game: method calls, field settings, placing objects,
// input actions, clicks and drags of the pointer on the UI, and typed text.
class ScriptActions {
public:
    // True when the step's key names an action.
    static bool Has(const std::string& kind);
    // Checks the value of an action step; false with the reason in error.
    static bool Check(const std::string& kind, const nlohmann::json& value, std::string& error);
    // Performs an action that Check accepted; false with the reason in error.
    static bool Run(const std::string& kind, const nlohmann::json& value, std::string& error);

private:
    static bool CheckCall(const nlohmann::json& call, std::string& error);
    static bool Call(const nlohmann::json& call, std::string& error);
    static bool Set(const nlohmann::json& set, std::string& error);
    static bool Place(const nlohmann::json& place, std::string& error);
    static bool Pointer(const std::string& kind, const nlohmann::json& value, std::string& error);
    static bool Type(const std::string& text);
    static void Input(const std::string& kind, const nlohmann::json& value);
};
