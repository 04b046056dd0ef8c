// The Πλακωτό and Φεύγα side of `tavli-cli candidates` and `move`, chosen
// with --variant; without it both commands play Πόρτες as before.
#pragma once

#include <optional>
#include <string_view>

#include "cli/command_line.h"

namespace tavli {

// Takes "--variant NAME" out of args: Πόρτες when it is not there, nothing
// when NAME is not portes, plakoto or fevga.
std::optional<Variant> TakeVariantOption(Arguments& args);

// candidates POSITION D1 D2: every legal play of the computer with its score.
int RunVariantCandidates(const Arguments& args, Variant variant, std::string_view usage);
// move POSITION D1 D2 [--seed N]: the computer's turn, then the analyzer's report.
int RunVariantMove(const Arguments& args, Variant variant, std::string_view usage);

}  // namespace tavli
