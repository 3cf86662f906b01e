#pragma once
// The preview of a cheque custody return ("Conferir"), on the host's side.
//
// conferirRetorno reads and checks the whole return file exactly as the
// import (the plug-in's ex_retorno_custodia_cheque_bradesco) would: the same
// reading of the file and the same statements, compiled from the same
// sources (src/custody/files, linked by both). It writes nothing, opens no
// transaction and can run while other desks import.
//
// The result (see custody/ConferenciaRetornoBradesco.h):
//   - recusa: not empty when the import would refuse the file as a whole,
//     with the import's own message (header of another layout, branch or
//     account; a line longer than a record or cut inside the item
//     identifier; no trailer; the same file imported before, then also
//     importadoAntes with that return's number, date and user). No line is
//     judged then.
//   - linhas: one entry per detail line, in order, with its number in the
//     file and its verdict: Encontrado (cheque: issuer, document, code line,
//     amount), ItemNaoEncontrado, ChequeNaoEncontrado, JaImportado (anterior:
//     the earlier return's number, date and user), RepetidoNoArquivo
//     (primeiraLinha), OutraConta, IdentificadorInvalido, VariosCheques;
//     mensagem is what the import would stop with on that line.
//   - contar(tipo), centavosEncontrados(), importaria(): the counts.
//
// A screen's "Conferir" button calls it with the account chosen and the
// file typed, shows the lines and the counts, and leaves "Processar" to do
// the import. Errors the import would raise as errors (the file cannot be
// opened, a FIFO or a folder; the account's stored branch or number is not a
// number; an unknown account) are thrown as zelta::Error.
#include "custody/files/ConferenciaRetornoBradesco.h"

namespace zelta {
class Database;
}

namespace zelta::host {

using ConferenciaRetorno = fin::custodia_bradesco::ConferenciaRetorno;
using LinhaConferida = fin::custodia_bradesco::LinhaConferida;
using VereditoLinha = fin::custodia_bradesco::VereditoLinha;

// The return file of the company's account (SEQUENCIAL_CONTA_CORRENTE),
// checked on the host's database component.
ConferenciaRetorno conferirRetorno(Database& base, int empresa, qint64 sequencialContaCorrente, const QString& arquivo);

// The verdict of a line in words, as the command line and the screen show
// it: "cheque encontrado: FULANO, 1.250,00, linha de código …", "já importado
// no retorno 12 em 10/05/2024 14:30:05 por FINANCEIRO1", …
QString descreverLinha(const LinhaConferida& linha);
// The counts in one sentence.
QString resumirConferencia(const ConferenciaRetorno& conferencia);
// The verdict on the file as a whole: "O arquivo seria importado." or
// "O arquivo seria recusado: " and the import's message.
QString vereditoDoArquivo(const ConferenciaRetorno& conferencia);

} // namespace zelta::host
