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
    for (const DataIDPath& entry : entries)
        if (!table.emplace(entry.ID, entry.Path).second)
            engine::Log::Error("{}: the ID '{}' is listed twice; '{}' is kept, '{}' is ignored", listName, entry.ID, table[entry.ID],
                               entry.Path);
}
