#pragma once
// The host's cheque custody subcommands:
//   zelta-host remessa --db DIR --lote ID --saida PATH [--data-envio 'YYYY-MM-DD HH:MM:SS']
//   zelta-host retorno --db DIR --conta SEQ --arquivo PATH [--conferir]
// Each opens a session, binds the plug-in as the window does and runs the
// same screen the window opens, without showing it.
#include <QStringList>

namespace zelta::host {

// Writes the remittance of a batch and records it as sent (at the given
// send date-time, else now).
int remessaCommand(const QStringList& args);
// Creates the return of an account for a file, imports it and commits;
// prints "Retorno N importado: K cheque(s)." as its last line. With
// --conferir it only reads and checks the file as the import would and
// prints what the import would do with each line, then the counts; exit 0
// when the import would store the file, 1 when it would refuse it.
int retornoCommand(const QStringList& args);

} // namespace zelta::host
