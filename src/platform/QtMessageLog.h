#pragma once
// Where Qt's own warnings go. A driver that loses its server says so once per
// open statement ("Unable to free statement…", "QPSQLDriver::rollback…"):
// useful to whoever looks into a failure, noise to the person at the desk,
// who is told what happened by the program's own message.
#include <QString>

namespace zelta {

// Sends Qt's debug, information and warning messages to the log file
// instead of standard error (critical and fatal ones go to both). With the
// environment variable ZELTA_DEPURAR set to anything but 0 or empty, every
// message goes to standard error as well. The log is the given file; it is
// kept small (over 1 MB it is renamed to FILE.1, replacing the previous one)
// and is its owner's alone. Without a usable log file, the messages go to
// standard error as Qt would send them.
void installQtMessageLog(const QString& logFile);

// The log file of a program: $XDG_STATE_HOME/zelta/NAME.log, by default
// ~/.local/state/zelta/NAME.log.
QString defaultLogFile(const QString& program);

} // namespace zelta
