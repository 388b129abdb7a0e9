/*
 * Judges the expect steps of a play script in two stages. Check runs while the script is loading
 * and looks only at the JSON; Evaluate runs during play and reads the game through ScriptTarget,
 * SceneManager, UiInspector, the LogWatch and the stored preferences. Evaluate's helpers index
 * keys and convert types without testing them, so they depend on Check having accepted the same
 * object. Failed means the game differs from what was expected, Error that the question could not
 * be answered, and PlayScript::Run turns the two into different exit codes.
 */
#include "Expectation.h"

#include "JsonMatch.h"
#include "LogWatch.h"
#include "ScriptTarget.h"
#include "StepShape.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldJson.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiInspector.h"
#include "game/core/save/OfflineDataManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace {

// Numbers within this of the expected value match, unless the expectation gives its own "tolerance".
constexpr double kDefaultTolerance = 1e-4;

using Outcome = Expectation::Outcome;

double Tolerance(const nlohmann::json& expect) { return expect.value("tolerance", kDefaultTolerance); }

// Turns a mismatch into Failed with both values dumped as JSON; a match is the default Outcome,
// whose kind is Met.
Outcome Compare(const std::string& what, const nlohmann::json& expected, const nlohmann::json& found, double tolerance)
{
    if (JsonMatch::Matches(expected, found, tolerance)) return {};
    return {Outcome::Kind::Failed, "expected " + what + " to be " + expected.dump() + ", found " + found.dump()};
}

Outcome Error(std::string message) { return {Outcome::Kind::Error, std::move(message)}; }

bool ValidPointer(const nlohmann::json& expect, std::string& error)
{
    try {
        // The pointer is built only for its parse error: "/money" parses, while "money", lacking
        // the leading slash, throws and is refused here rather than in Record.
        nlohmann::json::json_pointer pointer(expect["record"].get<std::string>());
        return true;
    } catch (const nlohmann::json::exception&) {
        error = "\"record\" takes a JSON pointer such as \"/money\"";
        return false;
    }
}

} // namespace

// The first key recognised picks the kind of expectation, and the Keys call then names what that
// kind requires and what it may add. A new kind needs a branch both here and in Evaluate, whose
// last line takes whatever is left to be a record.
bool Expectation::Check(const nlohmann::json& expect, std::string& error)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    if (!expect.is_object()) {
        error = "\"expect\" takes an object";
        return false;
    }
    if (expect.contains("field"))
        return StepShape::Keys(expect, {"object", "component", "field", "equals"}, {"tolerance"}, error) &&
               StepShape::Text(expect, "object", error) && StepShape::Text(expect, "component", error) &&
               StepShape::Text(expect, "field", error) && StepShape::Number(expect, "tolerance", 0.0, kMax, error);
    if (expect.contains("position"))
        return StepShape::Keys(expect, {"object", "position"}, {"tolerance"}, error) && StepShape::Text(expect, "object", error) &&
               StepShape::Numbers(expect, "position", {3}, error) && StepShape::Number(expect, "tolerance", 0.0, kMax, error);
    if (expect.contains("scene")) return StepShape::Keys(expect, {"scene"}, {}, error) && StepShape::Text(expect, "scene", error);
    if (expect.contains("log")) {
        if (!StepShape::Keys(expect, {"log"}, {"since"}, error) || !StepShape::Text(expect, "log", error)) return false;
        const std::string since = expect.value("since", "start");
        if (since == "start" || since == "step") return true;
        error = "\"since\" is \"start\" or \"step\"";
        return false;
    }
    if (expect.contains("record"))
        return StepShape::Keys(expect, {"record", "equals"}, {"tolerance"}, error) && StepShape::Text(expect, "record", error) &&
               ValidPointer(expect, error) && StepShape::Number(expect, "tolerance", 0.0, kMax, error);
    if (expect.contains("ui")) {
        if (!StepShape::Keys(expect, {"ui", "visible"}, {"text"}, error) || !StepShape::Text(expect, "ui", error)) return false;
        if (!expect["visible"].is_boolean()) {
            error = "\"visible\" takes true or false";
            return false;
        }
        // Ui compares text only when the element is wanted visible, so a text beside "visible":
        // false is refused instead of being silently ignored.
        if (!expect.contains("text")) return true;
        if (!StepShape::Text(expect, "text", error)) return false;
        if (expect["visible"].get<bool>()) return true;
        error = "\"text\" is read on a visible element only";
        return false;
    }
    error = "\"expect\" takes one of \"field\", \"position\", \"scene\", \"log\", \"record\" or \"ui\"";
    return false;
}

Outcome Expectation::Evaluate(const nlohmann::json& expect, const LogWatch& log)
{
    if (expect.contains("field")) return Field(expect);
    if (expect.contains("position")) return Position(expect);
    if (expect.contains("scene")) return Scene(expect);
    if (expect.contains("log")) return Log(expect, log);
    if (expect.contains("ui")) return Ui(expect);
    // Record needs no test of its own: it is the one kind left once Check has accepted the object
    // and the other five keys are absent.
    return Record(expect);
}

