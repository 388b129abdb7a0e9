#pragma once
#include "engine/content/FieldCodec.h"
#include "engine/content/MethodArg.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// An event list bound in content: persistent entries (target, method name, optional fixed argument)
// followed by listeners added at run time. An entry without an argument passes the event's own
// argument to a one-argument method, or nothing to a method without arguments.
template <class... Args> class EventList {
public:
    // One persistent entry.
    struct Entry {
        Ref<Object> target;
        std::string method;
        MethodArg argument;
    };

    // Adds a persistent entry (as content does).
    void AddPersistent(Entry entry) { persistent_.push_back(std::move(entry)); }
    // The persistent entries.
    const std::vector<Entry>& persistent() const { return persistent_; }
    // Adds a run-time listener; the connection removes it.
    Connection AddListener(std::function<void(Args...)> listener) { return runtime_.Connect(std::move(listener)); }
    // Adds a run-time listener removed when owner is destroyed.
    Connection AddListener(const Object* owner, std::function<void(Args...)> listener)
    {
        return runtime_.Connect(owner, std::move(listener));
    }
    // Removes every run-time listener; persistent entries stay.
    void RemoveAllListeners() { runtime_.Clear(); }
    // Calls the persistent entries in order (skipping targets that are gone), then the run-time listeners.
    void Invoke(Args... args)
    {
        auto entries = persistent_;
        for (const auto& entry : entries) {
            Object* target = entry.target.get();
            if (!target) continue;
            const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*target)));
            const TypeInfo::Method* method = info ? info->FindMethod(entry.method) : nullptr;
            if (!method) {
                Log::Warning("'{}' has no method '{}' to call", target->name(), entry.method);
                continue;
            }
            if (!std::holds_alternative<std::monostate>(entry.argument) || method->arity == 0) method->call(*target, {entry.argument});
            else method->call(*target, {DynamicArgument(args...)});
        }
        runtime_.Raise(args...);
    }

private:
    static MethodArg DynamicArgument() { return {}; }
    template <class A, class... Rest> static MethodArg DynamicArgument(const A& a, const Rest&...)
    {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>) return a;
        else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return static_cast<int>(a);
        else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(a);
        else if constexpr (std::is_convertible_v<D, std::string>) return std::string(a);
        else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
            return Ref<Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(a));
        else return {};
    }

    std::vector<Entry> persistent_;
    Event<Args...> runtime_;
};

// Reads an event list from content: [{"target": {"ref": id}, "method": name, "arg": value}, ...].
void ReadEventEntry(Ref<Object>& target, std::string& method, MethodArg& argument, const ContentValue& j, LoadContext& c);

template <class... Args> void ReadField(EventList<Args...>& out, const ContentValue& j, LoadContext& c)
{
    if (!j.IsList()) c.Fail("expected a list of event entries");
    for (std::size_t i = 0; i < j.size(); ++i) {
        c.Push(std::to_string(i));
        typename EventList<Args...>::Entry entry;
        ReadEventEntry(entry.target, entry.method, entry.argument, j[i], c);
        out.AddPersistent(std::move(entry));
        c.Pop();
    }
}

} // namespace engine
