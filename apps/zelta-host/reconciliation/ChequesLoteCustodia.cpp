/*
 * Shows one custody batch on a screen and prints its cheques. The constructor builds the widgets,
 * hooks up the deferred totals and then reads the batch; the grid's first paint sets off the
 * summing of the totals, whose arrival refreshes both labels and the grid. The batch's row, its
 * totals and the red rows share one reference of clock and alert days, read once per screen.
 * Printing forces the totals to be read, then builds the listing from the grid and from the texts
 * of the labels.
 */
#include "ChequesLoteCustodia.h"

#include "GradeConciliacao.h"
#include "zelta-host/custody/GradeCustodia.h"
#include "zelta-host/custody/TelaCustodia.h"

#include "framework/listing/U_Listagem.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"
#include "platform/widgets/DeferredFields.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/SpeedButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace zelta::host {

// The deferred totals are built from cabecalho_ and keep a reference to referencia_, so both must
// stay declared before totais_ in the class: members are initialised in the order of their
// declaration.
TF_ChequesLoteCustodia::TF_ChequesLoteCustodia(const QString& base, int empresa, qint64 lote, QWidget* parent)
    : Form(parent), base_(base), empresa_(empresa), lote_(lote), cabecalho_(new Dataset(this)),
      totais_(totaisDepois(*cabecalho_, referencia_, this)), cheques_(new Dataset(this))
{
    setObjectName(QStringLiteral("F_ChequesLoteCustodia"));
    cabecalho_->setObjectName(QStringLiteral("Q_Lote"));
    cheques_->setObjectName(QStringLiteral("Q_ChequesLote"));
    setWindowTitle(tr("Cheques do lote %1").arg(lote));
    // The grid has to exist before the totals can wait for its paint, and the handlers are set
    // before lerLote opens the datasets, so that no result or error arrives unheard.
    montarTela();
    totais_->readAfterPaintOf(DBGrid_Cheques->viewport());
    totais_->onError = [](const std::exception& e) { mostrarErro(e); };
    connect(totais_, &DeferredFields::fieldsRead, this, [this] {
        mostrarSituacao();
        mostrarTotais();
        DBGrid_Cheques->viewport()->update(); // the pending cheques in red, when the batch calls for attention
    });
    lerLote();
}

// Nothing to delete by hand: the datasets and the deferred totals are children of the form.
TF_ChequesLoteCustodia::~TF_ChequesLoteCustodia() = default;

