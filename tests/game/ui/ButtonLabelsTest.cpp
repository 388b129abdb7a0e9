/*
 * Searches the JSON files of the content directory for labels on or below a button or toggle that
 * are still aligned to the upper left. CollectCornerLabels walks each file recursively, passing
 * down the path of names and whether a button was met above. The test joins the hits of all files
 * into one message.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Looks at the object's own components only. An entry without a type reads as an empty string and
// matches nothing.
bool HasComponent(const nlohmann::json& object, const std::set<std::string>& types)
{
    if (!object.contains("components") || !object["components"].is_array()) return false;
    for (const auto& component : object["components"])
        if (component.is_object() && types.count(component.value("type", std::string()))) return true;
    return false;
}

// Adds the path of every label on or below a button or toggle that keeps the default upper-left alignment.
void CollectCornerLabels(const nlohmann::json& value, const std::string& path, bool onButton, std::set<std::string>& found)
{
    if (value.is_array()) {
        for (const auto& element : value) CollectCornerLabels(element, path, onButton, found);
        return;
    }
    if (!value.is_object()) return;
    // Names build a path such as "/Menu/Play". An object without a name keeps the path of its
    // parent.
    const std::string here = value.contains("name") && value["name"].is_string() ? path + "/" + value["name"].get<std::string>() : path;
    // Once set, the flag holds for everything below. It is passed by value, so siblings of a
    // button are not affected.
    const bool button = onButton || HasComponent(value, {"Button", "Toggle"});
    if (button && value.contains("components"))
        for (const auto& component : value["components"]) {
            if (!component.is_object() || component.value("type", std::string()) != "Label") continue;
            const auto fields = component.value("fields", nlohmann::json::object());
            // A label that names no alignment has the default, so it counts as a hit too.
            const std::string alignment = fields.value("alignment", std::string("UpperLeft"));
            if (alignment == "UpperLeft") found.insert(here);
        }
    // Children may sit under any key, so each nested member is followed except the components,
    // which were read above.
    for (const auto& [key, member] : value.items())
        if (key != "components" && (member.is_array() || member.is_object())) CollectCornerLabels(member, here, button, found);
}

// A button's label sits where a player reads it, not in the button's top-left corner.
TEST(ButtonLabelsTest, NoLabelOfAButtonInContentKeepsTheUpperLeftCorner)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(QUORVIX_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Parsing without exceptions marks malformed text as discarded, and such a file is
        // skipped.
        const nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
        if (content.is_discarded()) continue;
        // A set for each file, so equal paths in two files stay apart once the file name is put in
        // front.
        std::set<std::string> here;
        CollectCornerLabels(content, {}, false, here);
        for (const std::string& path : here) found.insert(fs::relative(entry.path(), QUORVIX_CONTENT_DIR).string() + ": " + path);
    }
    std::string list;
    for (const std::string& path : found) list += "\n  " + path;
    EXPECT_TRUE(found.empty()) << "labels left in their button's top-left corner:" << list;
}

} // namespace
