#pragma once
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

class DataAsset;
class Template;

// Loading of content by path: data assets, templates and text assets, kept once loaded.
// Paths are relative to the content folder, without extension.
class Assets {
public:
    // The data asset of type T at path, or null with the reason in error.
    template <class T> static std::shared_ptr<T> Load(const std::string& path, std::string& error)
    {
        auto asset = LoadAsset(path, error);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) error = path + " is not a " + TypeRegistry::NameOf<T>();
        return typed;
    }
    // The data asset of type T at path, or null.
    template <class T> static std::shared_ptr<T> Load(const std::string& path)
    {
        std::string ignored;
        return Load<T>(path, ignored);
    }
    // The data asset at path, of whatever type the file names; null with the reason in error.
    static std::shared_ptr<DataAsset> LoadAsset(const std::string& path, std::string& error);
    // The template at path, or null with the reason in error (a missing template is not logged).
    static std::shared_ptr<Template> LoadTemplate(const std::string& path, std::string& error);
    // The template at path, or null.
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
    // The text of a text asset (tried as given, then with ".json" and ".txt"); nullopt with the reason in
    // error when missing.
    static std::optional<std::string> LoadText(const std::string& path, std::string& error);
    // Forgets a loaded asset or template so the next load reads the file again.
    static void Unload(const std::string& path);
    // Forgets every loaded asset and template.
    static void UnloadAll();
};

} // namespace engine
