#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// An ID and the content path of its asset.
struct DataIDPath {
    // Adds the type to the content registry.
    static void Register();

    // The item, mini-quest or monster ID.
    std::string ID;
    // The asset's content path.
    std::string Path;

    DataIDPath() = default;
    DataIDPath(std::string id, std::string path) : ID(std::move(id)), Path(std::move(path)) {}

    // Adds each entry to the table in order; a repeated ID keeps its first path and is logged with the list's name and the entry's index.
    static void AddAll(const std::vector<DataIDPath>& entries, std::unordered_map<std::string, std::string>& table, const char* listName);
};
