/*
 * Builds one TypeInfo per C++ type, on first use, and keeps it in a function-local static. TypeOf
 * is the way in: components and records answer through their own StaticType, which the describing
 * macros define, and other types go to the MakeType overload that fits. The entries of a TypeInfo
 * are plain functions on untyped addresses, so a caller must pair an address with the right
 * TypeInfo. The field and operation macros append to `type` and name the class `Self`, so they
 * belong inside a Describe body.
 */
#pragma once

// For source files: describes a component or record once, for the loader, for calls by name, for the saved XML and for
// scripts.
//
//     QW_DESCRIBE(Archer)
//     {
//         QW_FIELDS(rate, bow);     // authored; a handle or template among them must be set
//         QW_OPTIONAL_FIELDS(hat);  // authored; may stay empty
//         QW_STATE(shotsFired);     // for scripts only
//         QW_OPERATIONS(Shoot);
//     }

#include "platform/base/content_error.h"
#include "platform/content/record.h"
#include "platform/content/template.h"
#include "platform/content/text_form.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <tuple>

namespace qw {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

void ExpectLength(size_t expected, size_t given);
TypeInfo InheritType(const TypeInfo& base, std::string_view name);

// Assigns and does not construct, so both addresses must hold a live T.
template <class T>
void Copy(void* to, const void* from)
{
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
T* OwnerOf(void* address)
{
    // The untyped address of a component is that of its Component base, which need not be where T
    // begins. Casting by way of Component lets the compiler adjust it; a direct cast to T would
    // not.
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(static_cast<Component*>(address));
    else
        return static_cast<T*>(address);
}

// The pointer argument is always null and serves to choose the overload. `check` parses and drops
// the result, so a text can be tested without a value to write to.
template <HasTextForm T>
TypeInfo MakeType(T*)
{
    return {.kind = std::is_same_v<T, Template> ? TypeInfo::Kind::Template : TypeInfo::Kind::Value,
            .name = TextForm<T>::kName,
            .copy = Copy<T>,
            .hasBlanks = TextForm<T>::kHasBlanks,
            .isEnum = std::is_enum_v<T>,
            .parse = [](void* value, std::string_view text) { *static_cast<T*>(value) = TextForm<T>::Parse(text); },
            .format = [](const void* value) { return TextForm<T>::Format(*static_cast<const T*>(value)); },
            .check = [](std::string_view text) { TextForm<T>::Parse(text); }};
}

// Takes whatever has a size and addressable elements, such as std::vector or std::array. Types
// with a text form are kept out because a std::string would fit as well.
template <class List>
requires(!HasTextForm<List> && requires(List list) { &list[list.size()]; }) TypeInfo MakeType(List*)
{
    // `element` stores the function TypeOf and does not call it. A record that holds a list of
    // itself would otherwise enter the initialisation of its own static a second time.
    return {.kind = TypeInfo::Kind::List,
            .name = "list",
            .copy = Copy<List>,
            .element = TypeOf<typename List::value_type>,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .hasFixedLength = !requires(List list){list.resize(0);
}
,
    .reset =
        [](void* address, size_t size) {
            // Starting from an empty list drops the old elements: a vector of five reset to 3
            // holds three new ones. A std::array of 3 cannot resize, so with size 2 it calls
            // ExpectLength(3, 2).
            List& list = *static_cast<List*>(address) = List{};
            if constexpr (requires { list.resize(size); })
                list.resize(size);
            else
                ExpectLength(list.size(), size);
        },
    .at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }
}; // namespace detail
} // namespace qw

template <class T>
TypeInfo MakeType(Handle<T>*)
{
    TypeInfo type{.kind = TypeInfo::Kind::Reference, .name = "handle", .copy = Copy<Handle<T>>};
    type.format = [](const void* address) -> std::string {
        const T* target = static_cast<const Handle<T>*>(address)->Ptr();
        if constexpr (std::is_same_v<T, SceneObject>)
            return target ? target->name : "";
        else
            return target ? target->Object().name : "";
    };
    // A handle to an object binds to the object itself, one to a component to what Require finds
    // on that object. `target` and `follow` are set for component handles alone, so test them
    // before use.
    if constexpr (std::is_same_v<T, SceneObject>) {
        type.bind = [](void* handle, SceneObject& object) { *static_cast<Handle<T>*>(handle) = &object; };
    } else {
        type.target = T::StaticType;
        type.bind = [](void* handle, SceneObject& object) { *static_cast<Handle<T>*>(handle) = &object.Require<T>(); };
        type.follow = [](const void* handle) -> Component* { return static_cast<const Handle<T>*>(handle)->Ptr(); };
    }
    return type;
}

// Not a template, so it must be inline to be defined in a header that several sources include.
inline TypeInfo MakeType(Event*)
{
    return {.kind = TypeInfo::Kind::Event, .name = "event", .copy = Copy<Event>};
}

template <class T>
TypeInfo MakeRecordType()
{
    TypeInfo type{.kind = TypeInfo::Kind::Record, .name = T::kTypeName, .copy = Copy<T>};
    T::Describe(type);
    return type;
}

// Asking for the base's StaticType first completes the base's info, and so on up the chain.
// Describe runs last and adds to what InheritType returned. `ticks` is in the order FixedUpdate,
// Update, LateUpdate.
template <class T>
TypeInfo MakeComponentType(std::array<bool, 3> ticks, bool watchesMoves)
{
    TypeInfo type = InheritType(T::Base::StaticType(), T::kTypeName);
    // An abstract class is not default constructible and gets no factory here. AddComponent
    // refuses a type whose `create` is empty.
    if constexpr (std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type.ticks = ticks;
    type.watchesMoves = watchesMoves;
    T::Describe(type);
    return type;
}

// Has no body, so an operation of a shape not matched below, such as a noexcept one, does not
// compile.
template <class Function>
struct Signature;
template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
    // The type an argument is parsed into: `const std::string&` becomes std::string. A string_view
    // parameter needs a std::string too, to own the text it views until the call ends.
    template <class Parameter>
    using Stored =
        std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::decay_t<Parameter>>;

    static std::vector<TypeGetter> ParameterTypes() { return {TypeOf<Stored<Parameters>>...}; }

    // `arguments` must hold a text for each parameter, in order. A static member function has an
    // ordinary pointer and is called without `self`.
    template <class Self, auto function, size_t... i>
    static Result Apply([[maybe_unused]] Component& self, [[maybe_unused]] std::span<const std::string> arguments,
                        std::index_sequence<i...>)
    {
        if constexpr (std::is_member_pointer_v<decltype(function)>)
            return (static_cast<Self&>(self).*function)(TextForm<Stored<Parameters>>::Parse(arguments[i])...);
        else
            return function(TextForm<Stored<Parameters>>::Parse(arguments[i])...);
    }

    template <class Self, auto function>
    static std::string Invoke(Component& self, std::span<const std::string> arguments)
    {
        // A Routine is started on the component and, like a result without a text form, yields an
        // empty string. Other results come back formatted.
        constexpr std::index_sequence_for<Parameters...> indexes;
        if constexpr (std::is_same_v<Result, Routine>)
            self.StartRoutine(Apply<Self, function>(self, arguments, indexes));
        else if constexpr (HasTextForm<std::decay_t<Result>>)
            return TextForm<std::decay_t<Result>>::Format(Apply<Self, function>(self, arguments, indexes));
        else
            Apply<Self, function>(self, arguments, indexes);
        return {};
    }
};
template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> : Signature<Result (*)(Parameters...)> {
};
// `const` is part of a member function's type, so const methods need this match of their own.
template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (*)(Parameters...)> {
};

} // namespace detail

