/*
 * Fills a TypeInfo with type-erased functions made from member pointers, so that fields and
 * methods of T can be reached by name. The registering calls return the builder for chaining, and
 * the builder only points to the TypeInfo, which must outlive it. A field's lambdas cast the void
 * pointer back to T, so they must be given the address of a T object. A method call passes its
 * arguments through Convert, which falls back to an empty value where an argument is missing or
 * cannot be converted.
 */
#pragma once
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldWriter.h"
#include "engine/content/MethodArg.h"
#include "engine/content/MethodArgs.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/GameObject.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Fluent registration of one type's fields, methods and base.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    // Adds a serialised field read into the given member (of T or of a base of T).
    template <class V, class C> TypeBuilder& Field(const std::string& name, V C::*member)
    {
        static_assert(std::is_base_of_v<C, T>);
        info_->AddField(name, [member](void* o, const ContentValue& j, LoadContext& c) { ReadField(static_cast<T*>(o)->*member, j, c); });
        // The normaliser needs a fresh V to read into, so a member type without a default
        // constructor gets a reader but no writer.
        if constexpr (std::is_default_constructible_v<V>)
            info_->AddFieldWriter(
                name, [member](const void* o, nlohmann::json& out) { WriteField(static_cast<const T*>(o)->*member, out); },
                [](const nlohmann::json& j, nlohmann::json& out, LoadContext& c) {
                    V value{};
                    ReadField(value, ContentValue(j), c);
                    WriteField(value, out);
                });
        return *this;
    }
    // Declares the registered base whose fields and methods T has too.
    template <class B> TypeBuilder& Base()
    {
        // Going through T* lets the compiler adjust the address when B is not the first base of T;
        // a direct cast from void* would keep it unchanged.
        info_->SetBase(typeid(B), [](void* o) -> void* { return static_cast<B*>(static_cast<T*>(o)); });
        return *this;
    }
    // Adds a method that content or a play script can call by name; each argument is a flag,
    // number, text, enum or object.
    template <class R, class C, class... A> TypeBuilder& Method(const std::string& name, R (C::*fn)(A...))
    {
        info_->AddMethod(name, {static_cast<int>(sizeof...(A)),
                                [fn](engine::Object& target, const std::vector<MethodArg>& args) {
                                    if (auto* t = dynamic_cast<T*>(&target)) Call(t, fn, args, std::index_sequence_for<A...>{});
                                },
                                [](const std::vector<MethodArg>& args) { return Misfit<A...>(args, std::index_sequence_for<A...>{}); }});
        return *this;
    }
    // Lets a registration initialise a static flag.
    operator bool() const { return true; }

private:
    // With two parameters and one argument, the second gets an empty MethodArg, which Convert
    // turns into false, zero, empty text or null; surplus arguments are ignored. Decaying turns a
    // const std::string& parameter into std::string, whose temporary lives until the call ends.
    template <class R, class C, class... A, std::size_t... I>
    static void Call(T* target, R (C::*fn)(A...), const std::vector<MethodArg>& args, std::index_sequence<I...>)
    {
        (target->*fn)(Convert<std::decay_t<A>>(I < args.size() ? args[I] : MethodArg{})...);
    }

    template <class... A, std::size_t... I> static std::string Misfit(const std::vector<MethodArg>& args, std::index_sequence<I...>)
    {
        (void)args;
        std::string why;
        ((why.empty() && I < args.size() ? (void)(why = MethodArgs::Misfit<std::decay_t<A>>(args[I], I)) : void()), ...);
        return why;
    }

    template <class A> static A Convert(const MethodArg& arg)
    {
        if constexpr (std::is_same_v<A, std::string>) {
            if (auto* s = std::get_if<std::string>(&arg)) return *s;
            return {};
        } else if constexpr (std::is_same_v<A, bool>) {
            if (auto* b = std::get_if<bool>(&arg)) return *b;
            return false;
        } else if constexpr (std::is_arithmetic_v<A> || std::is_enum_v<A>) {
            if (auto* i = std::get_if<int>(&arg)) return MethodArgs::Fits<A>(static_cast<double>(*i)) ? static_cast<A>(*i) : A{};
            // Fits comes first because casting an out-of-range float to an integer is undefined.
            // For an int parameter 3.0 gives 3, while 2.5 fails the whole-number test and gives 0.
            if (auto* f = std::get_if<float>(&arg)) return MethodArgs::Fits<A>(*f) ? static_cast<A>(*f) : A{};
            if (auto* b = std::get_if<bool>(&arg)) return static_cast<A>(*b);
            if constexpr (std::is_enum_v<A>)
                if (int named = 0; MethodArgs::EnumValueNamed(typeid(A), arg, named)) return static_cast<A>(named);
            return A{};
        } else if constexpr (std::is_pointer_v<A>) {
            using P = std::remove_cv_t<std::remove_pointer_t<A>>;
            auto* ref = std::get_if<Ref<engine::Object>>(&arg);
            engine::Object* o = ref ? ref->get() : nullptr;
            // A component parameter also accepts a game object, which stands for its component of
            // that type.
            if constexpr (std::is_base_of_v<engine::Component, P>)
                if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<P>();
            return dynamic_cast<A>(o);
        } else {
            static_assert(std::is_same_v<A, void>, "unsupported method argument type");
        }
    }

    TypeInfo* info_;
};

} // namespace engine
