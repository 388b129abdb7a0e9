/*
 * Tracks where a read stands and finds its objects by id; place() joins the pushed keys, and Fail
 * throws with that text while Report only records a message.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/ContentError.h"

namespace engine {

std::string LoadContext::place() const
{
    std::string pointer;
    // Keys "objects" and "3" give "/objects/3".
    for (const auto& key : path_) pointer += "/" + key;
    return pointer.empty() ? "/" : pointer;
}

void LoadContext::Fail(const std::string& message) const { throw ContentError(place(), message); }

void LoadContext::CountObject()
{
    if (++objects_ > kMaxObjects)
        Fail("more than " + std::to_string(kMaxObjects) + " objects in one load (templates placed many times inside templates?)");
}

void LoadContext::Report(const std::string& place, const std::string& message)
{
    errors_.push_back(file_ + " at " + place + ": " + message);
}

Object* LoadContext::Resolve(const std::string& id) const
{
    // The scoped id goes first so a template instance finds its own object before a file-wide one
    // of the same id.
    if (auto it = ids_.find(scope_ + id); it != ids_.end()) return it->second;
    if (auto it = ids_.find(id); it != ids_.end()) return it->second;
    return nullptr;
}

} // namespace engine
