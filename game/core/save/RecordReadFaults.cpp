/*
 * Counts each reported fault, writes the first few out as a path built from the entered segments,
 * and also files a fault under its key when that key is top-level.
 */
#include "game/core/save/RecordReadFaults.h"

void RecordReadFaults::Add(const std::string& what, std::optional<int> nearest)
{
    ++report_.faultCount;
    if (path_.size() == 1 && !path_.front().isIndex) {
        const std::string key(path_.front().key);
        report_.faultyKeys.insert(key);
        if (nearest) report_.nearestIntegers[key] = *nearest;
    }
    if (report_.faults.size() < RecordReadReport::kKeptFaults) report_.faults.push_back(Pointer() + ": " + what);
}

std::string RecordReadFaults::Pointer() const
{
    std::string pointer;
    for (const Segment& segment : path_) {
        pointer += '/';
        if (segment.isIndex) {
            pointer += std::to_string(segment.index);
            continue;
        }
        // Key "a/b~c" becomes "a~1b~0c", so a slash inside a key is not read as a separator.
        for (char c : segment.key) pointer += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return pointer;
}
