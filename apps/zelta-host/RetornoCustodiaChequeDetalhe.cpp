/*
 * Creates the return record of a current account for a bank file, runs the import callback over it
 * and shows the resulting items. The work has two steps that must come in order: novoRetorno
 * prepares an unsaved header, and processarArquivo saves it, imports and commits in one
 * transaction. Header and items are datasets with cached updates, so their edits reach the
 * database only when applied. The window's button and a caller without a visible screen can use
 * the same two steps.
 */
#include "RetornoCustodiaChequeDetalhe.h"

#include "custody/ArquivoRetornoBradesco.h"
#include "platform/Errors.h"
#include "platform/widgets/DBGrid.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

TF_RetornoCustodiaChequeDetalhe::TF_RetornoCustodiaChequeDetalhe(Database& hostBase, const QString& usuario,
                                                                 int empresa, ChamadaExport importar, QWidget* parent)
    : Form(parent), hostBase_(hostBase), usuario_(usuario), empresa_(empresa), importar_(std::move(importar)),
      mainTable_(new Dataset(this)), updMainTable_(new UpdateSql(this)), itens_(new Dataset(this)),
      updItens_(new UpdateSql(this)), contas_(new Dataset(this))
{
    setObjectName(QStringLiteral("F_RetornoCustodiaChequeDetalhe"));
    const QString base = hostBase.databaseName();

    mainTable_->setObjectName(QStringLiteral("MainTable"));
    mainTable_->setDatabaseName(base);
    // AG and CC columns come from the joins and are for reading only; the insert below leaves them
    // out.
    mainTable_->setSql({
        QStringLiteral("SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.SEQUENCIAL_CONTA_CORRENTE, R.NOME_ARQUIVO,"),
        QStringLiteral("       R.DATA_IMPORTACAO, R.USUARIO, AG.CODIGO_AGENCIA, CC.NUMERO_CONTA, R.HASH_ARQUIVO"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R"),
        QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = R.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE R.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO"),
    });
    updMainTable_->setObjectName(QStringLiteral("Upd_MainTable"));
    updMainTable_->insertSql = {
        QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                       "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, DATA_IMPORTACAO, USUARIO)"),
        QStringLiteral("VALUES (:ID_CUSTODIA_CHEQUE_RETORNO, :SEQUENCIAL_CONTA_CORRENTE, :NOME_ARQUIVO, "
                       ":DATA_IMPORTACAO, :USUARIO)"),
    };
    // Of a saved header only the file name can be changed this way. HASH_ARQUIVO is in neither
    // statement, which is why processarArquivo writes it with an UPDATE of its own.
    updMainTable_->modifySql = {
        QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO SET NOME_ARQUIVO = :NOME_ARQUIVO"),
        QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE_RETORNO = :OLD_ID_CUSTODIA_CHEQUE_RETORNO"),
    };
    mainTable_->setCachedUpdates(true);
    mainTable_->setUpdateObject(updMainTable_);

    itens_->setObjectName(QStringLiteral("Q_RetornoCustodia"));
    itens_->setDatabaseName(base);
    // The LEFT JOINs keep items that match no custody item or cheque; their number, value and due
    // date are then null.
    itens_->setSql({
        QStringLiteral("SELECT RI.ID_CUSTODIA_RETORNO_ITEM, RI.ID_CUSTODIA_CHEQUE_RETORNO, RI.ID_CUSTODIA_CHEQUE_ITEM,"),
        QStringLiteral("       CP.NUMERO_CHEQUE, CP.VALOR, CP.VENCIMENTO"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE_ITEM = RI.ID_CUSTODIA_CHEQUE_ITEM"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral(" WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO"),
        QStringLiteral(" ORDER BY RI.ID_CUSTODIA_RETORNO_ITEM"),
    });
    updItens_->setObjectName(QStringLiteral("Upd_RetornoCustodia"));
    updItens_->insertSql = {
        QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                       "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM)"),
        QStringLiteral("VALUES (:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)"),
    };
    // Items can be inserted and deleted but have no update statement, so a stored item is not
    // modified through this dataset.
    updItens_->deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM"),
        QStringLiteral(" WHERE ID_CUSTODIA_RETORNO_ITEM = :OLD_ID_CUSTODIA_RETORNO_ITEM"),
    };
    itens_->setCachedUpdates(true);
    itens_->setUpdateObject(updItens_);

    contas_->setObjectName(QStringLiteral("Q_ContaCorrente"));
    contas_->setDatabaseName(base);
    contas_->setSql({
        QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, AG.CODIGO_AGENCIA, CC.NUMERO_CONTA, CC.NOME"),
        QStringLiteral("  FROM ZELTA_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"),
    });
    // Set before montarTela, which opens this dataset to fill the account list.
    contas_->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);

    setWindowTitle(QStringLiteral("Retorno de Custódia de Cheques - Bradesco"));
    montarTela();
}

