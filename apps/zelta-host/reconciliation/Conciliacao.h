#pragma once
// The reconciliation of the cheque custody: for the session's company, each
// batch with its cheques, its value, the cheques the bank confirmed in a
// return and those sent and not yet confirmed; the batches sent long ago
// that still have cheques pending are marked for attention. Each view is one
// statement, the same on both databases; the lists are read page by page.
//
// A batch counts as sent when it has a send date or its situation is "E"
// (as the remittance records it). A cheque is confirmed when an item of a
// return answers it, pending when its batch was sent and no return answers
// it yet. A sent batch with pending cheques calls for attention when it was
// sent more than N whole days ago (N: the setting DIAS_ALERTA_CUSTODIA of
// zelta.CONFIGURACAO_SERVIDOR, 5 when absent) or when its send date is not
// recorded. Days are counted on the database server's clock.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zelta {
class Dataset;
class DeferredFields;
}

namespace zelta::host {

// The setting that gives the days after which a sent batch with pending
// cheques calls for attention, and its value when absent or unreadable.
inline constexpr QLatin1StringView CHAVE_DIAS_ALERTA("DIAS_ALERTA_CUSTODIA");
inline constexpr int DIAS_ALERTA_PADRAO = 5;

// When a reconciliation is taken, and from how many days a batch calls for
// attention.
struct ReferenciaConciliacao {
    QDateTime agora; // the server's clock
    int diasAlerta = DIAS_ALERTA_PADRAO;

    // A batch sent before this moment (the start of the day diasAlerta days
    // before today) was sent more than diasAlerta days ago.
    QDateTime limite() const;
    // Whole calendar days from the sending to today (0 for a sending after
    // the server's clock); -1 when the date is unknown.
    int diasDesde(const QDateTime& envio) const;
};

// Reads the server's clock and the setting (one statement on the database
// of that name).
ReferenciaConciliacao lerReferencia(const QString& base);

// The last return imported into an account of the company.
struct UltimoRetorno {
    qint64 id = 0; // 0: none yet
    QDateTime importadoEm;
    QString arquivo; // the file's full path, as imported
    QString usuario;
    QString conta;
    qint64 cheques = 0;
};

// What the home window and the command line sum up.
struct ResumoConciliacao {
    ReferenciaConciliacao referencia;
    qint64 lotesAbertos = 0;
    qint64 lotesAguardando = 0; // sent, with cheques pending
    qint64 lotesAtencao = 0;    // of those, sent long ago
    qint64 chequesPendentes = 0;
    qint64 centavosPendentes = 0;
    UltimoRetorno ultimoRetorno;
};

// The summary of the company, in one statement (after the reference):
// parameters CODIGO_EMPRESA and LIMITE.
QStringList sqlResumoConciliacao();
ResumoConciliacao lerResumo(const QString& base, int empresa);
// The same at a reference read before.
ResumoConciliacao lerResumo(const QString& base, int empresa, const ReferenciaConciliacao& referencia);

// The batches of a company, newest first, one row each: ID_CUSTODIA_CHEQUE,
// CONTA (bank, branch and account), NOME_CONTA, SEQUENCIAL_CONTA_CORRENTE,
// ENVIADO (1 or 0), SITUACAO ("Aberto" or "Enviado"), DATA_ENVIO,
// USUARIO_ENVIO and the totals (TOTAIS_DO_LOTE): CHEQUES, VALOR_CENTAVOS,
// CONFIRMADOS, PENDENTES and PENDENTE_CENTAVOS (null for a batch not sent)
// and ATENCAO (1 or 0). Parameters CODIGO_EMPRESA and LIMITE, and those of
// filtro, one more condition on the batch CH ("   AND ..."). Without the
// sums the totals come as nulls, to be read later (totaisDepois).
enum class Totais { Somados, Depois };
QStringList sqlLotesConciliacao(const QString& filtro = {}, Totais totais = Totais::Somados);
inline const QStringList TOTAIS_DO_LOTE{QStringLiteral("CHEQUES"),    QStringLiteral("VALOR_CENTAVOS"),
                                        QStringLiteral("CONFIRMADOS"), QStringLiteral("PENDENTES"),
                                        QStringLiteral("PENDENTE_CENTAVOS"), QStringLiteral("ATENCAO")};
// Sets the statement and its parameters on a dataset (closed); lote 0: all
// the company's batches.
void prepararLotes(Dataset& lotes, const QString& base, int empresa, const ReferenciaConciliacao& referencia,
                   qint64 lote = 0, Totais totais = Totais::Somados);
// The totals of the batches a dataset prepared with Totais::Depois has read,
// summed once the rows are on the screen (DeferredFields): summing a batch of
// a hundred thousand cheques takes longer than showing the list. referencia
// is the one the rows were read at, kept by the caller.
DeferredFields* totaisDepois(Dataset& lotes, const ReferenciaConciliacao& referencia, QObject* parent);

// The cheques of one batch of a company, in the order of their items, with
// the columns of a cheque (ConsultasCheque.h: sqlColunasDoCheque), VALOR (the
// amount as money), SITUACAO_CHEQUE ("Confirmado", "Pendente" or "Não
// enviado"), RETORNO (the return that confirmed it), DATA_RETORNO (when that
// return was imported) and ARQUIVO_RETORNO. Parameters CODIGO_EMPRESA and
// ID_CUSTODIA_CHEQUE.
QStringList sqlChequesConciliacao();
void prepararCheques(Dataset& cheques, const QString& base, int empresa, qint64 lote);

// The texts of a batch's state on the screen, the command line and the
// listing.
inline const QString CHEQUE_CONFIRMADO = QStringLiteral("Confirmado");
inline const QString CHEQUE_PENDENTE = QStringLiteral("Pendente");
inline const QString CHEQUE_NAO_ENVIADO = QStringLiteral("Não enviado");

// A batch's SITUACAO ("Aberto", "Enviado") or a cheque's SITUACAO_CHEQUE, as
// the statements give them, in the session's language.
QString textoSituacao(const QString& situacao);

// "1 dia", "9 dias", empty for -1.
QString textoDias(int dias);
// "3 cheques", "1 cheque".
QString textoCheques(qint64 quantidade);
// The last return in a sentence: "Retorno 12 importado em 05/06/2024
// 10:31:00 (CUSTODIA.RET, 3 cheques)" or "Nenhum retorno importado.".
QString textoUltimoRetorno(const UltimoRetorno& retorno);

} // namespace zelta::host
