/*
 * Lists the custody batches of a company and writes the remittance file of the current one.
 * Generation always works on the record where the batch dataset stands, whether the grid or
 * localizarLote put it there. It marks the batch as sent, lets the export callback do its work and
 * commits, while a pending-file object keeps the file in step with the database. Two datasets
 * share the cheque query: one is read forward for the export, the other feeds the grid.
 */
#include "RemessaCustodiaCheque.h"

#include "TelaCustodia.h"

#include "custody/RemessaPendente.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

TF_RemessaCustodiaCheque::TF_RemessaCustodiaCheque(Database& hostBase, const QString& usuario, int empresa,
                                                   ChamadaExport exportar, QWidget* parent)
    : Form(parent), hostBase_(hostBase), usuario_(usuario), empresa_(empresa), exportar_(std::move(exportar)),
      mainTable_(new Dataset(this)), updMainTable_(new UpdateSql(this)), cheques_(new Dataset(this)),
      chequesLote_(new Dataset(this))
{
    setObjectName(QStringLiteral("F_RemessaCustodiaCheque"));
    mainTable_->setObjectName(QStringLiteral("Q_MainTable"));
    mainTable_->setDatabaseName(hostBase.databaseName());
    mainTable_->setSql({
        QStringLiteral("SELECT CH.ID_CUSTODIA_CHEQUE, CH.DATA_CRIACAO, CH.SITUACAO, CH.DATA_ENVIO, CH.USUARIO_ENVIO,"),
        QStringLiteral("       CC.NOME CONTA, CH.OBSERVACAO, CH.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH"),
        QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CH.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE CH.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" ORDER BY CH.ID_CUSTODIA_CHEQUE DESC"),
    });
    updMainTable_->setObjectName(QStringLiteral("Upd_MainTable"));
    // Only the three sending columns are written back. The OLD_ parameter carries the key as it
    // was read, so the row is found by its stored identity.
    updMainTable_->modifySql = {
        QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE"),
        QStringLiteral("   SET DATA_ENVIO = :DATA_ENVIO, USUARIO_ENVIO = :USUARIO_ENVIO, SITUACAO = :SITUACAO"),
        QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE = :OLD_ID_CUSTODIA_CHEQUE"),
    };
    // With cached updates, post() changes only the local record; the UPDATE runs at
    // applyUpdates(), inside the transaction that gerarRemessa opens.
    mainTable_->setCachedUpdates(true);
    mainTable_->setUpdateObject(updMainTable_);

    cheques_->setObjectName(QStringLiteral("Q_RemessaChequesCustodia"));
    cheques_->setDatabaseName(hostBase.databaseName());
    cheques_->setSql(sqlChequesDoLote());
    // Read once, front to back: a batch of any size takes the memory of one row.
    cheques_->setUniDirectional(true);
    // A separate dataset for the grid, which has to move back and forth over the rows and so
    // cannot use the unidirectional one.
    chequesLote_->setObjectName(QStringLiteral("Q_ChequesLote"));
    chequesLote_->setDatabaseName(hostBase.databaseName());
    chequesLote_->setSql(sqlChequesDoLote());

    setWindowTitle(QStringLiteral("Remessa de Custódia de Cheques - Bradesco"));
    montarTela();
}

TF_RemessaCustodiaCheque::~TF_RemessaCustodiaCheque() = default;

