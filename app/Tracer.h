#pragma once
#include <optional>
#include <string>
#include <vector>

// Prints an object's frame, time, position, velocity and chosen fields every so many frames (--trace).
class Tracer {
public:
    // Reads "OBJECT[:field,field]" and the frame interval; nullopt when they are malformed.
    static std::optional<Tracer> Parse(const std::string& target, int every);
    // Runs after each frame; prints a line on every interval's last frame.
    void AfterFrame() const;

private:
    std::string object_;
    std::vector<std::string> fields_;
    int every_ = 1;
};
