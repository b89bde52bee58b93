#pragma once

#include "bake/files.h"

#include <pugixml.hpp>

#include <map>

namespace qw::bake {

/// One SVG source, parsed and checked against the art conventions. It can blame any of its elements by line.
class SvgFile {
public:
    /// `common` holds the pieces that every sheet may use, and must outlive this file.
    SvgFile(fs::path path, std::string text, const SvgFile* common = nullptr);

    const fs::path& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }
    int LineOf(pugi::xml_node element) const { return LineAt(element.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

    /// The `count` numbers of an attribute; none if it is absent.
    std::vector<double> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

    /// A self-contained SVG group that draws only the own shapes of a sprite or part, around its origin, with every
    /// piece that they refer to.
    std::string Extract(pugi::xml_node group) const;

private:
    using Index = std::map<std::string, pugi::xml_node, std::less<>>;

    int LineAt(std::ptrdiff_t offset) const;
    void Check(pugi::xml_node element) const;
    pugi::xml_node Find(std::string_view id) const;

    fs::path path;
    std::string text;
    const SvgFile* common;
    pugi::xml_document document;
    Index pieces;
    Index figures; ///< Sprites, rigs and parts, which may share the id of the piece that they show.
};

/// The numbers in a text, separated by spaces or commas; none if it holds anything else.
std::vector<double> ParseNumbers(std::string_view text);

} // namespace qw::bake
