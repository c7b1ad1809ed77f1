// Words on the command line that no option takes.
#pragma once

namespace CLI {
class App;
}

// After a parse that allowed extras: names the first word no option took,
// with the nearest option where one is near ("--scenaro" → "--scenario"),
// on standard error. False when every word was taken.
bool CLI_ReportUnknownArguments(const CLI::App& app, const char* program = "kalvero-cli");
