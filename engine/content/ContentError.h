#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in authored content: what is wrong and where (a JSON pointer inside the file).
class ContentError : public std::runtime_error {
public:
    // Makes an error at a place inside the file being read.
    ContentError(std::string place, const std::string& message) : std::runtime_error(message), place_(std::move(place)) {}
    // The JSON pointer of the faulty value ("" for the whole file).
    const std::string& place() const { return place_; }

private:
    std::string place_;
};

} // namespace engine