TF_RetornoCustodiaChequeDetalhe::~TF_RetornoCustodiaChequeDetalhe() = default;

// Draws the next number of the named sequence using the query of the current SQL dialect. Each
// call asks for a new value, so the result must be kept and not requested again for the same
// record.
qint64 TF_RetornoCustodiaChequeDetalhe::proximoSequencial(const QString& sequence)
{
    Dataset q;
    q.setDatabaseName(hostBase_.databaseName());
    q.setSql({hostBase_.dialect().nextValueQuery()});
    q.paramByName(QStringLiteral("SEQUENCE_NAME")).setAsString(sequence);
    q.open();
    return q.fieldByName(QStringLiteral("SEQUENCIAL")).asInteger();
}

// Prepares the header in memory only: nothing is inserted until processarArquivo. The file name
// must not be blank and the account must belong to the company, or an Error is thrown before the
// current return is closed. The file itself is not opened here.
void TF_RetornoCustodiaChequeDetalhe::novoRetorno(qint64 sequencialContaCorrente, const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty())
        throw Error(QStringLiteral("Informe o arquivo de retorno."));
    // Reopened so that the check sees the accounts as they are now, not as they were when the
    // screen was built.
    contas_->close();
    contas_->open();
    contas_->first();
    while (!contas_->eof()
           && contas_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger() != sequencialContaCorrente)
        contas_->next();
    // Reaching the end means no account matched. Otherwise the cursor stays on the match, and its
    // branch and number are copied below.
    if (contas_->eof())
        throw Error(QStringLiteral("Conta corrente %1 não encontrada na empresa %2.").arg(sequencialContaCorrente).arg(empresa_));

    // The import date is taken from the database server, so it does not depend on the clock of
    // this machine.
    Dataset relogio;
    relogio.setDatabaseName(hostBase_.databaseName());
    relogio.setSql({QStringLiteral("SELECT ") + hostBase_.dialect().serverClock() + QStringLiteral(" AGORA FROM dual")});
    relogio.open();

    mainTable_->close();
    // Asking for ID 0 opens the table with its columns but, as long as no return has that number,
    // without rows; the new record is then appended.
    mainTable_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(0);
    mainTable_->open();
    mainTable_->append();
    const qint64 id = proximoSequencial(QStringLiteral("zelta_fin.sq_custodia_cheque_retorno"));
    mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
    mainTable_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsInteger(sequencialContaCorrente);
    // Stored as an absolute path, so the later opening does not depend on the working directory:
    // retorno.ret in /dados is kept as /dados/retorno.ret.
    mainTable_->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(arquivo).absoluteFilePath());
    mainTable_->fieldByName(QStringLiteral("DATA_IMPORTACAO")).setAsDateTime(relogio.field(0).asDateTime());
    mainTable_->fieldByName(QStringLiteral("USUARIO")).setAsString(usuario_);
    // The joins cannot supply these two columns for a row that is not saved yet, so they are
    // copied from the account.
    mainTable_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).setValue(contas_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).value());
    mainTable_->fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(contas_->fieldByName(QStringLiteral("NUMERO_CONTA")).value());
    // Opens the item list under the new ID, so that items of an earlier return are no longer
    // shown.
    abrirItens(id);
}

// Closes before setting the parameter, since a new value takes effect only when the query is
// opened again.
void TF_RetornoCustodiaChequeDetalhe::abrirItens(const QVariant& idRetorno)
{
    itens_->close();
    itens_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setValue(idRetorno);
    itens_->open();
}