Outcome Expectation::Field(const nlohmann::json& expect)
{
    const std::string object = expect["object"], component = expect["component"], field = expect["field"];
    ScriptTarget target;
    std::string error;
    if (!ScriptTarget::Find(object, component, target, error)) return Error(error);
    nlohmann::json found, expected;
    if (!target.type->WriteField(target.component, field, found))
        return Error("'" + component + "' has no field '" + field + "' that can be read back");
    engine::LoadContext context("play script");
    try {
        // Passes "equals" through the field's own type, so both sides reach Compare in the form
        // that type uses. A value the type rejects is a mistake in the script, hence Error and not
        // Failed.
        target.type->NormaliseField(field, expect["equals"], expected, context);
    } catch (const engine::ContentError& e) {
        return Error("\"equals\" is not a value of " + component + "." + field + ": " + e.what());
    }
    return Compare(component + "." + field + " of '" + object + "'", expected, found, Tolerance(expect));
}

Outcome Expectation::Position(const nlohmann::json& expect)
{
    const std::string object = expect["object"];
    std::string error;
    engine::GameObject* found = ScriptTarget::FindObject(object, error);
    if (!found) return Error(error);
    // The tolerance holds for each coordinate separately, not for the distance: with the default
    // 1e-4, being off by 0.00009 on all three axes still matches.
    return Compare("the position of '" + object + "'", expect["position"], engine::FieldJson(found->transform()->position()),
                   Tolerance(expect));
}

Outcome Expectation::Scene(const nlohmann::json& expect)
{
    const std::string expected = expect["scene"];
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // No active scene reads as an empty name and is compared like any other, instead of giving an
    // Error.
    const std::string found = active ? active->name() : "";
    if (found == expected) return {};
    return {Outcome::Kind::Failed, "expected the active scene to be '" + expected + "', found '" + found + "'"};
}

Outcome Expectation::Log(const nlohmann::json& expect, const LogWatch& log)
{
    const std::string text = expect["log"];
    // PlayScript::Run marks a new step before the expect itself, so "step" covers the step just
    // ahead of this one. Of two expects in a row, the second sees only what was logged while the
    // first was evaluated.
    const bool step = expect.value("since", "start") == "step";
    if (log.Seen(text, step)) return {};
    return {Outcome::Kind::Failed,
            "expected a log line containing '" + text + "' " + (step ? "during the step before" : "since the start") + ", found none"};
}

Outcome Expectation::Record(const nlohmann::json& expect)
{
    const std::string pointer = expect["record"];
    const std::string what = "the saved record's " + pointer;
    const std::string text = engine::Preferences::SavedString(OfflineDataManager::kRecordKey);
    // A missing or unreadable record is Failed, not Error: the script is well formed and it is the
    // saved data that falls short.
    if (text.empty()) return {Outcome::Kind::Failed, "expected " + what + " to be " + expect["equals"].dump() + ", found no saved record"};
    std::string unreadable;
    const std::optional<nlohmann::json> parsed = engine::Content::ParseJson(text, "the saved record", unreadable);
    if (!parsed) return {Outcome::Kind::Failed, "expected " + what + " to be " + expect["equals"].dump() + ", found an unreadable record"};
    const nlohmann::json& record = *parsed;
    const nlohmann::json::json_pointer at(pointer);
    const nlohmann::json* found = nullptr;
    try {
        // found points into record, which must stay alive until Compare has run. If the lookup
        // throws, found stays null and the path is treated as leading nowhere.
        if (record.contains(at)) found = &record.at(at);
    } catch (const nlohmann::json::exception&) {
    }
    if (!found && expect["equals"].is_null()) return {}; // null expects nothing there
    if (!found) return {Outcome::Kind::Failed, "expected " + what + " to be " + expect["equals"].dump() + ", found nothing there"};
    return Compare(what, expect["equals"], *found, Tolerance(expect));
}

Outcome Expectation::Ui(const nlohmann::json& expect)
{
    const std::string path = expect["ui"];
    const bool wanted = expect["visible"].get<bool>();
    // Returns a pointer into the list it is given, so screen and world have to be named locals
    // that outlive element.
    const auto at = [&](const std::vector<engine::UiElementInfo>& elements) -> const engine::UiElementInfo* {
        auto hit = std::find_if(elements.begin(), elements.end(), [&](const engine::UiElementInfo& e) { return e.path == path; });
        return hit == elements.end() ? nullptr : &*hit;
    };
    const std::vector<engine::UiElementInfo> screen = engine::UiInspector::VisibleElements();
    const std::vector<engine::UiElementInfo> world = engine::UiInspector::WorldElements();
    const engine::UiElementInfo* element = at(screen);
    if (!element) element = at(world);
    const bool found = element != nullptr;
    // Text is judged first, and only for an element that was found and is wanted visible; a
    // missing one falls through to the visibility result below.
    if (found && wanted && expect.contains("text") && element->text != expect["text"].get<std::string>())
        return {Outcome::Kind::Failed, "expected the UI element '" + path + "' to read '" + expect["text"].get<std::string>() +
                                           "', found '" + element->text + "'"};
    // Being in neither list counts as hidden, whatever the cause, so a path that names nothing
    // meets "visible": false.
    if (found == wanted) return {};
    return {Outcome::Kind::Failed, "expected the UI element '" + path + "' to be " + (wanted ? "visible" : "hidden") + ", found it " +
                                       (found ? "visible" : "hidden")};
}
