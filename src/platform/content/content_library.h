#pragma once

#include "platform/content/markup.h"
#include "platform/content/parameters.h"
#include "platform/content/template.h"

#include <map>
#include <utility>

namespace qw {

struct TypeInfo;

/// What a world's content may name: component types, templates and files. It also writes out the shorthands of
/// authored markup: includes, repeats, conditions and parameters.
class ContentLibrary {
public:
    static ContentLibrary& Current();

    void AddType(const TypeInfo& type);
    const TypeInfo* FindType(std::string_view name) const;

    /// Learns the <Template> children of `root`, beside those of every file in assets/templates and assets/scenes.
    void AddTemplates(const Markup& root);
    const Markup* FindTemplate(std::string_view name);
    Template TemplateNamed(std::string_view name);
    /// A template whose top object is the expanded `element`.
    Template Compile(const Markup& element);
    /// The templates compiled since the last call.
    std::vector<std::shared_ptr<Blueprint>> TakeNewBlueprints() { return std::exchange(newBlueprints_, {}); }

    const Markup& File(std::string_view assetName);
    /// A copy of `element` with every shorthand written out.
    Markup Expand(const Markup& element, const Parameters& parameters = {});

private:
    void ExpandChildren(const Markup& element, const Parameters& parameters, std::vector<Markup>& expanded);
    void Include(const Markup& include, const Parameters& parameters, std::vector<Markup>& expanded);
    std::vector<Parameters> RowsOf(const Markup& repeat);

    std::map<std::string_view, const TypeInfo*> types_;
    std::map<std::string, Markup, std::less<>> files_;
    std::map<std::string, Markup, std::less<>> definitions_;
    std::map<std::string, Template, std::less<>> templates_;
    std::vector<std::shared_ptr<Blueprint>> newBlueprints_;
    std::vector<std::string> including_;
    bool scanned_ = false;
};

} // namespace qw