// Saves the header prepared by novoRetorno, imports the file and returns the new ID. Header, items
// and fingerprint are committed together or not at all; on failure the first exception is passed
// on after the rollback.
qint64 TF_RetornoCustodiaChequeDetalhe::processarArquivo()
{
    if (!mainTable_->active() || mainTable_->isEmpty())
        throw Error(QStringLiteral("Nenhum retorno foi iniciado."));
    // Kept in a variable because the header is closed and reopened below and its ID is still
    // needed then.
    const qint64 id = mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).asInteger();
    // The file is opened and checked (a regular, readable file) before
    // anything is written: a FIFO or a folder never holds the database.
    {
        const fin::custodia_bradesco::ArquivoRetorno verificado(
            mainTable_->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    }
    hostBase_.startTransaction();
    try {
        // The items refer to the header: it is written first, in the same
        // transaction, and stays in edit state for the import.
        mainTable_->post();
        mainTable_->applyUpdates();
        mainTable_->edit();
        abrirItens(id);
        // The callback receives the address of an interface pointer as a void pointer. The
        // conversion to RetornoCustodiaScreen has to happen here, while the type is known.
        RetornoCustodiaScreen* tela = this;
        importar_(&tela);
        mainTable_->post();
        // The fingerprint of the file the import read, kept with the return.
        Dataset impressao;
        impressao.setDatabaseName(hostBase_.databaseName());
        impressao.setSql({QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO SET HASH_ARQUIVO = :HASH_ARQUIVO"),
                          QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO")});
        // Copied as a variant, so a null fingerprint stays null and does not become an empty text.
        impressao.paramByName(QStringLiteral("HASH_ARQUIVO")).setValue(mainTable_->fieldByName(QStringLiteral("HASH_ARQUIVO")).value());
        impressao.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
        impressao.execSql();
        hostBase_.commit();
    } catch (...) {
        try {
            hostBase_.rollback();
        } catch (...) {
            // The first failure is the one to report.
        }
        // Items cached during the failed import are discarded, so they cannot be applied with a
        // later one.
        itens_->cancelUpdates();
        throw;
    }
    // The database has accepted the rows, so both datasets drop their pending marks before being
    // closed and reopened.
    mainTable_->commitUpdates();
    itens_->commitUpdates();
    // Shows the saved return with what each item is.
    mainTable_->close();
    mainTable_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
    mainTable_->open();
    // Rows added during the import lack the joined cheque columns; reading them again fills
    // number, value and due date.
    abrirItens(id);
    return id;
}

void TF_RetornoCustodiaChequeDetalhe::montarTela()
{
    resize(800, 520);
    auto* layout = new QVBoxLayout(this);

    QPushButton* processar =
        barraDeBotoes(*this, layout, QStringLiteral("&Processar Arquivo"), QStringLiteral("B_Processar"));

    auto* conta = new QHBoxLayout;
    conta->addWidget(new QLabel(QStringLiteral("Conta corrente:"), this));
    comboConta_ = new QComboBox(this);
    comboConta_->setObjectName(QStringLiteral("CB_ContaCorrente"));
    conta->addWidget(comboConta_, 1);
    layout->addLayout(conta);
    editArquivo_ = linhaDeArquivo(this, layout, QStringLiteral("Arquivo de retorno:"), [this] { B_ArquivoClick(); });

    layout->addWidget(new QLabel(QStringLiteral("Itens importados"), this));
    layout->addWidget(novaGrade(*itens_, QStringLiteral("DBGrid_Itens"), this), 1);

    // This runs while the screen is being constructed. A failure to read the accounts is reported
    // by mostrarErros and leaves the list without them, but the screen is still built.
    mostrarErros([this] {
        contas_->open();
        // Each entry shows name, branch and account number and carries SEQUENCIAL_CONTA_CORRENTE
        // as its data, which B_ProcessarClick passes on.
        for (contas_->first(); !contas_->eof(); contas_->next())
            comboConta_->addItem(QStringLiteral("%1 - Ag. %2 - C/C %3")
                                     .arg(contas_->fieldByName(QStringLiteral("NOME")).asString(),
                                          contas_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString(),
                                          contas_->fieldByName(QStringLiteral("NUMERO_CONTA")).asString()),
                                 contas_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger());
    });

    connect(processar, &QPushButton::clicked, this, [this] { mostrarErros([this] { B_ProcessarClick(); }); });
}

void TF_RetornoCustodiaChequeDetalhe::B_ProcessarClick()
{
    // The index is -1 when nothing is selected, as happens when the company has no accounts.
    if (comboConta_->currentIndex() < 0)
        throw Error(QStringLiteral("Escolha a conta corrente."));
    novoRetorno(comboConta_->currentData().toLongLong(), editArquivo_->text());
    // Relies on the header that novoRetorno has just prepared; if that call throws, the import is
    // not started.
    const qint64 id = processarArquivo();
    // The count is that of the item list as reread after the commit, so it reflects what was
    // stored.
    messageDlg(QStringLiteral("Retorno %1 importado: %2 cheque(s).").arg(id).arg(itens_->recordCount()),
               MsgType::Information, mbOK);
}

void TF_RetornoCustodiaChequeDetalhe::B_ArquivoClick()
{
    const QString caminho = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo de retorno"), editArquivo_->text(),
                                                         QStringLiteral("Retorno (*.RET *.ret *.txt);;Todos (*)"));
    // Cancelling gives an empty path, which must not erase the one in the field.
    if (!caminho.isEmpty())
        editArquivo_->setText(caminho);
}

} // namespace zelta::host
