/*
 * Loads a play script and plays it. Load validates each step before any is played, so a mistake in
 * the last step is reported before the first has touched the game. Run then walks the same list
 * without checking its shape again: it advances the game through runFrames, hands expectations to
 * Expectation and actions to ScriptActions, and stops at the first failure. A new kind of step
 * needs a branch in CheckStep and in Run alike.
 */
#include "PlayScript.h"

#include "Expectation.h"
#include "LogWatch.h"
#include "RunLimits.h"
#include "ScriptActions.h"
#include "StepShape.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<nlohmann::json> parsed = engine::Content::ParseJson(text.str(), file, error);
    if (!parsed) return std::nullopt;
    nlohmann::json steps = std::move(*parsed);
    if (!steps.is_array()) {
        error = file + " is not a JSON list of steps";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!CheckStep(steps[i], error)) {
            // Steps count from 0 here, as they do in Run's log messages.
            error = file + " step " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
    }
    return PlayScript(std::move(steps));
}

bool PlayScript::CheckStep(const nlohmann::json& step, std::string& error)
{
    // Run looks at the first key alone, so a second one would be dropped without a word.
    if (!step.is_object() || step.size() != 1) {
        error = "a step is an object with one key: \"frames\", \"seconds\", \"expect\" or an action";
        return false;
    }
    const std::string& kind = step.begin().key();
    const nlohmann::json& value = step.begin().value();
    if (kind == "frames") {
        // The integer test refuses 1.5 and also 60.0, which JSON parses as a float; Run reads the
        // value as an int.
        if (value.is_number_integer() && StepShape::Number(step, "frames", 0, kMaxFrames, error)) return true;
        error = "\"frames\" takes a whole number from 0 to " + std::to_string(kMaxFrames);
        return false;
    }
    if (kind == "seconds") return StepShape::Number(step, "seconds", 0.0, kMaxSeconds, error);
    if (kind == "expect") return Expectation::Check(value, error);
    if (kind == "screenshot") return CheckShotName(value, error);
    if (kind == "seed") {
        // A parsed -1 is signed and 1.0 is a float, so both fail the first test; the bound keeps
        // the value within the uint32 that Run reads.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= UINT32_MAX) return true;
        error = "\"seed\" takes a whole number from 0 to 4294967295";
        return false;
    }
    if (kind == "kill") {
        if (value.is_boolean() && value.get<bool>()) return true;
        error = "\"kill\" takes true";
        return false;
    }
    if (ScriptActions::Has(kind)) return ScriptActions::Check(kind, value, error);
    error = "unknown step \"" + kind + "\"";
    return false;
}

// A plain file name ending in .png: a script cannot write outside the screenshot folder.
bool PlayScript::CheckShotName(const nlohmann::json& name, std::string& error)
{
    // Anything but a string becomes empty text and fails the length test, which also refuses a
    // bare ".png".
    const std::string text = name.is_string() ? name.get<std::string>() : "";
    const bool plain = text.size() > 4 && text.ends_with(".png") && text.find_first_of("/\\") == std::string::npos && text[0] != '.';
    if (!plain) error = "\"screenshot\" takes a file name ending in .png, without folders";
    return plain;
}

ExitCode PlayScript::Run(const std::function<void(int frames)>& runFrames,
                         const std::function<bool(const std::string& name, std::string& error)>& shoot) const
{
    // The watch begins here, so "since": "start" means since the start of Run; lines logged
    // earlier are not in it.
    LogWatch log;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        log.BeginStep();
        const std::string& kind = steps_[i].begin().key();
        const nlohmann::json& value = steps_[i].begin().value();
        auto fail = [i](ExitCode code, const std::string& message) {
            engine::Log::Error("play script: step {}: {}", i, message);
            return code;
        };
        if (kind == "frames") {
            runFrames(value.get<int>());
        } else if (kind == "seconds") {
            // Rounds up, so 0.11 s (6.6 frames) runs 7; taking off 1e-6 first keeps a product such
            // as 6.0000000001 at 6 instead of 7.
            runFrames(static_cast<int>(std::ceil(value.get<double>() * kFramesPerSecond - 1e-6)));
        } else if (kind == "seed") {
            engine::Random::InitState(value.get<std::uint32_t>());
        } else if (kind == "kill") {
            // As a crash would: nothing after the last save is written, no quit handlers run.
            engine::Log::Warning("play script: step {}: the game is killed here, without the quit save", i);
            // Ends the process with status 0 at once, so Run does not return and later steps are
            // not played.
            std::_Exit(static_cast<int>(ExitCode::Ok));
        } else if (kind == "expect") {
            const Expectation::Outcome outcome = Expectation::Evaluate(value, log);
            if (outcome.kind == Expectation::Outcome::Kind::Failed) return fail(ExitCode::ExpectationFailed, outcome.message);
            if (outcome.kind == Expectation::Outcome::Kind::Error) return fail(ExitCode::StepFailed, outcome.message);
        } else if (std::string error; kind == "screenshot" && !shoot(value.get<std::string>(), error)) {
            return fail(ExitCode::StepFailed, error);
        } else if (kind != "screenshot" && !ScriptActions::Run(kind, value, error)) {
            // A screenshot that succeeded matches neither of the last two conditions and simply
            // goes on to the next step.
            return fail(ExitCode::StepFailed, error);
        }
    }
    return ExitCode::Ok;
}
