#pragma once
// The Bradesco cheque custody remittance file of one batch: a header, one
// detail per cheque and a trailer, 250 characters and CR LF each.
#include "zelta/host_screens.h"

namespace zelta::fin {

// Writes the remittance of the batch on the host's remittance screen: the
// batch row of Q_MainTable (its DATA_ENVIO), every row of
// Q_RemessaChequesCustodia from the first, into outputPath(). Changes no
// database row and leaves the cheques dataset on its last row.
//
// The file is written beside the target under a temporary name, every write
// checked, synced to the disk, and takes the target's name only when
// complete, so a failure (a full disk among them) leaves an earlier file of
// that name as it was and no new file. A file name that is empty, blank or
// longer than 21 characters, and a value that does not fit its field (a
// numeric field takes digits only), are refused with a message and the
// silent abort; a failure of the disk is an error with its reason.
void RemessaCustodiaChequeBradesco(host::RemessaCustodiaScreen& tela);

// The name part of an output path (after the last slash, backslash or
// drive colon).
QString nomeDoArquivo(const QString& caminho);

} // namespace zelta::fin
