#pragma once
// The command line: list, export, import and print without opening a window,
// for scripts and scheduled jobs. Runs without a display.

namespace cli {

// Runs the command that `argv` names and returns the process's exit status:
// 0 done, 1 could not be done (the reason on standard error, no partial
// output left), 2 a mistake in the command.
// Builds its own Qt application object; call it instead of opening windows
// whenever the program was given arguments.
int run(int argc, char* argv[]);

}  // namespace cli
