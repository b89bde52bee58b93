#pragma once

#include <string_view>

/// Lines on standard error.
namespace qw::Log {

/// Something that the player should know about. Always written.
void Report(std::string_view line);

/// Of interest to developers only. Written unless switched off.
void Diagnostic(std::string_view line);
void EnableDiagnostics(bool enabled);

} // namespace qw::Log
