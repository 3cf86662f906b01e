/*
 * Shows a company's custody batches with the cheques of the chosen one, checks a batch and writes
 * its remittance file through the export call given to the constructor. abrirLotes loads the list
 * and abrirLote a single batch; the current row of mainTable_ is then the batch that the other
 * methods work on. Moving to another row reloads the cheques, while counts and sums arrive later
 * through totais_. gerarRemessa ties the file and the batch's sent record into one outcome: both
 * stay or both are undone.
 */
#include "RemessaCustodiaCheque.h"

#include "ConsultasCheque.h"
#include "GradeCustodia.h"
#include "PastaDoUsuario.h"
#include "ProblemasRemessa.h"
#include "ReservaEnvio.h"
#include "TelaCustodia.h"

#include "custody/files/RemessaPendente.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DeferredFields.h"
#include "platform/widgets/GridColumn.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

// Prepares the statements and the screen but opens no dataset: that is left to abrirLotes or
// abrirLote. totais_ takes *mainTable_ at construction, so mainTable_ has to be initialized before
// it.
TF_RemessaCustodiaCheque::TF_RemessaCustodiaCheque(Database& hostBase, const QString& usuario, int empresa,
                                                   ChamadaExport exportar, QWidget* parent)
    : Form(parent), hostBase_(hostBase), usuario_(usuario), empresa_(empresa), exportar_(std::move(exportar)),
      mainTable_(new Dataset(this)), updMainTable_(new UpdateSql(this)), cheques_(new Dataset(this)),
      chequesLote_(new Dataset(this)),
      totais_(new DeferredFields(
          *mainTable_, QStringLiteral("ID_CUSTODIA_CHEQUE"), {QStringLiteral("QTDE_CHEQUES"), QStringLiteral("TOTAL_CENTAVOS")},
          [this](Dataset& leitura, const QStringList& lotes) {
              // The condition built by inList becomes the "quais" of sqlTotaisDosLotes. Its
              // parameter name, LOTES, must be the one filled two lines below.
              leitura.setSql(sqlTotaisDosLotes(hostBase_.dialect().inList(
                  QStringLiteral("CH.ID_CUSTODIA_CHEQUE"), QStringLiteral("LOTES"), QStringLiteral("BIGINT"))));
              leitura.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
              leitura.paramByName(QStringLiteral("LOTES")).setAsString(SqlDialect::listParameter(lotes));
          },
          this))
{
    setObjectName(QStringLiteral("F_RemessaCustodiaCheque"));
    mainTable_->setObjectName(QStringLiteral("Q_MainTable"));
    mainTable_->setDatabaseName(hostBase.databaseName());
    mainTable_->setSql(sqlLotes(false));
    mainTable_->pageSize = 25; // a few batches at a time
    updMainTable_->setObjectName(QStringLiteral("Upd_MainTable"));
    // The only fields written back to a batch are the three that gerarRemessa sets.
    updMainTable_->modifySql = {
        QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE"),
        QStringLiteral("   SET DATA_ENVIO = :DATA_ENVIO, USUARIO_ENVIO = :USUARIO_ENVIO, SITUACAO = :SITUACAO"),
        QStringLiteral(" WHERE ID_CUSTODIA_CHEQUE = :OLD_ID_CUSTODIA_CHEQUE"),
    };
    // A posted change stays in memory until applyUpdates, which lets gerarRemessa write it inside
    // its own transaction and take it back with cancelUpdates if the run fails.
    mainTable_->setCachedUpdates(true);
    mainTable_->setUpdateObject(updMainTable_);

    cheques_->setObjectName(QStringLiteral("Q_RemessaChequesCustodia"));
    cheques_->setDatabaseName(hostBase.databaseName());
    cheques_->setSql(sqlChequesDoLote());
    // Read once, front to back: a batch of any size takes the memory of one row.
    cheques_->setUniDirectional(true);
    chequesLote_->setObjectName(QStringLiteral("Q_ChequesLote"));
    chequesLote_->setDatabaseName(hostBase.databaseName());
    // This second query serves the grid, which scrolls both ways, while cheques_ can only be read
    // forward. The left join keeps cheques without a registered issuer in the list.
    QStringList chequesParaVer{QStringLiteral("SELECT CI.ID_CUSTODIA_CHEQUE_ITEM,")};
    chequesParaVer << sqlColunasDoCheque()
                   << QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI")
                   << QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE")
                   << QStringLiteral("  LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE")
                   << QStringLiteral(" WHERE CI.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE")
                   << QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM");
    chequesLote_->setSql(chequesParaVer);

    setWindowTitle(tr("Remessa de Custódia de Cheques - Bradesco"));
    // Has to run before the next step, which needs DBGrid_Lotes.
    montarTela();
    totais_->readRowsInViewOf(DBGrid_Lotes);
    totais_->onError = [](const std::exception& e) { mostrarErro(e); };
    // The totals of the current batch may arrive after its cheques are shown, so the label is
    // refreshed on each reading.
    connect(totais_, &DeferredFields::fieldsRead, this, [this] { mostrarTotalDoLote(); });
}

