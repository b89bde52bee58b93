/*
 * Writes lines to standard error, some of them behind a switch that starts on.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace qw::Log {
namespace {
bool diagnosticsEnabled = true;
}

void Report(std::string_view line)
{
    // The precision bounds the read, as a view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Diagnostic(std::string_view line)
{
    if (diagnosticsEnabled)
        Report(line);
}

void EnableDiagnostics(bool enabled)
{
    diagnosticsEnabled = enabled;
}

} // namespace qw::Log