// Builds the query shared by both cheque datasets; it takes the batch ID as its one parameter. For
// a batch of three cheques SEQUENCIAL_LINHA runs 2, 3, 4, TOTAL_LINHAS is 5 and QTDE_REGISTROS is
// 3: one line is counted before the cheques and one after them. VALOR_CHEQUE of 150.75 comes out
// as the text 15075. The LEFT JOIN keeps cheques whose issuer has no client record, with CGC and
// TIPO_PESSOA null. The window order and the final ORDER BY must stay the same, or line numbers
// would no longer follow the rows.
QStringList TF_RemessaCustodiaCheque::sqlChequesDoLote()
{
    // Amounts in whole cents; line numbers and totals over the whole batch.
    // An amount stored as something that is not a number is delivered as it
    // stands, for the writer to refuse, never as zero.
    return {
        QStringLiteral("SELECT /*PRG# 8802*/"),
        QStringLiteral("       CC.CODIGO_EMPRESA_CUSTODIA,"),
        QStringLiteral("       CC.NUMERO_CONTA,"),
        QStringLiteral("       CC.DIGITO,"),
        QStringLiteral("       CC.CODIGO_FILIAL_CUSTODIA,"),
        QStringLiteral("       AG.CODIGO_AGENCIA,"),
        QStringLiteral("       CP.CODIGO_BARRA,"),
        QStringLiteral("       CASE WHEN CP.VALOR = CP.VALOR + 0 THEN CAST(CAST(ROUND(CP.VALOR * 100) AS BIGINT) AS VARCHAR(40))"),
        QStringLiteral("            ELSE CAST(CP.VALOR AS VARCHAR(40)) END VALOR_CHEQUE,"),
        QStringLiteral("       CP.DATA,"),
        QStringLiteral("       CP.VENCIMENTO,"),
        QStringLiteral("       CP.CODIGO_CLIENTE_EMITENTE,"),
        QStringLiteral("       EM.CGC,"),
        QStringLiteral("       EM.TIPO_PESSOA,"),
        QStringLiteral("       CH.ID_CUSTODIA_CHEQUE,"),
        QStringLiteral("       CI.ID_CUSTODIA_CHEQUE_ITEM,"),
        QStringLiteral("       ROW_NUMBER() OVER (ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM) + 1 SEQUENCIAL_LINHA,"),
        QStringLiteral("       COUNT(1) OVER () + 2 TOTAL_LINHAS,"),
        QStringLiteral("       COUNT(1) OVER () QTDE_REGISTROS,"),
        QStringLiteral("       SUM(CAST(ROUND(CP.VALOR * 100) AS BIGINT)) OVER () VALOR_TOTAL"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH"),
        QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CH.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE = CH.ID_CUSTODIA_CHEQUE"),
        QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE"),
        QStringLiteral(" WHERE CH.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE"),
        QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM"),
    };
}

// Reads the company's batches afresh, newest ID first, so the cursor starts on the latest batch.
void TF_RemessaCustodiaCheque::abrirLotes()
{
    mainTable_->close();
    mainTable_->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
    mainTable_->open();
    mostrarChequesDoLote();
}

// Walks the list until the ID matches and leaves the cursor there, which is how a caller chooses
// the batch for gerarRemessa. A batch of another company is not in the list and gives false. A
// list that is already open is searched as it stands, without reading it again.
bool TF_RemessaCustodiaCheque::localizarLote(qint64 idLote)
{
    if (!mainTable_->active())
        abrirLotes();
    for (mainTable_->first(); !mainTable_->eof(); mainTable_->next())
        if (mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger() == idLote) {
            mostrarChequesDoLote();
            return true;
        }
    return false;
}

// Works in a fixed order: check the choice and date, settle the pending file, open the cheques,
// then update, export and commit in one transaction. When a step inside the transaction throws,
// the database, the file and the local record are all put back and the same exception goes on to
// the caller.
void TF_RemessaCustodiaCheque::gerarRemessa(const QString& caminho, const QDateTime& dataEnvio)
{
    if (!mainTable_->active() || mainTable_->isEmpty())
        throw Error(QStringLiteral("Nenhum lote de custódia foi escolhido."));
    if (!dataEnvio.isValid())
        throw Error(QStringLiteral("A data de envio não é válida."));
    outputPath_ = caminho;
    const qint64 lote = mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();

    // The file and the batch's record as sent go together: either the new
    // file is in place and the batch is recorded, or the earlier file is back
    // and the batch unchanged. A run cut short before is settled here first.
    fin::RemessaPendente pendente(
        caminho, lote, dataEnvio, [this](qint64 l, const QDateTime& envio) { return loteEnviadoEm(l, envio); },
        [](const QString& aviso) { messageDlg(aviso, MsgType::Warning, mbOK); });

    // The query is reopened for each run because a unidirectional dataset cannot be rewound.
    cheques_->close();
    cheques_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
    cheques_->open();
    hostBase_.startTransaction();
    try {
        mainTable_->edit();
        mainTable_->fieldByName(QStringLiteral("DATA_ENVIO")).setAsDateTime(dataEnvio);
        mainTable_->fieldByName(QStringLiteral("USUARIO_ENVIO")).setAsString(usuario_);
        mainTable_->fieldByName(QStringLiteral("SITUACAO")).setAsString(QString::fromLatin1(SITUACAO_ENVIADO));
        mainTable_->post();
        // The batch row is updated before the export, within the transaction, so a failed export
        // also takes back the sent mark.
        mainTable_->applyUpdates();
        // The callback takes a void pointer, which loses the type. Converting to the interface
        // pointer first and passing the address of that variable lets the receiver read back a
        // RemessaCustodiaScreen pointer; passing this directly would hand over a different address
        // level.
        RemessaCustodiaScreen* tela = this;
        exportar_(&tela);
        hostBase_.commit();
    } catch (...) {
        try {
            hostBase_.rollback();
        } catch (...) {
            // The first failure is the one to report.
        }
        // Comes after the rollback, so the earlier file returns once the batch is unchanged again.
        pendente.desfazer();
        mainTable_->cancelUpdates();
        cheques_->close();
        throw;
    }
    // Only after the commit is the new file final; confirming sooner would leave it in place if
    // the commit failed.
    pendente.confirmar();
    // The cached changes are now in the database, so the dataset stops treating them as pending.
    mainTable_->commitUpdates();
    cheques_->close();
}

// Asks the database itself, through its own dataset, since mainTable_ may hold cached edits that
// were never committed. The date must match exactly and the status must be the sent one; a batch
// that does not exist gives false.
bool TF_RemessaCustodiaCheque::loteEnviadoEm(qint64 lote, const QDateTime& envio)
{
    Dataset q;
    q.setDatabaseName(hostBase_.databaseName());
    q.setSql({QStringLiteral("SELECT DATA_ENVIO, SITUACAO FROM ZELTA_FIN.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = :ID")});
    q.paramByName(QStringLiteral("ID")).setAsInteger(lote);
    q.open();
    return !q.isEmpty() && q.field(0).asDateTime() == envio
           && q.field(1).asString() == QLatin1String(SITUACAO_ENVIADO);
}

void TF_RemessaCustodiaCheque::montarTela()
{
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);

    QPushButton* gerar = barraDeBotoes(*this, layout, QStringLiteral("&Gerar Remessa"), QStringLiteral("B_Gerar"));
    layout->addWidget(new QLabel(QStringLiteral("Lotes de custódia"), this));
    // The stretch factors 1 and 2 give the cheque grid twice the spare height of the batch grid.
    layout->addWidget(novaGrade(*mainTable_, QStringLiteral("DBGrid_Lotes"), this), 1);
    layout->addWidget(new QLabel(QStringLiteral("Cheques do lote"), this));
    layout->addWidget(novaGrade(*chequesLote_, QStringLiteral("DBGrid_Cheques"), this), 2);
    editArquivo_ = linhaDeArquivo(this, layout, QStringLiteral("Arquivo de remessa:"), [this] { B_ArquivoClick(); });

    // Click handlers may throw, and an exception must not leave a Qt slot, so mostrarErros
    // encloses them.
    connect(gerar, &QPushButton::clicked, this, [this] { mostrarErros([this] { B_GerarClick(); }); });
    // The grid moves the batch dataset; the cheques follow the batch.
    connect(mainTable_, &Dataset::currentChanged, this, [this] { mostrarErros([this] { mostrarChequesDoLote(); }); });
}

