#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the reader of a record text could not take as written.
struct RecordReadReport {
    // How many faults are kept in `faults`; the rest are only counted.
    static constexpr std::size_t kKeptFaults = 10;

    // Top-level keys whose values could not be taken; their fields were left empty.
    std::set<std::string> faultyKeys;
    // Top-level integers out of range, with the nearest value an int holds.
    std::map<std::string, int> nearestIntegers;
    // The first faults, each the JSON pointer of the value and what is wrong with it.
    std::vector<std::string> faults;
    // Count of all faults, also those past the kept ones.
    std::size_t faultCount = 0;
};
