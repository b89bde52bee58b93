/*
 * Holds the slot table that handles check themselves against, and reports the use of an empty one.
 */
#include "platform/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace qw::detail {

// Slot 0 exists from the start with generation 1, which a default handle's 0 never matches.
std::vector<ObjectSlot> objectSlots(1);

void ThrowEmptyHandle(const std::type_info& pointerType)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("an empty handle was used: ") + (name ? name.get() : pointerType.name()));
}

} // namespace qw::detail
