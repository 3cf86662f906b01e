#pragma once
// The preview of a Bradesco custody return: the whole file read and checked
// exactly as the import reads and checks it (the same reading, the same
// statements), nothing written, and for each detail line what the import
// would do with it.
#include "custody/files/ConsultasRetornoBradesco.h"

#include <vector>

namespace zelta::fin::custodia_bradesco {

struct LinhaConferida {
    int linha = 0;         // its number in the file
    VereditoLinha veredito;
    QString mensagem;      // what the import would stop with; empty when found
    ChequeDoItem cheque;   // Encontrado, JaImportado, RepetidoNoArquivo, OutraConta: the item's cheque
    std::optional<RetornoAnterior> anterior; // JaImportado: the return that answered it
};

struct ConferenciaRetorno {
    QString arquivo;
    // Not empty when the import would refuse the file as a whole (another
    // layout, branch or account, a line too long or cut, no trailer, the same
    // file imported before): the import's message. No line is judged then.
    QString recusa;
    std::optional<RetornoAnterior> importadoAntes; // the import of the same file
    std::vector<LinhaConferida> linhas;            // the detail lines, in order

    int contar(VereditoLinha::Tipo tipo) const;
    // Sum of the amounts of the cheques found, in cents.
    qint64 centavosEncontrados() const;
    // Whether the import would store this file.
    bool importaria() const;
};

// Reads and checks the file for the account; writes nothing. Errors that the
// import would raise as errors (the file cannot be opened or read, a stored
// branch or account that is not a number) are thrown.
ConferenciaRetorno conferirRetorno(const QString& databaseName, const ContaRetorno& conta, const QString& caminho);

} // namespace zelta::fin::custodia_bradesco
