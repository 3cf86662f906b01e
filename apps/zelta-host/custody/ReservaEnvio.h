#pragma once
// One desk's claim on sending one batch (ZELTA_FIN.CUSTODIA_CHEQUE_ENVIO).
// Sending a batch takes the claim first, in a short transaction of its own
// that only one desk can win, then writes the file and, in the transaction
// that records the batch as sent, gives the claim up:
//
//   ReservaEnvio reserva(base, lote, usuario, jaEnviado);
//   ... start the transaction, record the batch as sent, write the file ...
//   reserva.concluir();        // inside that transaction
//   ... commit ...
//   reserva.encerrada();       // after the commit
//
// A desk that comes second is refused before it writes anything: "Lote N está
// sendo enviado por USUÁRIO em ESTAÇÃO desde HH:MM", or, when the batch was
// sent meanwhile, "Lote já enviado em … por …". A run that fails gives the
// claim up when the object goes; a claim left by a desk that stopped (its
// process gone, on this computer, or older than ten minutes) is taken over.
#include "platform/Errors.h"

#include <QDateTime>
#include <QString>

namespace zelta {
class Database;
}

namespace zelta::host {

// The batch is being sent by another desk, or was sent meanwhile: nothing
// was done, and the text says why.
class EnvioRecusado : public Error {
public:
    using Error::Error;
};

class ReservaEnvio {
public:
    // jaEnviado: the batch was sent before and the user asked to send it
    // again; otherwise a batch found sent is refused.
    ReservaEnvio(Database& base, qint64 lote, const QString& usuario, bool jaEnviado);
    ~ReservaEnvio();
    ReservaEnvio(const ReservaEnvio&) = delete;
    ReservaEnvio& operator=(const ReservaEnvio&) = delete;

    // Gives the claim up inside the caller's transaction; throws when the
    // claim is no longer this desk's (another took it over as abandoned).
    void concluir();
    // The transaction that gave the claim up was committed: nothing is left
    // to give up.
    void encerrada() { encerrada_ = true; }

    // "Lote já enviado em 10/05/2024 14:30:05 por FINANCEIRO1."
    static QString textoEnviado(const QDateTime& quando, const QString& quem);

private:
    bool tentarReservar(bool jaEnviado);
    int apagar();

    Database& base_;
    qint64 lote_;
    QString usuario_;
    QString estacao_;
    qint64 processo_;
    bool encerrada_ = false;
};

} // namespace zelta::host
