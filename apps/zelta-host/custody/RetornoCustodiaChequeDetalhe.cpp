/*
 * Runs the import of a cheque return file and shows the stored result. Processing calls
 * novoRetorno, which leaves an unsaved header row in mainTable_, then processarArquivo, which
 * writes header and items in one transaction around the importar_ callback, then mostrarRetorno,
 * which reads the saved return back. processarArquivo depends on the row novoRetorno left, and the
 * callback reaches the same mainTable_ and itens_ through the RetornoCustodiaScreen interface.
 * Checking a file goes through conferirRetorno instead and uses neither dataset. The methods throw
 * on failure, and the button wrappers turn the exception into a message.
 */
#include "RetornoCustodiaChequeDetalhe.h"

#include "ConsultasCheque.h"
#include "GradeCustodia.h"
#include "PastaDoUsuario.h"
#include "TelaConferenciaRetorno.h"

#include "custody/files/ArquivoRetornoBradesco.h"
#include "custody/files/ConsultasRetornoBradesco.h"
#include "platform/Errors.h"
#include "platform/widgets/DBGrid.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zelta::host {

// The datasets get the form as parent, so the destructor has nothing of its own to release.
// montarTela has to run last: it ties itensVistos_ to the grid and opens contas_, and both need
// their SQL and parameters set by then.
TF_RetornoCustodiaChequeDetalhe::TF_RetornoCustodiaChequeDetalhe(Database& hostBase, const QString& usuario,
                                                                 int empresa, ChamadaExport importar, QWidget* parent)
    : Form(parent), hostBase_(hostBase), usuario_(usuario), empresa_(empresa), importar_(std::move(importar)),
      mainTable_(new Dataset(this)), updMainTable_(new UpdateSql(this)), itens_(new Dataset(this)),
      updItens_(new UpdateSql(this)), contas_(new Dataset(this)), itensVistos_(new Dataset(this))
{
    setObjectName(QStringLiteral("F_RetornoCustodiaChequeDetalhe"));
    const QString base = hostBase.databaseName();

    mainTable_->setObjectName(QStringLiteral("MainTable"));
    mainTable_->setDatabaseName(base);
    // The agency, the account number and HASH_ARQUIVO are read here but written by neither
    // insertSql nor modifySql: the first two belong to joined tables, and the hash is stored by a
    // separate UPDATE in processarArquivo.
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
    // Only NOME_ARQUIVO is written by this statement, so a change to another header field made
    // after the insert does not reach the table this way.
    updMainTable_->modifySql = {
        QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO SET NOME_ARQUIVO = :NOME_ARQUIVO"),
        QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE_RETORNO = :OLD_ID_CUSTODIA_CHEQUE_RETORNO"),
    };
    // With cached updates a post() stays in memory until applyUpdates(), which lets
    // processarArquivo choose to write the header inside its own transaction.
    mainTable_->setCachedUpdates(true);
    mainTable_->setUpdateObject(updMainTable_);

    itens_->setObjectName(QStringLiteral("Q_RetornoCustodia"));
    itens_->setDatabaseName(base);
    // Only the columns the import sets: it appends a row for each cheque of
    // the file, and the screen shows the items through Q_ItensRetorno.
    itens_->setSql({
        QStringLiteral("SELECT RI.ID_CUSTODIA_RETORNO_ITEM, RI.ID_CUSTODIA_CHEQUE_RETORNO, RI.ID_CUSTODIA_CHEQUE_ITEM"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral(" WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO"),
        QStringLiteral(" ORDER BY RI.ID_CUSTODIA_RETORNO_ITEM"),
    });
    updItens_->setObjectName(QStringLiteral("Upd_RetornoCustodia"));
    updItens_->insertSql = {
        QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                       "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM)"),
        QStringLiteral("VALUES (:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)"),
    };
    // Items have an insert and a delete statement but no modify statement: to change a stored item
    // through this dataset, delete it and insert another.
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
    // Limiting the list to one company also makes the lookup in novoRetorno a check that the
    // account belongs to that company.
    contas_->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);

    // What the screen shows of a saved return: each item with its batch and
    // the cheque it answers.
    itensVistos_->setObjectName(QStringLiteral("Q_ItensRetorno"));
    itensVistos_->setDatabaseName(base);
    QStringList itensVistos{QStringLiteral("SELECT RI.ID_CUSTODIA_RETORNO_ITEM, RI.ID_CUSTODIA_CHEQUE_ITEM, CI.ID_CUSTODIA_CHEQUE,")};
    // The column fragment sits between a trailing comma and FROM, so it must bring at least one
    // column and end without a comma. The LEFT JOIN keeps cheques whose issuer has no CLIENTE row;
    // an inner join would drop them from the grid while mostrarRetorno still counted them.
    itensVistos << sqlColunasDoCheque()
                << QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI")
                << QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE_ITEM = RI.ID_CUSTODIA_CHEQUE_ITEM")
                << QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE")
                << QStringLiteral("  LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE")
                << QStringLiteral(" WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO")
                << QStringLiteral(" ORDER BY RI.ID_CUSTODIA_RETORNO_ITEM");
    itensVistos_->setSql(itensVistos);

    setWindowTitle(tr("Retorno de Custódia de Cheques - Bradesco"));
    montarTela();
}

