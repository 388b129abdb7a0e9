#pragma once

// The one implementation in use of an upward interface T: the upper folder registers it while it lives.
template <class T> class Registration {
public:
    // Makes the implementation the one in use (null: none).
    static void Register(T* implementation) { registered_ = implementation; }
    // Leaves when it is the one in use.
    static void Leave(const T* implementation)
    {
        if (registered_ == implementation) registered_ = nullptr;
    }
    // The implementation in use, or null when none is registered.
    static T* Registered() { return registered_; }

private:
    inline static T* registered_ = nullptr;
};
