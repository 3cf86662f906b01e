#include "ReservaEnvio.h"

#include "ConsultasCheque.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <memory>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace zelta::host {

namespace {
// Texts of this file: what the claim of a batch tells, in the session's language.
class TextosReservaEnvio {
    Q_DECLARE_TR_FUNCTIONS(TextosReservaEnvio)
};
} // namespace

namespace {

// A claim older than this was left by a desk that stopped: sending even a
// very large batch takes seconds.
constexpr qint64 ABANDONO_SEGUNDOS = 10 * 60;

std::unique_ptr<Dataset> consulta(Database& base, const QString& sql, qint64 lote)
{
    auto q = std::make_unique<Dataset>();
    q->setDatabaseName(base.databaseName());
    q->setSql({sql});
    q->paramByName(QStringLiteral("LOTE")).setAsInteger(lote);
    return q;
}

QString momento(const QDateTime& quando)
{
    if (!quando.isValid())
        return TextosReservaEnvio::tr("um momento não registrado");
    if (quando.date() == QDate::currentDate())
        return quando.toString(QStringLiteral("HH:mm"));
    // The date as the session's language writes it.
    return formatDate(quando.date()) + quando.toString(QStringLiteral(" HH:mm"));
}

} // namespace

ReservaEnvio::ReservaEnvio(Database& base, qint64 lote, const QString& usuario, bool jaEnviado)
    : base_(base), lote_(lote), usuario_(usuario.trimmed().toUpper()), estacao_(QSysInfo::machineHostName()),
      processo_(::getpid())
{
    // A desk that claimed the batch at the same moment makes the first try
    // fail on the key; the second try sees its claim and names it.
    if (!tentarReservar(jaEnviado) && !tentarReservar(jaEnviado))
        throw EnvioRecusado(
            TextosReservaEnvio::tr("Lote %1: outra mesa começou a enviá-lo agora mesmo. Tente de novo em instantes.")
                .arg(lote));
}

ReservaEnvio::~ReservaEnvio()
{
    if (encerrada_)
        return;
    // The run failed or stopped: the batch is free again. A claim that
    // cannot be given up now is taken over later as abandoned.
    try {
        if (base_.inTransaction())
            return;
        base_.startTransaction();
        try {
            apagar();
            base_.commit();
        } catch (...) {
            base_.rollback();
        }
    } catch (...) {
    }
}

QString ReservaEnvio::textoEnviado(const QDateTime& quando, const QString& quem)
{
    return TextosReservaEnvio::tr("Lote já enviado em %1 por %2.")
        .arg(quando.isValid() ? formatTimestamp(quando) : TextosReservaEnvio::tr("data não registrada"),
             quem.trimmed().isEmpty() ? TextosReservaEnvio::tr("usuário não registrado") : quem.trimmed());
}

bool ReservaEnvio::tentarReservar(bool jaEnviado)
{
    base_.startTransaction();
    try {
        auto reserva =
            consulta(base_,
                     QStringLiteral("SELECT USUARIO, ESTACAO, PROCESSO, INICIO FROM ZELTA_FIN.CUSTODIA_CHEQUE_ENVIO "
                                    "WHERE ID_CUSTODIA_CHEQUE = :LOTE"),
                     lote_);
        reserva->open();
        if (!reserva->isEmpty()) {
            const QString quem = reserva->field(0).asString().trimmed();
            const QString onde = reserva->field(1).asString().trimmed();
            const qint64 processo = reserva->field(2).asInteger();
            const QDateTime inicio = reserva->field(3).asDateTime();
            const bool processoParado =
                onde == estacao_ && processo > 0 && ::kill(pid_t(processo), 0) != 0 && errno == ESRCH;
            const bool antiga = !inicio.isValid() || inicio.secsTo(QDateTime::currentDateTime()) > ABANDONO_SEGUNDOS;
            if (!processoParado && !antiga)
                throw EnvioRecusado(
                    TextosReservaEnvio::tr("Lote %1 está sendo enviado por %2 em %3 desde %4.")
                        .arg(lote_)
                        .arg(quem, onde.isEmpty() ? TextosReservaEnvio::tr("outra estação") : onde, momento(inicio)));
            // Left by a desk that stopped: taken over.
            auto abandonada = consulta(
                base_, QStringLiteral("DELETE FROM ZELTA_FIN.CUSTODIA_CHEQUE_ENVIO WHERE ID_CUSTODIA_CHEQUE = :LOTE"),
                lote_);
            abandonada->execSql();
        }

        auto nova = consulta(base_,
                             QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_ENVIO "
                                            "(ID_CUSTODIA_CHEQUE, USUARIO, ESTACAO, PROCESSO, INICIO) "
                                            "VALUES (:LOTE, :USUARIO, :ESTACAO, :PROCESSO, :INICIO)"),
                             lote_);
        nova->paramByName(QStringLiteral("USUARIO")).setAsString(usuario_);
        nova->paramByName(QStringLiteral("ESTACAO")).setAsString(estacao_);
        nova->paramByName(QStringLiteral("PROCESSO")).setAsInteger(processo_);
        const QDateTime agora = QDateTime::currentDateTime();
        nova->paramByName(QStringLiteral("INICIO")).setAsDateTime(agora.addMSecs(-agora.time().msec()));
        nova->execSql();
        // Asked after the claim is taken: a desk that finished sending the
        // batch a moment ago gave its claim up in the transaction that
        // recorded the batch as sent, so the claim above waited for it and
        // this reading sees the batch sent.
        auto lote = consulta(base_,
                             QStringLiteral("SELECT DATA_ENVIO, SITUACAO, USUARIO_ENVIO FROM ZELTA_FIN.CUSTODIA_CHEQUE "
                                            "WHERE ID_CUSTODIA_CHEQUE = :LOTE"),
                             lote_);
        lote->open();
        if (lote->isEmpty())
            throw Error(TextosReservaEnvio::tr("Lote de custódia %1 não encontrado.").arg(lote_));
        if (!jaEnviado && loteEnviado(!lote->field(0).isNull(), lote->field(1).asString()))
            throw EnvioRecusado(textoEnviado(lote->field(0).asDateTime(), lote->field(2).asString()));

        base_.commit();
        return true;
    } catch (const DatabaseError& e) {
        base_.rollback();
        if (e.kind() == DatabaseError::Kind::Duplicate)
            return false;
        throw;
    } catch (...) {
        base_.rollback();
        throw;
    }
}

int ReservaEnvio::apagar()
{
    auto q = consulta(base_,
                      QStringLiteral("DELETE FROM ZELTA_FIN.CUSTODIA_CHEQUE_ENVIO WHERE ID_CUSTODIA_CHEQUE = :LOTE "
                                     "AND USUARIO = :USUARIO AND ESTACAO = :ESTACAO AND PROCESSO = :PROCESSO"),
                      lote_);
    q->paramByName(QStringLiteral("USUARIO")).setAsString(usuario_);
    q->paramByName(QStringLiteral("ESTACAO")).setAsString(estacao_);
    q->paramByName(QStringLiteral("PROCESSO")).setAsInteger(processo_);
    return q->execSql();
}

void ReservaEnvio::concluir()
{
    if (apagar() != 1)
        throw Error(TextosReservaEnvio::tr("A reserva do lote %1 passou para outra mesa durante o envio: a remessa não foi "
                                   "registrada. Confira o lote antes de enviá-lo de novo.")
                        .arg(lote_));
}

} // namespace zelta::host
