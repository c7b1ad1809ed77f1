// --texts: a translator's PO file in place of the texts the build packed.
#pragma once

#include <optional>

#include "cli/cli_options.h"

// Reads and checks the file, reports the check's findings on standard
// error and puts the texts in place for every start of the unit; --lang
// becomes the file's language when it was not given (a catalogue draws
// that language only). Returns an exit code to leave with when the file
// cannot be used.
std::optional<int> CLI_UsePreviewTexts(CliOptions* options);
