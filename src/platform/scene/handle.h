#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qw {

namespace detail {

/// What handles know about the scene object in one slot. Slot 0 belongs to no object.
struct ObjectSlot {
    uint32_t generation = 1; ///< Rises when the object is destroyed.
    uint32_t life = 0;       ///< Rises when it is activated or deactivated.
};
extern std::vector<ObjectSlot> objectSlots;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

} // namespace detail

/// A reference to a scene object or a component that reads as none once the object is destroyed. It converts to and
/// from a plain pointer: keep handles in fields and across waits, and pass pointers and references around.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target)
    {
        if (target) {
            slot_ = target->Slot();
            seen_ = detail::objectSlots[slot_];
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : target_(other.Ptr()), slot_(other.slot_), seen_(other.seen_)
    {
    }

    T* Ptr() const { return detail::objectSlots[slot_].generation == seen_.generation ? target_ : nullptr; }
    operator T*() const { return Ptr(); }

    /// Using an empty handle is a programming error, and throws.
    T* operator->() const
    {
        T* target = Ptr();
        if (!target)
            detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Whether the object has been neither activated nor deactivated since the handle was taken. A pooled enemy that
    /// died, or died and was handed out again, is no longer in the same life.
    bool InSameLife() const { return Ptr() && detail::objectSlots[slot_].life == seen_.life; }
    /// Whether both were taken of the same object in the same life, whatever has become of it since.
    bool TakenWith(const Handle& other) const
    {
        return slot_ == other.slot_ && target_ == other.target_ && seen_.generation == other.seen_.generation &&
               seen_.life == other.seen_.life;
    }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    uint32_t slot_ = 0;
    detail::ObjectSlot seen_{0, 0};
};

} // namespace qw
