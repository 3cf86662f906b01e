#pragma once
// The host's cheque custody subcommands:
//   zelta-host remessa --lote ID --saida PATH [--data-envio 'YYYY-MM-DD HH:MM:SS']
//                      [--estrito] [--reenviar]
//   zelta-host remessa --lote ID --conferir
//   zelta-host retorno --conta SEQ --arquivo PATH [--conferir]
// with the session options (--db, --empresa, --usuario; Commands.h). Each
// opens a session, binds the plug-in as the window does and runs the same
// screen the window opens, without showing it; the return's preview reads
// and checks the file and stores nothing.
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
// prints "Retorno N importado: K cheque(s)." as its last line. With
// --conferir it only reads and checks the file as the import would and
// prints what the import would do with each line, then the counts; exit 0
// when the import would store the file, 1 when it would refuse it.
int retornoCommand(const QStringList& args);

} // namespace zelta::host
