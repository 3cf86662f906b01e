#pragma once
// Import of Bradesco's cheque custody return file into the host's return
// items.
#include "zelta/host_screens.h"

#include <QStringList>

namespace zelta::fin {

// Reads the file named by NOME_ARQUIVO of the return header (MainTable),
// checks that it is a custody return of the header's branch and account,
// finds the custody item each detail line answers (by the identifier the
// remittance sent or by the cheque's code line), refuses items imported
// before, appends one row per item to Q_RetornoCustodia and applies its
// cached updates. Issues no commit.
//
// All or nothing: on any failure every row this import appended is thrown
// away before the failure leaves. The importer's own refusals show their
// message, put the header back into edit state and end with the silent
// abort; any other error (database, sequence, file) leaves as it is.
void RetornoCustodiaChequeBradesco(host::RetornoCustodiaScreen& tela);

// The statement that finds a custody item by the code line fields of a
// return line (bound as CODIGO_BARRA_TXT). Its lines end in SQL line
// comments, so they travel as separate lines.
QStringList sqlItemPorLinhaDeCodigo();

} // namespace zelta::fin
