#pragma once
// The host's cheque custody subcommands:
//   zelta-host remessa --lote ID --saida PATH [--data-envio 'YYYY-MM-DD HH:MM:SS']
//                      [--estrito] [--reenviar]
//   zelta-host remessa --lote ID --conferir
//   zelta-host retorno --conta SEQ --arquivo PATH
// with the session options (--db, --empresa, --usuario; Commands.h). Each
// opens a session, binds the plug-in as the window does and runs the same
// screen the window opens, without showing it.
#include <QStringList>

namespace zelta::host {

// Writes the remittance of a batch and records it as sent (at the given
// send date-time, else now). The batch's cheques are checked first: the
// problems go to standard error and the remittance is written anyway, unless
// --estrito (status 1, nothing written). A batch sent before needs
// --reenviar (status 1 without it). --conferir only checks: the problems on
// standard output, status 1 when there is any.
int remessaCommand(const QStringList& args);
// Creates the return of an account for a file, imports it and commits;
// prints the new ID_CUSTODIA_CHEQUE_RETORNO alone on the last line.
int retornoCommand(const QStringList& args);

} // namespace zelta::host