TF_RetornoCustodiaChequeDetalhe::~TF_RetornoCustodiaChequeDetalhe() = default;

// The dialect supplies the SQL, which must accept SEQUENCE_NAME and return a column named
// SEQUENCIAL. The number is taken before the import's transaction starts, so a failed import can
// leave a gap in the ids.
qint64 TF_RetornoCustodiaChequeDetalhe::proximoSequencial(const QString& sequence)
{
    Dataset q;
    q.setDatabaseName(hostBase_.databaseName());
    q.setSql({hostBase_.dialect().nextValueQuery()});
    q.paramByName(QStringLiteral("SEQUENCE_NAME")).setAsString(sequence);
    q.open();
    return q.fieldByName(QStringLiteral("SEQUENCIAL")).asInteger();
}

// Prepares the header in memory only. A blank file name or an account outside the company throws
// before mainTable_ is touched.
void TF_RetornoCustodiaChequeDetalhe::novoRetorno(qint64 sequencialContaCorrente, const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty())
        throw Error(tr("Informe o arquivo de retorno."));
    // The accounts are read again instead of trusting what the combo loaded earlier, so an account
    // removed since then is refused.
    contas_->close();
    contas_->open();
    contas_->first();
    // eof() is tested before the field is read, so the loop never compares past the last row. On a
    // match the cursor stays on that account, and the agency and number are copied from it further
    // down.
    while (!contas_->eof()
           && contas_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger() != sequencialContaCorrente)
        contas_->next();
    if (contas_->eof())
        throw Error(tr("Conta corrente %1 não encontrada na empresa %2.").arg(sequencialContaCorrente).arg(empresa_));

    // The import time comes from the database server, so returns imported at desks with differing
    // clocks still carry comparable times.
    Dataset relogio;
    relogio.setDatabaseName(hostBase_.databaseName());
    relogio.setSql({QStringLiteral("SELECT ") + hostBase_.dialect().serverClock() + QStringLiteral(" AGORA FROM dual")});
    relogio.open();

    mainTable_->close();
    // Opening with id 0 serves to get the columns; the row worked on is the one append() adds.
    mainTable_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(0);
    mainTable_->open();
    mainTable_->append();
    const qint64 id = proximoSequencial(QStringLiteral("zelta_fin.sq_custodia_cheque_retorno"));
    mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
    mainTable_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsInteger(sequencialContaCorrente);
    // An absolute path still names the same file if the process changes its current folder before
    // processarArquivo opens it.
    mainTable_->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(arquivo).absoluteFilePath());
    mainTable_->fieldByName(QStringLiteral("DATA_IMPORTACAO")).setAsDateTime(relogio.field(0).asDateTime());
    mainTable_->fieldByName(QStringLiteral("USUARIO")).setAsString(usuario_);
    // A row read from the table gets these two from the joins, but an appended row has been
    // through no join, so they are copied from the account found above.
    mainTable_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).setValue(contas_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).value());
    mainTable_->fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(contas_->fieldByName(QStringLiteral("NUMERO_CONTA")).value());
    abrirItens(id);
}

// Closing first matters because the new parameter value is used by the query only when it is
// opened again.
void TF_RetornoCustodiaChequeDetalhe::abrirItens(const QVariant& idRetorno)
{
    itens_->close();
    itens_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setValue(idRetorno);
    itens_->open();
}

