#pragma once
#include "engine/core/Log.h"

#include <string>
#include <vector>

// The log lines written while it lives, from a level up.
class LogLines {
public:
    explicit LogLines(engine::Log::Level from)
        : id_(engine::Log::AddListener(from, [this](engine::Log::Level, const std::string& text) { lines.push_back(text); }))
    {
    }
    ~LogLines() { engine::Log::RemoveListener(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // True when a line holds the text.
    bool Has(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The lines, in order.
    std::vector<std::string> lines;

private:
    int id_;
};
