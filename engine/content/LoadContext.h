#pragma once
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// State of one read of a content file: where in the file we are, the ids of its objects and the faults met.
class LoadContext {
public:
    // Most objects one read may make, templates expanded.
    static constexpr int kMaxObjects = 100000;

    // Starts reading the named file.
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    // The file's display name.
    const std::string& file() const { return file_; }
    // The JSON pointer of the value being read.
    std::string place() const;
    // Enters a key or index below the current place.
    void Push(const std::string& key) { path_.push_back(key); }
    // Leaves the innermost key or index.
    void Pop() { path_.pop_back(); }
    // How deep the current place is.
    std::size_t depth() const { return path_.size(); }
    // Returns to an earlier depth (after a read that failed).
    void Truncate(std::size_t depth) { path_.resize(depth); }
    // Throws a content error at the current place.
    [[noreturn]] void Fail(const std::string& message) const;
    // Counts one more object of the read; throws a content error at the current place past kMaxObjects.
    void CountObject();
    // Records a fault that the read goes past ("file at place: message").
    void Report(const std::string& place, const std::string& message);
    // The faults recorded so far.
    const std::vector<std::string>& errors() const { return errors_; }
    // Sets the prefix of ids registered and looked up from now on (template instances get their own).
    void SetScope(std::string prefix) { scope_ = std::move(prefix); }
    // The current id prefix.
    const std::string& scope() const { return scope_; }
    // Names an object of the file by id (within the current scope).
    void Register(const std::string& id, Object* object) { ids_[scope_ + id] = object; }
    // The object of an id: first within the current scope, then file-wide; null when unknown.
    Object* Resolve(const std::string& id) const;

private:
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
    std::string scope_;
    std::map<std::string, Object*> ids_;
    int objects_ = 0;
};

} // namespace engine
