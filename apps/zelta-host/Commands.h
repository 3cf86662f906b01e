#pragma once
#include <QStringList>

namespace zelta::host {

// Exit statuses of the host.
enum ExitStatus { ExitOk = 0, ExitRefused = 1, ExitError = 2 };

// Runs the subcommand named first in args (the program name removed); no
// subcommand opens the window. Returns the exit status.
int runCommand(const QStringList& args);

// Whether the subcommand needs a display (only the window does).
bool commandNeedsDisplay(const QStringList& args);

} // namespace zelta::host