void TF_RemessaCustodiaCheque::formShow() { mostrarChequesDoLote(); }

void TF_RemessaCustodiaCheque::mostrarChequesDoLote()
{
    // Only a screen that is seen shows them (the command line never does).
    chequesLote_->close();
    if (!isVisible() || !mainTable_->active() || mainTable_->isEmpty())
        return;
    const qint64 lote = mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();
    chequesLote_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
    chequesLote_->open();
    if (editArquivo_)
        editArquivo_->setText(
            QDir::home().filePath(QStringLiteral("CUSTODIA_%1.REM").arg(lote, 7, 10, QLatin1Char('0'))));
}

void TF_RemessaCustodiaCheque::B_GerarClick()
{
    const QDateTime agora = QDateTime::currentDateTime();
    // Drops the milliseconds: 10:20:30.456 becomes 10:20:30.000. loteEnviadoEm compares this
    // moment for equality with the stored one, so a fraction lost in storage would make a sent
    // batch look unsent.
    gerarRemessa(editArquivo_->text().trimmed(), agora.addMSecs(-agora.time().msec()));
    messageDlg(QStringLiteral("Arquivo de remessa gravado em %1.").arg(outputPath_), MsgType::Information, mbOK);
}

void TF_RemessaCustodiaCheque::B_ArquivoClick()
{
    const QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Arquivo de remessa"), editArquivo_->text(),
                                                         QStringLiteral("Remessa (*.REM *.rem *.txt);;Todos (*)"));
    // A cancelled dialog returns an empty string, and the path already typed is kept.
    if (!caminho.isEmpty())
        editArquivo_->setText(caminho);
}

} // namespace zelta::host
