#pragma once
#include "game/core/save/RecordReadReport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Collects the faults met while reading a record, each at the JSON pointer of its value.
class RecordReadFaults {
public:
    explicit RecordReadFaults(RecordReadReport& report) : report_(report) {}

    // Enters the value of an object key.
    void Push(std::string_view key) { path_.push_back({key, 0, false}); }
    // Enters a list element.
    void Push(std::size_t index) { path_.push_back({{}, index, true}); }
    // Leaves the value entered last.
    void Pop() { path_.pop_back(); }
    // Notes a fault of the value entered last; an out-of-range integer also gives the nearest value an int holds.
    void Add(const std::string& what, std::optional<int> nearest = std::nullopt);

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };

    std::string Pointer() const;

    RecordReadReport& report_;
    std::vector<Segment> path_;
};