// Builds the widgets and the columns only; the datasets are still closed here and lerLote opens
// them.
void TF_ChequesLoteCustodia::montarTela()
{
    resize(1010, 600);
    QVBoxLayout* conteudo = faixaDeFerramentas(*this, *this);
    B_Print = botao(ToolBar1, QStringLiteral("B_Print"), tr("&Imprime"),
                    tr("Imprime a lista dos cheques do lote"), QStringLiteral("document-print"), [this] { B_PrintClick(); });
    B_Colunas = botao(ToolBar1, QStringLiteral("B_Colunas"), tr("C&olunas"),
                      tr("Escolhe as colunas dos cheques"), QStringLiteral("view-columns"), [this] {
                          // The menu opens at the lower left corner of the button.
                          menuDeColunas(DBGrid_Cheques)->popup(B_Colunas->mapToGlobal(QPoint(0, B_Colunas->height())));
                      });
    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Sair = botaoSair(*this, ToolBar1);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 10, 8);
    conteudo->addLayout(corpo, 1);
    L_Lote = new QLabel(this);
    L_Lote->setObjectName(QStringLiteral("L_Lote"));
    QFont negrito = L_Lote->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.15);
    L_Lote->setFont(negrito);
    corpo->addWidget(L_Lote);
    L_Situacao = new QLabel(this);
    L_Situacao->setObjectName(QStringLiteral("L_Situacao"));
    L_Situacao->setWordWrap(true);
    corpo->addWidget(L_Situacao);

    DBGrid_Cheques = new GradeConciliacao(*cheques_, QStringLiteral("DBGrid_Cheques"), this);
    GradeConciliacao* g = DBGrid_Cheques;
    // Their widths add up to what a landscape page holds: the listing
    // prints every column shown.
    g->coluna(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"), tr("Item"), 60, TextoDaColuna{}, true)->setVisible(false);
    // The columns shown at first take 205+50+62+85+60+95+80+85+60+170 = 952, within the 990 that
    // the window of 1010 leaves between the side margins of 10. A column added or widened here
    // uses up what remains.
    g->coluna(QStringLiteral("EMITENTE"), tr("Emitente"), 205);
    g->coluna(QStringLiteral("CGC"), tr("CPF/CNPJ"), 135, DisplayKind::Document)->setVisible(false);
    g->coluna(QStringLiteral("BANCO_CMC7"), tr("Banco"), 50);
    g->coluna(QStringLiteral("AGENCIA_CMC7"), tr("Agência"), 62);
    g->coluna(QStringLiteral("CONTA_CMC7"), tr("Conta"), 85);
    g->coluna(QStringLiteral("NUMERO_CMC7"), tr("Número"), 60);
    g->coluna(QStringLiteral("VALOR"), tr("Valor"), 95, DisplayKind::Money);
    g->coluna(QStringLiteral("VENCIMENTO"), tr("Bom para"), 80, DisplayKind::Date);
    // Only the text shown is translated; the dataset keeps the code from the SQL, which the
    // highlighting below compares.
    g->coluna(QStringLiteral("SITUACAO_CHEQUE"), tr("Situação"), 85,
              [](const QVariant& v) { return textoSituacao(v.toString()); });
    g->coluna(QStringLiteral("RETORNO"), tr("Retorno"), 60, TextoDaColuna{}, true);
    g->coluna(QStringLiteral("DATA_RETORNO"), tr("Retorno importado em"), 170, DisplayKind::DateTime);
    g->coluna(QStringLiteral("ARQUIVO_RETORNO"), tr("Arquivo do retorno"), 200)->setVisible(false);
    // The cheques the bank has not confirmed, in a batch that calls for attention.
    g->destacar = [this](int linha) {
        // Asked per row, so the cheap test of atencao_ comes first; with the dataset closed or the
        // field absent no row is marked.
        const Field* f = atencao_ && cheques_->active() ? cheques_->findField(QStringLiteral("SITUACAO_CHEQUE")) : nullptr;
        return f && cheques_->valueAt(linha, f->index()).toString() == CHEQUE_PENDENTE;
    };
    // The columns keep their widths, which the listing prints.
    g->horizontalHeader()->setStretchLastSection(false);
    g->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is the context of the connection, which therefore ends with it.
    connect(g->horizontalHeader(), &QWidget::customContextMenuRequested, g,
            [g](const QPoint& p) { menuDeColunas(g)->popup(g->horizontalHeader()->mapToGlobal(p)); });
    corpo->addWidget(g, 1);

    L_Totais = new QLabel(this);
    L_Totais->setObjectName(QStringLiteral("L_Totais"));
    L_Totais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont totais = L_Totais->font();
    totais.setBold(true);
    L_Totais->setFont(totais);
    corpo->addWidget(L_Totais);
}

// Reads the clock and alert days first, because the batch's query and the labels depend on them,
// and opens the cheques last, once the batch is known to belong to the company.
void TF_ChequesLoteCustodia::lerLote()
{
    // Assigned in place: the deferred totals hold a reference to this member and see the new
    // values when they run.
    referencia_ = lerReferencia(base_);
    prepararLotes(*cabecalho_, base_, empresa_, referencia_, lote_, Totais::Depois);
    cabecalho_->open();
    // The error leaves the constructor, so a screen without a batch never comes to exist.
    if (cabecalho_->isEmpty())
        throw Error(tr("Lote de custódia %1 não encontrado na empresa %2.").arg(lote_).arg(empresa_));
    // The two texts go in with one call of arg, so that a percent sign followed by a digit in an
    // account's name is not taken for a place marker.
    L_Lote->setText(tr("Lote %1 - %2 - %3")
                        .arg(lote_)
                        .arg(cabecalho_->fieldByName(QStringLiteral("CONTA")).asString(),
                             cabecalho_->fieldByName(QStringLiteral("NOME_CONTA")).asString()));
    mostrarSituacao();
    mostrarTotais();
    prepararCheques(*cheques_, base_, empresa_, lote_);
    cheques_->open();
}

// Runs twice on opening: with the batch's row alone, then when the totals arrive. ATENCAO is null
// until then, so the warning and the red rows come with the second run.
void TF_ChequesLoteCustodia::mostrarSituacao()
{
    Dataset& l = *cabecalho_;
    const bool enviado = l.fieldByName(QStringLiteral("ENVIADO")).asInteger() == 1;
    atencao_ = l.fieldByName(QStringLiteral("ATENCAO")).asInteger() == 1;
    QString situacao = textoSituacao(l.fieldByName(QStringLiteral("SITUACAO")).asString());
    if (enviado) {
        const QDateTime envio = l.fieldByName(QStringLiteral("DATA_ENVIO")).asDateTime();
        // With the clock on the 10th, a batch sent on the 7th reads "há 3 dias". Without a valid
        // date the days cannot be counted, so the text says that the date is missing.
        situacao += envio.isValid()
                        ? tr(" em %1, há %2").arg(formatTimestamp(envio), textoDias(referencia_.diasDesde(envio)))
                        : tr(" (data de envio não registrada)");
        const QString usuario = l.fieldByName(QStringLiteral("USUARIO_ENVIO")).asString().trimmed();
        if (!usuario.isEmpty())
            situacao += tr(", por ") + usuario;
        situacao += QLatin1Char('.');
    } else {
        situacao += tr(": a remessa ainda não foi gerada.");
    }
    if (atencao_)
        situacao += tr(" Atenção: enviado há mais de %1 e o banco ainda não confirmou todos os cheques.")
                        .arg(textoDias(referencia_.diasAlerta));
    L_Situacao->setText(tr("Situação: ") + situacao);
    // The empty style takes the red away again when the batch no longer calls for attention.
    L_Situacao->setStyleSheet(atencao_ ? QStringLiteral("color: #9a0000; font-weight: bold;") : QString());
}