// Needs the row novoRetorno appended. It ends in one of three ways: the id of a committed return,
// a SilentAbort after a message was already shown, or the original exception after a rollback.
qint64 TF_RetornoCustodiaChequeDetalhe::processarArquivo()
{
    if (!mainTable_->active() || mainTable_->isEmpty())
        throw Error(tr("Nenhum retorno foi iniciado."));
    // Kept in a local because it is needed again after mainTable_ has been closed, to read the
    // saved row back.
    const qint64 id = mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).asInteger();
    // The file is opened and checked (a regular, readable file) before
    // anything is written: a FIFO or a folder never holds the database.
    try {
        // The object is built only for the checks its construction makes, and is destroyed at the
        // end of this try block.
        const fin::custodia_bradesco::ArquivoRetorno verificado(
            mainTable_->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    } catch (const fin::custodia_bradesco::RecusaRetorno& e) {
        // Refused as the import refuses a file.
        messageDlg(fin::custodia_bradesco::mensagemDeRecusa(e.text()), MsgType::Error, mbOK);
        // Leaves the method by exception. No transaction is open yet, so there is nothing to roll
        // back, and mostrarErro shows no second message for a silent abort.
        abortSilently();
    }
    hostBase_.startTransaction();
    try {
        // The items refer to the header: it is written first, in the same
        // transaction, and stays in edit state for the import.
        mainTable_->post();
        mainTable_->applyUpdates();
        mainTable_->edit();
        abrirItens(id);
        // The callback takes the address of an interface pointer. The conversion to
        // RetornoCustodiaScreen* has to happen in a variable of that type, since with several base
        // classes the interface part may lie at another address than the form itself.
        RetornoCustodiaScreen* tela = this;
        importar_(&tela);
        // Ends the edit state opened for the import. The hash left in the row still needs the
        // UPDATE below, because modifySql does not include it.
        mainTable_->post();
        // The fingerprint of the file the import read, kept with the return.
        Dataset impressao;
        impressao.setDatabaseName(hostBase_.databaseName());
        impressao.setSql({QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO SET HASH_ARQUIVO = :HASH_ARQUIVO"),
                          QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO")});
        impressao.paramByName(QStringLiteral("HASH_ARQUIVO")).setValue(mainTable_->fieldByName(QStringLiteral("HASH_ARQUIVO")).value());
        impressao.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
        impressao.execSql();
        // The commit is inside the try block, so a failure of the commit itself is also rolled
        // back and reported.
        hostBase_.commit();
    } catch (const DatabaseError& e) {
        // The rollback comes before recusarSeJaImportado, so that its lookup does not run inside
        // the failed transaction.
        desfazerImportacao();
        // Another desk stored the same file while this one read it: told as
        // a file imported before, as when the desks come one after another.
        if (e.kind() == DatabaseError::Kind::Duplicate)
            recusarSeJaImportado();
        // Reached for database errors other than duplicates, and also for a duplicate when no
        // earlier return with this hash is found. The caller then gets the original error.
        throw;
    } catch (...) {
        // Covers everything that is not a DatabaseError, including a silent abort and exceptions
        // not derived from std::exception, so that no failure leaves the transaction open.
        desfazerImportacao();
        throw;
    }
    // The cached changes are marked as done only after the database commit. Doing it earlier would
    // lose track of them if the commit failed.
    mainTable_->commitUpdates();
    itens_->commitUpdates();
    // Shows the saved return; the items stay as stored (the screen shows
    // what each one is through mostrarRetorno, not by reading them again).
    mainTable_->close();
    mainTable_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(id);
    mainTable_->open();
    return id;
}

// Cancels the items' pending changes but leaves mainTable_ alone: recusarSeJaImportado still reads
// the hash and the account from it, and the next novoRetorno closes it anyway.
void TF_RetornoCustodiaChequeDetalhe::desfazerImportacao()
{
    try {
        hostBase_.rollback();
    } catch (...) {
        // The first failure is the one to report.
    }
    itens_->cancelUpdates();
}

// Returning normally means there is nothing to tell, and the caller then rethrows the database
// error. When an earlier return is found, the method does not return: it shows the message and
// throws.
void TF_RetornoCustodiaChequeDetalhe::recusarSeJaImportado()
{
    const QByteArray impressao = mainTable_->fieldByName(QStringLiteral("HASH_ARQUIVO")).asString().toLatin1();
    const qint64 conta = mainTable_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger();
    // The import may have failed before it filled in the hash, and without a hash there is nothing
    // to look for.
    if (impressao.isEmpty())
        return;
    const auto anterior = fin::custodia_bradesco::ConsultasRetorno(hostBase_.databaseName(), conta).retornoDoArquivo(impressao);
    if (!anterior)
        return;
    messageDlg(fin::custodia_bradesco::recusaJaImportado(*anterior), MsgType::Error, mbOK);
    abortSilently();
}

void TF_RetornoCustodiaChequeDetalhe::montarTela()
{
    resize(1120, 620);
    // The form is passed twice, once as the window and once as the ToolStrip to fill. ToolBar1 can
    // be used only after this call.
    QVBoxLayout* conteudo = faixaDeFerramentas(*this, *this);
    B_Conferir = botao(ToolBar1, QStringLiteral("B_Conferir"), tr("&Conferir"),
                       tr("Confere o arquivo de retorno linha a linha, sem gravar nada"), QStringLiteral("edit-find"),
                       [this] { B_ConferirClick(); });
    B_Processar = botao(ToolBar1, QStringLiteral("B_Processar"), tr("&Processar Arquivo"),
                        tr("Importa o arquivo de retorno do banco"), QStringLiteral("document-import"), [this] { B_ProcessarClick(); }, 120);
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Colunas = botao(ToolBar1, QStringLiteral("B_Colunas"), tr("C&olunas"),
                      tr("Escolhe as colunas dos cheques"), QStringLiteral("view-columns"), [this] { B_ColunasClick(); });
    ToolBar1->addDivider(QStringLiteral("ToolButton2"));
    B_Sair = botaoSair(*this, ToolBar1);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 6, 8, 8);
    conteudo->addLayout(corpo, 1);
    auto* conta = new QHBoxLayout;
    conta->addWidget(new QLabel(tr("Conta corrente:"), this));
    comboConta_ = new QComboBox(this);
    comboConta_->setObjectName(QStringLiteral("CB_ContaCorrente"));
    conta->addWidget(comboConta_, 1);
    corpo->addLayout(conta);
    editArquivo_ = linhaDeArquivo(this, corpo, tr("Arquivo de retorno:"), [this] { B_ArquivoClick(); });

    L_Situacao = new QLabel(this);
    L_Situacao->setObjectName(QStringLiteral("L_Situacao"));
    L_Situacao->setWordWrap(true);
    L_Situacao->hide();
    corpo->addWidget(L_Situacao);

    // Until a return is shown, a hint instead of an empty grid.
    Pilha_Retorno = new QStackedWidget(this);
    Pilha_Retorno->setObjectName(QStringLiteral("Pilha_Retorno"));
    L_SemRetorno = new QLabel(tr("Escolha a conta corrente e o arquivo de retorno do banco. \"Conferir\" mostra "
                                             "o que a importação faria, sem gravar nada; \"Processar Arquivo\" importa. "
                                             "Os cheques do retorno aparecem aqui."),
                              Pilha_Retorno);
    L_SemRetorno->setObjectName(QStringLiteral("L_SemRetorno"));
    L_SemRetorno->setAlignment(Qt::AlignCenter);
    L_SemRetorno->setWordWrap(true);
    // The order of the pages matters: the hint is added first and gets index 0, the return gets
    // index 1. mostrarRetorno and B_ProcessarClick use that 1 directly.
    Pilha_Retorno->addWidget(L_SemRetorno);

    auto* retorno = new QWidget(Pilha_Retorno);
    auto* colunas = new QVBoxLayout(retorno);
    colunas->setContentsMargins(0, 0, 0, 0);
    L_Retorno = new QLabel(retorno);
    L_Retorno->setObjectName(QStringLiteral("L_Retorno"));
    L_Retorno->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colunas->addWidget(L_Retorno);
    DBGrid_Itens = novaGrade(*itensVistos_, QStringLiteral("DBGrid_Itens"), retorno);
    novaColuna(DBGrid_Itens, QStringLiteral("ID_CUSTODIA_CHEQUE"), tr("Lote"), 60);
    colunasDoCheque(DBGrid_Itens);
    novaColuna(DBGrid_Itens, QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"), tr("Item"), 70, {}, false);
    novaColuna(DBGrid_Itens, QStringLiteral("ID_CUSTODIA_RETORNO_ITEM"), tr("Item do retorno"), 90, {}, false);
    colunas->addWidget(DBGrid_Itens, 1);
    L_TotalItens = new QLabel(retorno);
    L_TotalItens->setObjectName(QStringLiteral("L_TotalItens"));
    L_TotalItens->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = L_TotalItens->font();
    negrito.setBold(true);
    L_TotalItens->setFont(negrito);
    colunas->addWidget(L_TotalItens);
    Pilha_Retorno->addWidget(retorno);
    corpo->addWidget(Pilha_Retorno, 1);

    // A failure to read the accounts is shown here and not thrown, so the screen still opens. If
    // the combo stays empty, its index is -1 and both Conferir and Processar refuse to run.
    mostrarErros([this] {
        contas_->open();
        // Each entry carries SEQUENCIAL_CONTA_CORRENTE as its data, which is what the click
        // handlers pass on; the visible text is only for the user.
        for (contas_->first(); !contas_->eof(); contas_->next())
            comboConta_->addItem(tr("%1 - Ag. %2 - C/C %3")
                                     .arg(contas_->fieldByName(QStringLiteral("NOME")).asString(),
                                          contas_->fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString(),
                                          contas_->fieldByName(QStringLiteral("NUMERO_CONTA")).asString()),
                                 contas_->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger());
    });
}

// Works from the stored rows alone, so it depends neither on mainTable_ nor on a preceding import.
qint64 TF_RetornoCustodiaChequeDetalhe::mostrarRetorno(qint64 idRetorno)
{
    Dataset retorno;
    retorno.setDatabaseName(hostBase_.databaseName());
    // Count and sum are subqueries, so a return without items still gives one row, with 0 and 0,
    // and differs from a return that does not exist. COALESCE is needed because SUM over no rows
    // is null. Adding whole cents avoids rounding: cheques of 150.00 and 49.90 add up as 15000 +
    // 4990 = 19990.
    retorno.setSql({
        QStringLiteral("SELECT R.NOME_ARQUIVO, R.DATA_IMPORTACAO, R.USUARIO,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral("         WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = R.ID_CUSTODIA_CHEQUE_RETORNO) QTDE_CHEQUES,"),
        QStringLiteral("       (SELECT CAST(COALESCE(SUM(") + sqlCentavos(QStringLiteral("CP.VALOR")) + QStringLiteral("), 0) AS BIGINT)"),
        QStringLiteral("          FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral("          JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE_ITEM = RI.ID_CUSTODIA_CHEQUE_ITEM"),
        QStringLiteral("          JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("         WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = R.ID_CUSTODIA_CHEQUE_RETORNO) TOTAL_CENTAVOS"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R"),
        QStringLiteral(" WHERE R.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO"),
    });
    retorno.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(idRetorno);
    retorno.open();
    // Thrown before any label or the grid changes, so whatever was in view stays as it was.
    if (retorno.isEmpty())
        throw Error(tr("Retorno %1 não encontrado.").arg(idRetorno));
    const QString usuario = retorno.fieldByName(QStringLiteral("USUARIO")).asString();
    // The three texts go into one arg() call, which replaces them together. Chained calls would
    // take a "%3" inside a file name for a placeholder.
    L_Retorno->setText(tr("Retorno %1 - arquivo %2 - importado em %3 por %4")
                           .arg(idRetorno)
                           .arg(QFileInfo(retorno.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString()).fileName(),
                                formatTimestamp(retorno.fieldByName(QStringLiteral("DATA_IMPORTACAO")).asDateTime()),
                                usuario));
    L_Retorno->setToolTip(retorno.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    const qint64 quantidade = retorno.fieldByName(QStringLiteral("QTDE_CHEQUES")).asInteger();
    // Only a quantity of exactly 1 takes the singular; 0 reads "0 cheques".
    L_TotalItens->setText(tr("%1 %2    Total: R$ %3")
                              .arg(quantidade)
                              .arg(quantidade == 1 ? tr("cheque") : tr("cheques"))
                              .arg(formatCents(retorno.fieldByName(QStringLiteral("TOTAL_CENTAVOS")).asInteger())));
    itensVistos_->close();
    itensVistos_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).setAsInteger(idRetorno);
    itensVistos_->open();
    // The page is switched last, so if a query fails on the first import the hint stays in view
    // instead of a half-filled return.
    Pilha_Retorno->setCurrentIndex(1);
    return quantidade;
}

// The checks throw and leave the display of the message to the wrapper that botao puts around the
// click.
void TF_RetornoCustodiaChequeDetalhe::B_ConferirClick()
{
    if (comboConta_->currentIndex() < 0)
        throw Error(tr("Escolha a conta corrente."));
    const QString arquivo = editArquivo_->text().trimmed();
    if (arquivo.isEmpty())
        throw Error(tr("Informe o arquivo de retorno."));
    const ConferenciaRetorno conferencia =
        conferirRetorno(hostBase_, empresa_, comboConta_->currentData().toLongLong(), arquivo);
    QString veredito = vereditoDoArquivo(conferencia);
    // Another sentence follows the verdict, so a full stop is added when it lacks one and not
    // doubled when it has one.
    if (!veredito.endsWith(QLatin1Char('.')))
        veredito += QLatin1Char('.');
    L_Situacao->setText(tr("Conferência de %1: %2 Nada foi gravado.").arg(QFileInfo(arquivo).fileName(), veredito));
    // The empty style matters too: it removes the red left by an earlier check or failed import.
    L_Situacao->setStyleSheet(conferencia.importaria() ? QString() : QStringLiteral("color: #a00000;"));
    L_Situacao->show();
    // The dialog lives on the stack: showModal holds this function until the dialog is closed, and
    // it is then destroyed and leaves its parent's child list.
    TF_ConferenciaRetorno lista(conferencia, this);
    lista.showModal();
}

// Runs the three steps in order and keeps L_Situacao in step with the outcome. Failures are noted
// there and then rethrown, so the click wrapper still decides whether to show a message.
void TF_RetornoCustodiaChequeDetalhe::B_ProcessarClick()
{
    if (comboConta_->currentIndex() < 0)
        throw Error(tr("Escolha a conta corrente."));
    const QString arquivo = editArquivo_->text();
    // A failure leaves the return in view and says what failed.
    auto falhou = [this, &arquivo](const QString& motivo) {
        QString texto = tr("A importação de %1 não foi feita: %2. Nada foi gravado.")
                            .arg(QFileInfo(arquivo.trimmed()).fileName(), motivo);
        // Page 1 is current only if an earlier mostrarRetorno got to its end.
        if (Pilha_Retorno->currentIndex() == 1)
            texto += tr(" Continua em vista o retorno importado antes.");
        L_Situacao->setText(texto);
        L_Situacao->setStyleSheet(QStringLiteral("color: #a00000;"));
        L_Situacao->show();
    };
    qint64 id = 0;
    // Only the steps up to the commit are covered. Once processarArquivo has returned, the return
    // is stored, and an error in mostrarRetorno must not be reported as "Nada foi gravado".
    try {
        novoRetorno(comboConta_->currentData().toLongLong(), arquivo);
        id = processarArquivo();
    } catch (const SilentAbort&) {
        // This handler has to stand before the one for std::exception, which would otherwise take
        // the silent abort as well and look for a reason in its text.
        falhou(tr("o arquivo foi recusado (o motivo está na mensagem mostrada)"));
        throw;
    } catch (const std::exception& e) {
        QString motivo = errorText(e).trimmed();
        // falhou puts its own full stop after the reason. "Informe o arquivo de retorno."
        // therefore loses its stop here, and a reason ending in "..." loses all three.
        while (motivo.endsWith(QLatin1Char('.')))
            motivo.chop(1);
        falhou(motivo);
        throw;
    }
    // Covers a path typed by hand, whose folder B_ArquivoClick has not remembered.
    lembraPasta(usuario_, QStringLiteral("retorno"), arquivo.trimmed());
    const qint64 quantidade = mostrarRetorno(id);
    const QString importado = tr("Retorno %1 importado: %2 cheque(s).").arg(id).arg(quantidade);
    L_Situacao->setText(importado);
    L_Situacao->setStyleSheet(QString());
    L_Situacao->show();
    messageDlg(importado, MsgType::Information, mbOK);
}

void TF_RetornoCustodiaChequeDetalhe::B_ColunasClick()
{
    // The point (0, height) of the button, turned into screen coordinates, makes the menu open
    // right below its left edge.
    menuDeColunas(DBGrid_Itens)->popup(B_Colunas->mapToGlobal(QPoint(0, B_Colunas->height())));
}

void TF_RetornoCustodiaChequeDetalhe::B_ArquivoClick()
{
    // A path already in the field takes precedence over the remembered folder, so the dialog
    // starts at the file in use.
    const QString inicio = editArquivo_->text().trimmed().isEmpty() ? ultimaPasta(usuario_, QStringLiteral("retorno"))
                                                                     : editArquivo_->text();
    const QString caminho = QFileDialog::getOpenFileName(this, tr("Arquivo de retorno"), inicio,
                                                         tr("Retorno (*.RET *.ret *.txt);;Todos (*)"));
    // An empty path means the dialog was cancelled; the field and the remembered folder then stay
    // unchanged.
    if (!caminho.isEmpty()) {
        editArquivo_->setText(caminho);
        lembraPasta(usuario_, QStringLiteral("retorno"), caminho);
    }
}

} // namespace zelta::host