TF_RemessaCustodiaCheque::~TF_RemessaCustodiaCheque() = default;

// The host:: prefix is needed: without it the name would find this method again and recurse
// without end.
QStringList TF_RemessaCustodiaCheque::sqlChequesDoLote() { return host::sqlChequesDoLote(); }

QStringList TF_RemessaCustodiaCheque::sqlLotes(bool umLote)
{
    // With what a person reads of each batch: its account, and how many
    // cheques it holds and their sum in whole cents, given as null here and
    // read once the batches show (sqlTotaisDosLotes): a batch of many
    // cheques takes longer to sum than the list to show. By the batch's key
    // alone (its account and branch are one row each, MAX gives their
    // value). One batch, as a command sends it, goes without the count and
    // the sum (the file counts and sums its cheques itself).
    QStringList sql{
        QStringLiteral("SELECT CH.ID_CUSTODIA_CHEQUE, CH.DATA_CRIACAO, CH.SITUACAO, CH.DATA_ENVIO, CH.USUARIO_ENVIO,"),
        QStringLiteral("       MAX(CC.NOME) CONTA, CH.OBSERVACAO, CH.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       MAX(CAST(AG.CODIGO_BANCO AS VARCHAR(10)) || ' - Ag. ' || CAST(AG.CODIGO_AGENCIA AS VARCHAR(10))"),
        QStringLiteral("           || ' - C/C ' || CC.NUMERO_CONTA || COALESCE('-' || CC.DIGITO, '')) CONTA_BANCARIA"),
    };
    // Placeholders under the names given to totais_. mostrarChequesDoLote also takes the absence
    // of QTDE_CHEQUES as the sign that a single batch was opened.
    if (!umLote)
        sql << QStringLiteral("     , CAST(NULL AS BIGINT) QTDE_CHEQUES, CAST(NULL AS BIGINT) TOTAL_CENTAVOS");
    sql << QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH")
        << QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CH.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
        << QStringLiteral(" WHERE CH.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The company condition stays in force here too, so a batch of another company yields no row.
    if (umLote)
        sql << QStringLiteral("   AND CH.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE");
    sql << QStringLiteral(" GROUP BY CH.ID_CUSTODIA_CHEQUE") << QStringLiteral(" ORDER BY CH.ID_CUSTODIA_CHEQUE DESC");
    return sql;
}

// A batch without cheques still gets its row: the left joins give it one line with a null item,
// which COUNT of the item's key takes as 0 where COUNT(1) would say 1, and COALESCE turns the null
// sum into 0.
QStringList TF_RemessaCustodiaCheque::sqlTotaisDosLotes(const QString& quais)
{
    // Summed in one pass over the cheques of the batches picked.
    return QStringList{
        QStringLiteral("SELECT CH.ID_CUSTODIA_CHEQUE,"),
        QStringLiteral("       COUNT(CI.ID_CUSTODIA_CHEQUE_ITEM) QTDE_CHEQUES,"),
        QStringLiteral("       CAST(COALESCE(SUM(") + sqlCentavos(QStringLiteral("CP.VALOR")) + QStringLiteral("), 0) AS BIGINT) TOTAL_CENTAVOS"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE = CH.ID_CUSTODIA_CHEQUE"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral(" WHERE CH.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND ") + quais,
        QStringLiteral(" GROUP BY CH.ID_CUSTODIA_CHEQUE"),
    };
}

// Asks the database whether the session may change data. Only a 1 from the routine forbids
// sending; a null counts as 0 and allows it.
bool TF_RemessaCustodiaCheque::podeEnviar()
{
    Dataset q;
    q.setDatabaseName(hostBase_.databaseName());
    q.setSql({QStringLiteral("SELECT COALESCE(") + hostBase_.dialect().routine(QStringLiteral("zelta.pkg_zelta.get_no_update"))
              + QStringLiteral(", 0) FROM dual")});
    q.open();
    return q.field(0).asInteger() != 1;
}

// Sets the statement again each time, because abrirLote may have left the one for a single batch
// in mainTable_.
void TF_RemessaCustodiaCheque::abrirLotes()
{
    B_Gerar->setEnabled(podeEnviar());
    mainTable_->close();
    mainTable_->setSql(sqlLotes(false));
    mainTable_->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
    mainTable_->open();
    mostrarChequesDoLote();
}

// Opens only the batch asked for. When the company has no such batch the dataset is empty,
// loteAtual gives 0 and the answer is false for a real key.
bool TF_RemessaCustodiaCheque::abrirLote(qint64 idLote)
{
    B_Gerar->setEnabled(podeEnviar());
    mainTable_->close();
    mainTable_->setSql(sqlLotes(true));
    mainTable_->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
    mainTable_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(idLote);
    mainTable_->open();
    mostrarChequesDoLote();
    return loteAtual() == idLote;
}

// Moves the list to the batch and leaves it there. It searches the rows already open and loads the
// list only if nothing is, so after abrirLote it can find just that one batch. When it fails, the
// dataset is left at its end.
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

// The key of the current batch, or 0 when nothing is open or the list is empty; the callers test
// for that 0 before using it.
qint64 TF_RemessaCustodiaCheque::loteAtual() const
{
    if (!mainTable_->active() || mainTable_->isEmpty())
        return 0;
    return mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();
}

// Judges the row as this screen loaded it, not the database as it is now. gerarRemessa passes this
// view to ReservaEnvio as the state the user saw.
bool TF_RemessaCustodiaCheque::loteEnviado() const
{
    if (loteAtual() == 0)
        return false;
    return host::loteEnviado(!mainTable_->fieldByName(QStringLiteral("DATA_ENVIO")).isNull(),
                             mainTable_->fieldByName(QStringLiteral("SITUACAO")).asString());
}

// Needs a current row; B_GerarClick calls it only after loteEnviado has answered true, which
// implies one.
QString TF_RemessaCustodiaCheque::envioAnterior() const
{
    return ReservaEnvio::textoEnviado(mainTable_->fieldByName(QStringLiteral("DATA_ENVIO")).asDateTime(),
                                      mainTable_->fieldByName(QStringLiteral("USUARIO_ENVIO")).asString());
}

QList<ProblemaRemessa> TF_RemessaCustodiaCheque::conferirLote()
{
    if (loteAtual() == 0)
        throw Error(tr("Nenhum lote de custódia foi escolhido."));
    return host::conferirLote(hostBase_.databaseName(), loteAtual());
}

namespace {

// Shows every row a reader of a forward-only dataset moves to, once and in
// the order of the key, while it lives: the row the dataset opened on, then
// each one the reader moves to.
class AcompanhaLeitura {
public:
    // Without a function to call, nothing is installed and the reading goes on as usual.
    AcompanhaLeitura(Dataset& dados, const QString& chave, std::function<void(Dataset&)> ver)
        : dados_(dados), ver_(std::move(ver))
    {
        if (!ver_)
            return;
        // Looked up once and used for every row, so the dataset must stay open as long as this
        // object lives.
        const Field& campo = dados.fieldByName(chave);
        // Takes the dataset's single afterScroll handler; the destructor clears it and does not
        // bring back an earlier one.
        dados_.afterScroll = [this, &campo](Dataset& d) {
            if (d.eof() || d.isEmpty())
                return;
            const qint64 valor = campo.asInteger();
            // After keys 10, 11 and 12, a return to the first row brings 10 again, which is not
            // above 12 and is skipped. This works only because the statement orders by the key.
            if (visto_ && valor <= ultimo_)
                return; // read again from the start: seen already
            visto_ = true;
            ultimo_ = valor;
            ver_(d);
        };
        // The dataset was opened before the handler was set, so the row it stands on is shown by
        // this direct call.
        dados_.afterScroll(dados_);
    }
    ~AcompanhaLeitura()
    {
        if (ver_)
            dados_.afterScroll = nullptr;
    }
    // The handler holds this object's address, so a copy would leave two owners clearing one
    // handler.
    AcompanhaLeitura(const AcompanhaLeitura&) = delete;
    AcompanhaLeitura& operator=(const AcompanhaLeitura&) = delete;

private:
    Dataset& dados_;
    std::function<void(Dataset&)> ver_;
    // Tells "nothing shown yet" apart from a last key of 0, so that the first row is shown
    // whatever its key.
    bool visto_ = false;
    qint64 ultimo_ = 0;
};

} // namespace

// Sends the current batch. The order is the point: the checks, the claim on the batch, the guard
// on the file, then one transaction that records the batch as sent, writes the file and commits. A
// failure before the commit ends in the catch block, which undoes the record and the file and
// passes the error on. Confirming the file comes only after the commit.
void TF_RemessaCustodiaCheque::gerarRemessa(const QString& caminho, const QDateTime& dataEnvio,
                                            const AcompanhaEnvio& acompanha)
{
    if (!mainTable_->active() || mainTable_->isEmpty())
        throw Error(tr("Nenhum lote de custódia foi escolhido."));
    if (!dataEnvio.isValid())
        throw Error(tr("A data de envio não é válida."));
    // Asked again here because the button reflects the moment the list was opened, and a caller
    // may come without the button.
    if (!podeEnviar())
        throw Error(tr("O usuário %1 não pode enviar lotes: seus direitos não permitem alterações.").arg(usuario_));
    // Kept so that B_GerarClick can name the file and remember its folder afterwards.
    outputPath_ = caminho;
    const qint64 lote = mainTable_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();

    // Only one desk sends a batch: the claim is taken before anything is
    // touched, against what this screen shows (a batch shown as not sent
    // and sent meanwhile by another desk is refused).
    ReservaEnvio reserva(hostBase_, lote, usuario_, loteEnviado());

    // The file and the batch's record as sent go together: either the new
    // file is in place and the batch is recorded, or the earlier file is back
    // and the batch unchanged. A run cut short before is settled here first.
    fin::RemessaPendente pendente(
        caminho, lote, dataEnvio, [this](qint64 l, const QDateTime& envio) { return loteEnviadoEm(l, envio); },
        [](const QString& aviso) { messageDlg(aviso, MsgType::Warning, mbOK); });

    // May still be open from an earlier run; it is closed so that the parameter and the reading
    // below start afresh inside the transaction.
    cheques_->close();
    hostBase_.startTransaction();
    try {
        // Read inside the transaction: what is written is what is recorded.
        cheques_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
        cheques_->open();
        // Declared inside the try block, so it lets go of the dataset before the catch block
        // closes it.
        AcompanhaLeitura leitura(*cheques_, QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"), acompanha.aCadaCheque);
        mainTable_->edit();
        mainTable_->fieldByName(QStringLiteral("DATA_ENVIO")).setAsDateTime(dataEnvio);
        mainTable_->fieldByName(QStringLiteral("USUARIO_ENVIO")).setAsString(usuario_);
        mainTable_->fieldByName(QStringLiteral("SITUACAO")).setAsString(QString::fromLatin1(SITUACAO_ENVIADO));
        mainTable_->post();
        // Sends the record to the database before the export, so an update that fails stops the
        // run before exportar_ is called.
        mainTable_->applyUpdates();
        reserva.concluir();
        // The export takes the address of a pointer to the interface, so a variable of exactly
        // that type is needed; the address of "this" cannot be taken.
        RemessaCustodiaScreen* tela = this;
        exportar_(&tela);
        // The last point at which the caller can stop the run: an exception thrown here still
        // undoes both the record and the file.
        if (acompanha.antesDeRegistrar)
            acompanha.antesDeRegistrar();
        hostBase_.commit();
    } catch (...) {
        // Held in its own try so that a failing rollback neither replaces the first error nor
        // skips the steps below, which put the file and the screen's row back.
        try {
            hostBase_.rollback();
        } catch (...) {
            // The first failure is the one to report.
        }
        pendente.desfazer();
        // Drops the values posted above, so the grid again shows the batch as it was before the
        // run.
        mainTable_->cancelUpdates();
        cheques_->close();
        throw;
    }
    // These steps stand outside the try block: once the commit is through, an error here must not
    // lead to a rollback or to the file being undone.
    reserva.encerrada();
    pendente.confirmar();
    mainTable_->commitUpdates();
    cheques_->close();
}

// Settles what an interrupted run left at this path, with the same test of the database that
// gerarRemessa uses.
void TF_RemessaCustodiaCheque::acertarSobras(const QString& caminho)
{
    fin::RemessaPendente::acertarSobras(
        caminho, [this](qint64 l, const QDateTime& envio) { return loteEnviadoEm(l, envio); },
        [](const QString& aviso) { messageDlg(aviso, MsgType::Warning, mbOK); });
}

// Tells whether the database holds this very sending of the batch. It runs its own query because
// the row on screen may be older than the record. An unknown batch gives false.
bool TF_RemessaCustodiaCheque::loteEnviadoEm(qint64 lote, const QDateTime& envio)
{
    Dataset q;
    q.setDatabaseName(hostBase_.databaseName());
    q.setSql({QStringLiteral("SELECT DATA_ENVIO, SITUACAO FROM ZELTA_FIN.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = :ID")});
    q.paramByName(QStringLiteral("ID")).setAsInteger(lote);
    q.open();
    // The date is compared exactly, so a batch sent again at another time does not match the
    // earlier run.
    return !q.isEmpty() && q.field(0).asDateTime() == envio
           && q.field(1).asString() == QLatin1String(SITUACAO_ENVIADO);
}

// Builds the controls from top to bottom: tools, batches, cheques, total and file line. The column
// fields must exist in sqlLotes and in the cheque statement of the constructor.
void TF_RemessaCustodiaCheque::montarTela()
{
    resize(1120, 660);
    QVBoxLayout* conteudo = faixaDeFerramentas(*this, *this);
    B_Gerar = botao(ToolBar1, QStringLiteral("B_Gerar"), tr("&Gerar Remessa"),
                    tr("Confere o lote e grava o arquivo de remessa"), QStringLiteral("document-send"), [this] { B_GerarClick(); }, 110);
    B_Conferir = botao(ToolBar1, QStringLiteral("B_Conferir"), tr("&Conferir"),
                       tr("Lista os cheques que o banco recusaria, sem gravar nada"), QStringLiteral("edit-find"), [this] { B_ConferirClick(); });
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Colunas = botao(ToolBar1, QStringLiteral("B_Colunas"), tr("C&olunas"),
                      tr("Escolhe as colunas dos cheques"), QStringLiteral("view-columns"), [this] { B_ColunasClick(); });
    ToolBar1->addDivider(QStringLiteral("ToolButton2"));
    B_Sair = botaoSair(*this, ToolBar1);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 6, 8, 8);
    conteudo->addLayout(corpo, 1);
    corpo->addWidget(new QLabel(tr("Lotes de custódia"), this));
    DBGrid_Lotes = novaGrade(*mainTable_, QStringLiteral("DBGrid_Lotes"), this);
    novaColuna(DBGrid_Lotes, QStringLiteral("ID_CUSTODIA_CHEQUE"), tr("Lote"), 60);
    novaColuna(DBGrid_Lotes, QStringLiteral("DATA_CRIACAO"), tr("Criado em"), 85)
        ->setDisplayKind(DisplayKind::Date);
    novaColuna(DBGrid_Lotes, QStringLiteral("SITUACAO"), tr("Situação"), 75,
               [](const QVariant& v) { return situacaoDoLote(v.toString()); });
    novaColuna(DBGrid_Lotes, QStringLiteral("DATA_ENVIO"), tr("Enviado em"), 135)
        ->setDisplayKind(DisplayKind::DateTime);
    novaColuna(DBGrid_Lotes, QStringLiteral("USUARIO_ENVIO"), tr("Por"), 100);
    novaColuna(DBGrid_Lotes, QStringLiteral("CONTA_BANCARIA"), tr("Conta"), 220);
    // A plain count has no money format to align it, so the alignment is set here.
    novaColuna(DBGrid_Lotes, QStringLiteral("QTDE_CHEQUES"), tr("Cheques"), 65)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colunaDeCentavos(DBGrid_Lotes, QStringLiteral("TOTAL_CENTAVOS"), tr("Total"), 115);
    novaColuna(DBGrid_Lotes, QStringLiteral("OBSERVACAO"), tr("Observação"), 200);
    novaColuna(DBGrid_Lotes, QStringLiteral("CONTA"), tr("Nome da conta"), 160, {}, false);
    corpo->addWidget(DBGrid_Lotes, 1);

    L_Cheques = new QLabel(tr("Cheques do lote"), this);
    L_Cheques->setObjectName(QStringLiteral("L_Cheques"));
    corpo->addWidget(L_Cheques);
    DBGrid_Cheques = novaGrade(*chequesLote_, QStringLiteral("DBGrid_Cheques"), this);
    // Hidden at first, but the column chooser offers it.
    novaColuna(DBGrid_Cheques, QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"), tr("Item"), 70, {}, false);
    colunasDoCheque(DBGrid_Cheques);
    // With stretch 2 against the 1 of the batches, the cheques get two thirds of the spare height.
    corpo->addWidget(DBGrid_Cheques, 2);
    L_TotalCheques = new QLabel(this);
    L_TotalCheques->setObjectName(QStringLiteral("L_TotalCheques"));
    L_TotalCheques->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = L_TotalCheques->font();
    negrito.setBold(true);
    L_TotalCheques->setFont(negrito);
    corpo->addWidget(L_TotalCheques);
    editArquivo_ = linhaDeArquivo(this, corpo, tr("Arquivo de remessa:"), [this] { B_ArquivoClick(); });

    // The grid moves the batch dataset; the cheques follow the batch.
    connect(mainTable_, &Dataset::currentChanged, this, [this] { mostrarErros([this] { mostrarChequesDoLote(); }); });
}

// The lists may have been opened while the screen was still hidden, when mostrarChequesDoLote
// stops early; showing the screen makes up for it.
void TF_RemessaCustodiaCheque::formShow() { mostrarChequesDoLote(); }

// Reloads the lower half of the screen for the current batch. It clears everything before it may
// return, so the cheques of the batch before do not stay under the new one.
void TF_RemessaCustodiaCheque::mostrarChequesDoLote()
{
    // Only a screen that is seen shows them (the command line never does).
    chequesLote_->close();
    L_Cheques->setText(tr("Cheques do lote"));
    L_TotalCheques->clear();
    if (!isVisible() || loteAtual() == 0)
        return;
    const qint64 lote = loteAtual();
    chequesLote_->paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
    chequesLote_->open();
    L_Cheques->setText(tr("Cheques do lote %1").arg(lote));
    if (!mainTable_->findField(QStringLiteral("QTDE_CHEQUES")))
        return; // one batch opened to be sent: its totals were not read
    mostrarTotalDoLote();
    // Proposes a name in the folder last used, with the batch padded to seven digits: batch 42
    // gives CUSTODIA_0000042.REM. A path typed earlier is replaced whenever this runs.
    if (editArquivo_)
        editArquivo_->setText(QDir(ultimaPasta(usuario_, QStringLiteral("remessa")))
                                  .filePath(QStringLiteral("CUSTODIA_%1.REM").arg(lote, 7, 10, QLatin1Char('0'))));
}

// Called both when the batch changes and when totals have been read, whichever is later fills the
// label. A null count means the sum has not arrived, which is different from a batch with 0
// cheques.
void TF_RemessaCustodiaCheque::mostrarTotalDoLote()
{
    const Field* quantidade = mainTable_->findField(QStringLiteral("QTDE_CHEQUES"));
    if (!quantidade || !isVisible() || loteAtual() == 0 || quantidade->isNull()) {
        L_TotalCheques->clear(); // not read, or still being summed
        return;
    }
    L_TotalCheques->setText(
        tr("%1 %2    Total: R$ %3")
            .arg(quantidade->asInteger())
            .arg(quantidade->asInteger() == 1 ? tr("cheque") : tr("cheques"))
            .arg(formatCents(mainTable_->fieldByName(QStringLiteral("TOTAL_CENTAVOS")).asInteger())));
}

// Walks the user through a sending: settle leftovers, confirm a repeated sending, show the
// problems, then write. Any refusal on the way returns before gerarRemessa is called.
void TF_RemessaCustodiaCheque::B_GerarClick()
{
    if (loteAtual() == 0)
        throw Error(tr("Nenhum lote de custódia foi escolhido."));
    // Done before the questions, so leftovers at the path are dealt with even if the user then
    // gives up.
    acertarSobras(editArquivo_->text().trimmed());
    // "No" is the default button, so a hasty Enter does not send a batch twice.
    if (loteEnviado()
        && messageDlg(envioAnterior() + tr(" Gerar novamente?"), MsgType::Confirmation,
                      mbYesNo | mbDefaultNo)
               != mrYes)
        return;
    const QList<ProblemaRemessa> problemas = conferirLote();
    if (!problemas.isEmpty()) {
        TF_ProblemasRemessa lista(problemas, loteAtual(), TF_ProblemasRemessa::Modo::AntesDeGerar, this);
        // Closing the list in any way other than "Gerar assim mesmo" counts as a no.
        if (lista.showModal() != mrYes)
            return;
    }
    // Cuts the time to whole seconds: 14:30:05.678 less its 678 ms is 14:30:05.000. loteEnviadoEm
    // compares by equality, so a fraction that the column did not keep would make the sending look
    // unrecorded.
    const QDateTime agora = QDateTime::currentDateTime();
    gerarRemessa(editArquivo_->text().trimmed(), agora.addMSecs(-agora.time().msec()));
    // Reached only when gerarRemessa did not throw, so a failed run does not change the remembered
    // folder here.
    lembraPasta(usuario_, QStringLiteral("remessa"), outputPath_);
    messageDlg(tr("Arquivo de remessa gravado em %1.").arg(outputPath_), MsgType::Information, mbOK);
}

// Runs the same check as before a sending, but in the mode without the button to go on. With no
// batch chosen, conferirLote throws before loteAtual is used in a message.
void TF_RemessaCustodiaCheque::B_ConferirClick()
{
    const QList<ProblemaRemessa> problemas = conferirLote();
    if (problemas.isEmpty()) {
        messageDlg(tr("Nenhum problema encontrado no lote %1.").arg(loteAtual()), MsgType::Information, mbOK);
        return;
    }
    TF_ProblemasRemessa lista(problemas, loteAtual(), TF_ProblemasRemessa::Modo::SoConferir, this);
    lista.showModal();
}

// Opens the chooser for the cheques' grid right under the button, at its lower left corner; the
// batches' grid has its own on a right click.
void TF_RemessaCustodiaCheque::B_ColunasClick()
{
    menuDeColunas(DBGrid_Cheques)->popup(B_Colunas->mapToGlobal(QPoint(0, B_Colunas->height())));
}

void TF_RemessaCustodiaCheque::B_ArquivoClick()
{
    const QString caminho = QFileDialog::getSaveFileName(this, tr("Arquivo de remessa"), editArquivo_->text(),
                                                         tr("Remessa (*.REM *.rem *.txt);;Todos (*)"));
    // Cancelling the dialog gives an empty path, which leaves the field and the remembered folder
    // alone.
    if (!caminho.isEmpty()) {
        editArquivo_->setText(caminho);
        lembraPasta(usuario_, QStringLiteral("remessa"), caminho);
    }
}

} // namespace zelta::host
