#pragma once

#include "platform/content/markup.h"
#include "platform/content/text_form.h"

#include <algorithm>

namespace qw {

/// Leaves `value` as it is if the element has no such attribute.
template <class T>
void ReadAttribute(const Markup& element, std::string_view name, T& value)
{
    if (const std::string* text = element.Find(name))
        value = Locating(element.where, name, [&] { return TextForm<T>::Parse(*text); });
}

/// Throws if the element has any other attribute.
inline void AllowAttributes(const Markup& element, std::initializer_list<std::string_view> names)
{
    for (const Markup::Attribute& attribute : element.attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            element.Fail("<" + element.tag + "> has no attribute \"" + attribute.name + "\"");
}

} // namespace qw
