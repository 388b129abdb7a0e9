#pragma once
// Engine-internal: checks of the preferences file's bytes, made before SQLite opens it.
#include <string>

namespace engine {

// Finds damage that SQLite would read past without an error: a file cut inside a page or short of
// the pages its header counts, and a write-ahead log beside it whose saved changes can't all be read.
class StoreFileCheck {
public:
    // Why the file at path, with its "-wal" and "-shm" files, must not be opened, or empty when it may.
    static std::string Check(const std::string& path);
    // True when a log of changes not yet copied into the file lies beside it.
    static bool HasLog(const std::string& path);
};

} // namespace engine
