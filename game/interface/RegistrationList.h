#pragma once
#include "engine/core/Object.h"

#include <algorithm>
#include <memory>
#include <vector>

// The implementations of one role that joined, newest last: the newest one whose object still lives
// is the one in use, so when it leaves or its object is destroyed an earlier one takes over.
template <class T> class RegistrationList {
public:
    // One implementation's place in a list, held by the implementation; it leaves when destroyed.
    class Handle {
    public:
        Handle() = default;
        // Joins the list.
        Handle(RegistrationList& list, T* implementation) { Join(list, implementation); }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        // Leaves the list it joined.
        ~Handle() { Leave(); }

        // Makes the implementation the newest of the list (null: none is in use while this is the newest);
        // a handle that had joined leaves first.
        void Join(RegistrationList& list, T* implementation)
        {
            Leave();
            list_ = &list;
            implementation_ = implementation;
            const auto* object = dynamic_cast<const engine::Object*>(implementation);
            alive_ = object ? object->aliveToken() : nullptr;
            list.handles_.push_back(this);
        }
        // Leaves the list (no-op when it has not joined).
        void Leave()
        {
            if (list_) std::erase(list_->handles_, this);
            list_ = nullptr;
            implementation_ = nullptr;
            alive_.reset();
        }
        // The implementation it joined with, or null.
        T* implementation() const { return implementation_; }

    private:
        // False once the implementation's object is destroyed; null for an implementation that is no engine object.
        bool live() const { return !alive_ || *alive_; }

        RegistrationList* list_ = nullptr;
        T* implementation_ = nullptr;
        std::shared_ptr<const bool> alive_;

        friend class RegistrationList;
    };

    // The implementation of the newest handle whose object lives, or null.
    T* Current() const
    {
        for (auto handle = handles_.rbegin(); handle != handles_.rend(); ++handle)
            if ((*handle)->live()) return (*handle)->implementation_;
        return nullptr;
    }

private:
    std::vector<Handle*> handles_;
};
