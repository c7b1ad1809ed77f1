// kalvero-cli: the headless runner of the operating unit.
#include "cli/catalogue.h"
#include "cli/cli_options.h"
#include "cli/preview_texts.h"
#include "cli/realtime_run.h"
#include "cli/soak_run.h"
#include "cli/virtual_run.h"
#include "sim/start_language.h"

int main(int argc, char** argv) {
  CliOptions options;
  // Parsing and the texts file may each end the run with an exit code. The texts step can also
  // fill in --lang, so it must run before the catalogue and the start language read that option.
  if (const auto exitCode = CLI_Parse(argc, argv, &options)) return *exitCode;
  if (const auto exitCode = CLI_UsePreviewTexts(&options)) return *exitCode;
  if (!options.catalogueDirectory.empty())
    return CLI_WriteCatalogue(options.catalogueDirectory, options.language);
  SIM_SetStartLanguage(options.language);
  // Either soak option picks a soak run ahead of the realtime-or-virtual choice.
  if (options.soakMs || options.soakGrid) return CLI_RunSoak(options);
  return options.realtime ? CLI_RunRealtime(options) : CLI_RunVirtual(options);
}
