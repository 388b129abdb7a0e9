#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

class LogWatch;

// An "expect" step of a play script: a registered field, an object's position, the active scene,
// a log line or a field of the saved record.
class Expectation {
public:
    // What evaluating an expectation gave.
    struct Outcome {
        // Met, not met (the message says what was expected and what was found), or not evaluable (the message says why).
        enum class Kind { Met, Failed, Error } kind = Kind::Met;
        std::string message;
    };

    // Checks the shape of an expectation; false with the reason in error.
    static bool Check(const nlohmann::json& expect, std::string& error);
    // Evaluates an expectation that Check accepted.
    static Outcome Evaluate(const nlohmann::json& expect, const LogWatch& log);

private:
    static Outcome Field(const nlohmann::json& expect);
    static Outcome Position(const nlohmann::json& expect);
    static Outcome Scene(const nlohmann::json& expect);
    static Outcome Log(const nlohmann::json& expect, const LogWatch& log);
    static Outcome Record(const nlohmann::json& expect);
    static Outcome Ui(const nlohmann::json& expect);
};