template <class T>
const TypeInfo& TypeOf()
{
    // The static gives each T a single TypeInfo with a fixed address, and its initialisation is
    // thread-safe.
    if constexpr (requires { T::StaticType(); }) {
        return T::StaticType();
    } else {
        static const TypeInfo type = detail::MakeType(static_cast<T*>(nullptr));
        return type;
    }
}

/// What QW_OPERATIONS does for one name.
template <class Self, auto function>
void AddOperation(TypeInfo& type, std::string_view name)
{
    using Signature = detail::Signature<decltype(function)>;
    // The function is a template argument, so Invoke is a separate plain function for each
    // operation and needs no captured state.
    type.operations.push_back({name, Signature::ParameterTypes(), Signature::template Invoke<Self, function>});
}

} // namespace qw

// Ends in the head of Describe, so the braces after the macro become its body. `Name` is pasted
// into a function name and must therefore be unqualified.
#define QW_DESCRIBE(Name)                                                                                              \
    const ::qw::TypeInfo& Name::StaticType()                                                                           \
    {                                                                                                                  \
        static const ::qw::TypeInfo type = ::qw::detail::MakeComponentType<Name>(                                      \
            {QW_OVERRIDES(FixedUpdate), QW_OVERRIDES(Update), QW_OVERRIDES(LateUpdate)}, QW_OVERRIDES(OnMoved));       \
        return type;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] const ::qw::TypeInfo& ComponentType##Name()                                                       \
    {                                                                                                                  \
        return Name::StaticType();                                                                                     \
    }                                                                                                                  \
    void Name::Describe([[maybe_unused]] ::qw::TypeInfo& type)

