#pragma once
// Import of Bradesco's cheque custody return file into the host's return
// items.
#include "zelta/host_screens.h"

namespace zelta::fin {

// Reads the file named by NOME_ARQUIVO of the return header (MainTable),
// checks that it is a custody return of the header's branch and account,
// finds the custody item each detail line answers (by the identifier the
// remittance sent or by the cheque's code line), refuses items of another
// account and items imported before, appends one row per item to
// Q_RetornoCustodia and applies its cached updates. Issues no commit.
//
// The file is read twice. The first reading touches no row: it refuses the
// file as a whole when it is not a regular readable file, when its header
// names another layout, branch or account, when a line is longer than a
// record can be or was cut inside the item identifier, when it has no
// trailer (it may be incomplete), or when the same file (by the fingerprint
// of its content) was imported before; the fingerprint goes into the
// header's HASH_ARQUIVO when the header has that column. The second reading
// acts on the lines.
//
// All or nothing: on any failure every row this import appended is thrown
// away before the failure leaves. The importer's own refusals show their
// message, put the header back into edit state and end with the silent
// abort; any other error (database, sequence, file) leaves as it is.
void RetornoCustodiaChequeBradesco(host::RetornoCustodiaScreen& tela);

} // namespace zelta::fin
