#pragma once

#include <iosfwd>
#include <string_view>

namespace qw {

class Session;

/// Runs the commands of a script (docs/playtest.md) and writes what they print to `out`. The first one that fails
/// throws an error that names its line.
void RunScript(Session& session, std::istream& script, std::string_view scriptName, std::ostream& out);

} // namespace qw
