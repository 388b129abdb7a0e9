#pragma once
#include "game/interface/RegistrationList.h"

// The implementation in use of an upward interface T: the upper folder's implementation holds a
// Handle while it lives, and the newest live one is in use.
template <class T> class Registration {
public:
    // An implementation's registration, held as a member: it joins with Join and leaves when destroyed.
    class Handle : public RegistrationList<T>::Handle {
    public:
        Handle() = default;
        // Joins at once.
        explicit Handle(T* implementation) { Join(implementation); }
        // Makes the implementation the one in use (null: none while this is the newest).
        void Join(T* implementation) { RegistrationList<T>::Handle::Join(List(), implementation); }
    };

    // The implementation in use, or null when none is registered.
    static T* Registered() { return List().Current(); }

private:
    // Never destroyed, so static handles may leave it at exit in any order.
    static RegistrationList<T>& List()
    {
        static auto* list = new RegistrationList<T>();
        return *list;
    }
};