// A null CHEQUES means "not summed yet", while 0 is a real total of an empty batch and is shown.
void TF_ChequesLoteCustodia::mostrarTotais()
{
    Dataset& l = *cabecalho_;
    if (l.fieldByName(QStringLiteral("CHEQUES")).isNull()) {
        L_Totais->clear(); // still being summed
        return;
    }
    QString totais = tr("%1    Valor: R$ %2    Confirmados: %3")
                         .arg(textoCheques(l.fieldByName(QStringLiteral("CHEQUES")).asInteger()),
                              formatCents(l.fieldByName(QStringLiteral("VALOR_CENTAVOS")).asInteger()),
                              l.fieldByName(QStringLiteral("CONFIRMADOS")).asString());
    // The pending figures are null in a batch not sent, so they are left out rather than shown as
    // zero.
    if (l.fieldByName(QStringLiteral("ENVIADO")).asInteger() == 1)
        totais += tr("    Pendentes: %1 (R$ %2)")
                      .arg(l.fieldByName(QStringLiteral("PENDENTES")).asString(),
                           formatCents(l.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger()));
    L_Totais->setText(totais);
}

// Returns a null image when the company has no row or no logo, when the bytes are no readable
// picture, or when the query fails.
QImage TF_ChequesLoteCustodia::logotipo()
{
    try {
        Dataset q;
        q.setDatabaseName(base_);
        q.setSql({QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
        q.open();
        QImage logo;
        if (!q.isEmpty() && !q.field(0).isNull())
            logo.loadFromData(q.field(0).asBytes());
        return logo;
    } catch (...) {
        return {}; // the listing prints without a logo
    }
}

// Unlike the logo, a failed query here is not swallowed: it stops the listing and reaches the
// click's error message.
QString TF_ChequesLoteCustodia::nomeDaEmpresa()
{
    Dataset q;
    q.setDatabaseName(base_);
    q.setSql({QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa_);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

std::unique_ptr<fin::TF_Listagem> TF_ChequesLoteCustodia::criarListagem()
{
    totais_->read(true); // the head prints the batch's totals
    auto listagem = std::make_unique<fin::TF_Listagem>();
    listagem->CriaRelatorio(DBGrid_Cheques);
    listagem->QRLabel1->caption = tr("Listagem ") + windowTitle();
    // The logo of the session's company, loaded here once.
    listagem->QRImage1->picture = logotipo();
    listagem->QRImage1->tag = 1;

    // Under the head of every page: whose, which batch, where it stands, its
    // totals, as the screen shows them.
    ReportBand* cabecalho = listagem->QRBand2;
    auto* lote = cabecalho->add<ReportLabel>(QStringLiteral("QRLabelLote"));
    // The texts are copied from the labels, which is why the totals are read at the top of this
    // method: their handler refreshes the labels.
    lote->caption = QStringList{nomeDaEmpresa(), L_Lote->text(), L_Situacao->text(), L_Totais->text()}.join(QLatin1Char('\n'));
    lote->font = listagem->font;
    lote->autoStretch = true;
    lote->setGeometry(0, listagem->QRShape1->top + listagem->QRShape1->height + 2, cabecalho->width(), 17);
    // Four texts joined by line breaks make four lines, even when the company's name is empty.
    // Another text in the list needs the factor 4 raised, or the band ends too early.
    cabecalho->height = lote->top + 4 * lote->lineHeight() + 6;
    // "Página 2 de 5" where the listing says "Página: 2".
    listagem->QRLabel6->enabled = false;
    listagem->QRSysData2->data = ReportSysData::Data::PageOfPages;
    listagem->QRSysData2->prefix = tr("Página ");
    listagem->QRSysData2->autoSize = true;
    return listagem;
}

// Errors are not caught here: the button's action already runs with its errors shown.
void TF_ChequesLoteCustodia::B_PrintClick()
{
    std::unique_ptr<fin::TF_Listagem> listagem = criarListagem();
    listagem->preview();
}

} // namespace zelta::host