#define QW_DESCRIBE_RECORD(Name)                                                                                       \
    const ::qw::TypeInfo& Name::StaticType()                                                                           \
    {                                                                                                                  \
        static const ::qw::TypeInfo type = ::qw::detail::MakeRecordType<Name>();                                       \
        return type;                                                                                                   \
    }                                                                                                                  \
    void Name::Describe(::qw::TypeInfo& type)

// Each takes up to 64 names and may be used more than once.
#define QW_FIELDS(...) QW_FOR_EACH(QW_FIELD, Authored, __VA_ARGS__) static_assert(true)
// The static_assert does nothing but take the semicolon written after the macro.
#define QW_OPTIONAL_FIELDS(...) QW_FOR_EACH(QW_FIELD, Optional, __VA_ARGS__) static_assert(true)
#define QW_STATE(...) QW_FOR_EACH(QW_FIELD, State, __VA_ARGS__) static_assert(true)
#define QW_OPERATIONS(...) QW_FOR_EACH(QW_OPERATION, Self, __VA_ARGS__) static_assert(true)

/// One of several operations of a name: `QW_OVERLOAD(Open, void(int))`.
#define QW_OVERLOAD(function, ...)                                                                                     \
    ::qw::AddOperation<Self, static_cast<std::type_identity_t<__VA_ARGS__> Self::*>(&Self::function)>(type, #function)

/// A field that content knows by another name than the code does, such as a private one.
#define QW_FIELD_AS(name, member) QW_NAMED_FIELD(Optional, name, member)

// The lambda stands inside a member function of the class, so it may reach private members. The
// type is passed as a function, not called, so classes may refer to each other.
#define QW_NAMED_FIELD(use, name, member)                                                                              \
    type.AddField(name, ::qw::TypeOf<decltype(Self::member)>, ::qw::FieldInfo::Use::use,                               \
                  [](void* owner) -> void* { return &::qw::detail::OwnerOf<Self>(owner)->member; })
// For `rate` under QW_FIELDS this adds a field "rate" with Use::Authored and the declared type of
// Self::rate.
#define QW_FIELD(use, member) QW_NAMED_FIELD(use, #member, member);
#define QW_OPERATION(Class, function) ::qw::AddOperation<Class, &Class::function>(type, #function);
// An inherited hook keeps the type void (Component::*)(). If Archer defines Update, &Self::Update
// is a void (Archer::*)() and the test is true, as it is for an override in a class between them.
#define QW_OVERRIDES(hook) !std::is_same_v<decltype(&Self::hook), void (::qw::Component::*)()>

// clang-format off
#define QW_FOR_EACH(macro, extra, ...) QW_RESCAN64(QW_EACH(macro, extra, __VA_ARGS__))
// A macro cannot expand inside itself, so QW_PARENS holds back the next step until another scan.
// With a and b, the first scan emits the entry for a and leaves QW_EACH_AGAIN () (..., b), which
// the next one picks up. __VA_OPT__ ends the chain after the last name.
#define QW_EACH(macro, extra, first, ...) macro(extra, first) __VA_OPT__(QW_EACH_AGAIN QW_PARENS(macro, extra, __VA_ARGS__))
#define QW_EACH_AGAIN() QW_EACH
#define QW_PARENS ()
// Four times four times four nested scans give the limit of 64 names.
#define QW_RESCAN64(...) QW_RESCAN16(QW_RESCAN16(QW_RESCAN16(QW_RESCAN16(__VA_ARGS__))))
#define QW_RESCAN16(...) QW_RESCAN4(QW_RESCAN4(QW_RESCAN4(QW_RESCAN4(__VA_ARGS__))))
#define QW_RESCAN4(...) QW_RESCAN(QW_RESCAN(QW_RESCAN(QW_RESCAN(__VA_ARGS__))))
#define QW_RESCAN(...) __VA_ARGS__
// clang-format on
