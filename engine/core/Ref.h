#pragma once
#include "engine/core/Object.h"

#include <memory>

namespace engine {

// A handle to an object that reads as absent once the object is destroyed; it never dangles.
template <class T> class Ref {
public:
    Ref() = default;
    // Refers to the given object (or to nothing).
    Ref(T* object) : ptr_(object), alive_(object ? object->aliveToken() : nullptr) {}
    template <class U> Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The object, or null once it is destroyed.
    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    // True while the object is live.
    explicit operator bool() const { return get() != nullptr; }
    // The live object; check before use.
    T* operator->() const { return get(); }
    // The live object; check before use.
    T& operator*() const { return *get(); }
    // True when both refer to the same object (two absent handles are equal).
    template <class U> bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    // True when this refers to the given live object.
    bool operator==(const T* other) const { return get() == other; }
    // Forgets the object.
    void Reset()
    {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace engine
