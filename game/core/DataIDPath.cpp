/*
 * Registers the ID and path pair as a record and turns lists of such pairs into lookup tables.
 */
#include "game/core/DataIDPath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

void DataIDPath::Register()
{
    engine::TypeRegistry::Record<DataIDPath>("DataIDPath").Field("ID", &DataIDPath::ID).Field("Path", &DataIDPath::Path);
}

void DataIDPath::AddAll(const std::vector<DataIDPath>& entries, std::unordered_map<std::string, std::string>& table, const char* listName)
{
    // emplace leaves an existing key untouched and returns false, so the path looked up for the
    // message is the one that was kept.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!table.emplace(entries[i].ID, entries[i].Path).second)
            engine::Log::Error("{}, entry {}: the ID '{}' is listed twice; '{}' is kept, '{}' is refused", listName, i, entries[i].ID,
                               table[entries[i].ID], entries[i].Path);
}
