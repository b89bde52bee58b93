#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class Component;
class SceneObject;
struct TypeInfo;

/// Types are reached through functions, so that two of them can refer to each other.
using TypeGetter = const TypeInfo& (*)();

/// A described field of a component or record.
struct FieldInfo {
    enum class Use {
        Authored, ///< Content may set it, and must if it is a component's handle or template.
        Optional, ///< Content may set it.
        State,    ///< Only scripts read and write it.
    };

    std::string_view name;
    TypeGetter type;
    Use use;
    /// `owner` is the record, or the component as a Component*.
    void* (*address)(void* owner);
};

/// A described operation of a component, called with its arguments as texts.
struct OperationInfo {
    std::string_view name;
    std::vector<TypeGetter> parameters;
    std::string (*invoke)(Component& self, std::span<const std::string> arguments);

    /// Throws a ContentError unless the arguments fit.
    void Check(std::span<const std::string> arguments) const;
    /// Returns the result's text, if it has one. An operation that is a routine is started.
    std::string Call(Component& self, std::span<const std::string> arguments = {}) const;
};

/// What the loader, the saved XML and scripts know about a C++ type. See describe.h for how one is made.
struct TypeInfo {
    enum class Kind { Value, List, Record, Component, Reference, Event, Template };

    Kind kind;
    std::string_view name;
    void (*copy)(void* to, const void* from) = nullptr;

    // Value and Template; a Reference has `format` only.
    bool hasBlanks = false;
    bool isEnum = false;
    void (*parse)(void* value, std::string_view text) = nullptr;
    std::string (*format)(const void* value) = nullptr;
    void (*check)(std::string_view text) = nullptr;

    // List
    TypeGetter element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    bool hasFixedLength = false;
    /// Replaces the contents by that many new elements. A fixed array throws a ContentError at any other length.
    void (*reset)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    // Reference
    TypeGetter target = nullptr; ///< None for a reference to the scene object itself.
    void (*bind)(void* handle, SceneObject& object) = nullptr;
    Component* (*follow)(const void* handle) = nullptr;

    // Record and Component, with those of the base class first.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // Component
    const TypeInfo* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr; ///< None for an abstract class.
    std::array<bool, 3> ticks{};                      ///< Whether it has FixedUpdate, Update and LateUpdate.
    bool watchesMoves = false;

    void AddField(std::string_view fieldName, TypeGetter type, FieldInfo::Use use, void* (*address)(void*));
    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    /// As `FindOperation`, but a missing one is a ContentError.
    const OperationInfo& Operation(std::string_view operationName) const;
};

/// A value of a described type, somewhere in memory. Errors are ContentErrors.
struct ValueRef {
    const TypeInfo* type;
    void* address;

    static ValueRef Of(Component& component);

    /// The index of the field, or the element, that `step` names.
    size_t StepIndex(std::string_view step) const;
    /// A field of a record or an element of a list.
    ValueRef Child(size_t index) const;
    /// Follows a path such as "slots[2].level" or "slots.2.level", through handles too.
    ValueRef At(std::string_view path) const;

    /// Of a value, or of a list of values: "1 2 3", "0 1, 2 3", or "false*19" for nineteen of a kind.
    void Parse(std::string_view text) const;
    std::string Format() const;
};

} // namespace qw
