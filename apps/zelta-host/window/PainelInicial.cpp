/*
 * Builds the home panel and fills it from one dataset of batches and one summary struct, resumo_.
 * Opening is spread over stages: the constructor opens the batch list, the first paint queues the
 * totals of the rows in view, and the company's summary is read last. A refresh reads the list and
 * the summary one after the other. lerLotes has to come first, because it stores the reference
 * against which the totals, the summary and the days column are measured. A read that fails ends
 * in mostrarFalha, which closes the list, blanks the figures and puts the reason in L_Posicao.
 */
#include "PainelInicial.h"

#include "zelta-host/custody/TelaCustodia.h"
#include "zelta-host/reconciliation/ChequesLoteCustodia.h"
#include "zelta-host/reconciliation/GradeConciliacao.h"
#include "zelta-host/session/HostSession.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"
#include "platform/widgets/DeferredFields.h"
#include "platform/widgets/GridColumn.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelta::host {

namespace {

// The parent owns the button, and nome becomes its object name, by which findChild can reach it.
// An expanding width with a fixed height lets the entries fill the row without growing taller.
QToolButton* entrada(QWidget* pai, const char* nome, const QString& texto, const QString& dica, const QIcon& icone)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(icone);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(false);
    b->setMinimumHeight(48);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

// Takes the desktop theme's icon when there is one by that name, else the style's standard pixmap,
// so a platform without an icon theme still shows a picture. The widget serves only to reach the
// style.
QIcon icone(QWidget* w, const char* tema, QStyle::StandardPixmap reserva)
{
    return QIcon::fromTheme(QLatin1String(tema), w->style()->standardIcon(reserva));
}

// A figure of the summary: its caption over its value, in a box.
QLabel* quadro(QWidget* pai, QGridLayout* grade, int coluna, const QString& titulo, const char* nome)
{
    // Returns the value's label, not the box: the caller keeps that label and fills it later,
    // while the box belongs to pai and needs no further handling.
    auto* caixa = new QFrame(pai);
    caixa->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own background unless asked to; without this the white set
    // in the palette below would not show.
    caixa->setAutoFillBackground(true);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Window, Qt::white);
    caixa->setPalette(p);
    auto* camadas = new QVBoxLayout(caixa);
    camadas->setContentsMargins(10, 6, 10, 8);
    camadas->setSpacing(2);
    auto* legenda = new QLabel(titulo, caixa);
    legenda->setStyleSheet(QStringLiteral("color: #444;"));
    camadas->addWidget(legenda);
    auto* valor = new QLabel(caixa);
    valor->setObjectName(QLatin1String(nome));
    QFont f = valor->font();
    // Scaled from the inherited font, so the figure follows the desktop's size: 10 points become
    // 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    valor->setFont(f);
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    camadas->addWidget(valor);
    grade->addWidget(caixa, 0, coluna);
    return valor;
}

QLabel* titulo(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    return l;
}

} // namespace

// totais_ is built from *lotes_ and resumo_.referencia, so it relies on the header declaring
// resumo_ and lotes_ before it: members are initialised in the order of declaration, not in the
// order written here.
PainelInicial::PainelInicial(HostSession& session, QWidget* parent)
    : QWidget(parent), session_(session), lotes_(new Dataset(this)), totais_(totaisDepois(*lotes_, resumo_.referencia, this))
{
    setObjectName(QStringLiteral("Panel_Inicio"));
    lotes_->setObjectName(QStringLiteral("Q_Conciliacao"));
    // Comes before the rest because DBGrid_Lotes and the labels are null until montar creates
    // them, and lerLotes writes to the labels even when it fails.
    montar();
    totais_->readRowsInViewOf(DBGrid_Lotes);
    // Errors handed to this callback end in the same place as the exceptions that lerTotais
    // catches.
    totais_->onError = [this](const std::exception& e) { mostrarFalha(e); };
    // The rows painted red once their totals say so.
    connect(totais_, &DeferredFields::fieldsRead, DBGrid_Lotes->viewport(), qOverload<>(&QWidget::update));
    // When the list could not be read the flag stays false, so the first paint queues nothing and
    // the failure's message remains.
    resumoPendente_ = lerLotes();
}

void PainelInicial::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once the batches are on the screen (the grid paints with the panel).
    if (resumoPendente_) {
        // Cleared before the timer is queued, so that the paints which follow do not queue the
        // reading again.
        resumoPendente_ = false;
        // A zero timer runs once control is back in the event loop, which keeps the database out
        // of the paint event. With the panel as its context, the call is dropped if the panel is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { lerTotaisEResumo(); });
    }
}

void PainelInicial::lerTotaisEResumo()
{
    // The summary sums every batch: the batches in view get their totals
    // and are painted with them before.
    if (totais_->pending()) {
        // The second zero timer goes through the event loop again, giving the repaint asked for by
        // fieldsRead its chance before the summary holds the thread. If the totals fail, the
        // summary is skipped, since mostrarResumo would write over the message in L_Posicao.
        if (lerTotais())
            QTimer::singleShot(0, this, [this] { lerResumoDaEmpresa(); });
        return;
    }
    lerResumoDaEmpresa();
}

// Runs from a timer, and Qt does not support an exception leaving a slot, so a failure is shown
// here and becomes a false that stops the chain.
bool PainelInicial::lerTotais()
{
    try {
        totais_->read();
    } catch (const std::exception& e) {
        mostrarFalha(e);
        return false;
    }
    return true;
}

// Creates the widgets the header exposes and connects them, reading nothing from the database. It
// is meant to run once: a second call would build a second set of children over the first.
void PainelInicial::montar()
{
    auto* camadas = new QVBoxLayout(this);
    camadas->setContentsMargins(16, 12, 16, 8);
    camadas->setSpacing(8);

    // Who works, for which company.
    L_Empresa = new QLabel(this);
    L_Empresa->setObjectName(QStringLiteral("L_Empresa"));
    QFont grande = L_Empresa->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    L_Empresa->setFont(grande);
    L_Empresa->setStyleSheet(QStringLiteral("color: #003366;"));
    camadas->addWidget(L_Empresa);
    L_Usuario = new QLabel(this);
    L_Usuario->setObjectName(QStringLiteral("L_Usuario"));
    camadas->addWidget(L_Usuario);

    // Quick entries.
    auto* entradas = new QHBoxLayout;
    entradas->setSpacing(10);
    B_TiposBaixa = entrada(this, "B_TiposBaixa", tr("Tipos de Baixa"),
                           tr("Cadastro dos tipos de baixa de títulos."),
                           icone(this, "document-properties", QStyle::SP_FileDialogDetailedView));
    B_Remessa = entrada(this, "B_Remessa", tr("Remessa de Custódia"),
                        tr("Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco."),
                        icone(this, "document-send", QStyle::SP_ArrowUp));
    B_Retorno = entrada(this, "B_Retorno", tr("Retorno de Custódia"),
                        tr("Importa o arquivo de retorno da custódia de cheques do Bradesco."),
                        icone(this, "document-import", QStyle::SP_ArrowDown));
    entradas->addWidget(B_TiposBaixa);
    entradas->addWidget(B_Remessa);
    entradas->addWidget(B_Retorno);
    camadas->addLayout(entradas);
    connect(B_TiposBaixa, &QToolButton::clicked, this, &PainelInicial::tiposBaixaPedidos);
    connect(B_Remessa, &QToolButton::clicked, this, &PainelInicial::remessaPedida);
    connect(B_Retorno, &QToolButton::clicked, this, &PainelInicial::retornoPedido);

    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    camadas->addWidget(linha);

    // Where the custody stands.
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(titulo(this, tr("Custódia de cheques")));
    L_Posicao = new QLabel(this);
    L_Posicao->setObjectName(QStringLiteral("L_Posicao"));
    L_Posicao->setWordWrap(true);
    // The stretch gives this label the spare width of the row, so a long failure message has room
    // to wrap and the refresh button stays at the right edge.
    cabecalho->addWidget(L_Posicao, 1);
    B_Atualizar = new QToolButton(this);
    B_Atualizar->setObjectName(QStringLiteral("B_Atualizar"));
    B_Atualizar->setText(tr("Atuali&zar"));
    B_Atualizar->setToolTip(tr("Lê de novo a posição da custódia"));
    B_Atualizar->setIcon(icone(this, "view-refresh", QStyle::SP_BrowserReload));
    B_Atualizar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cabecalho->addWidget(B_Atualizar);
    camadas->addLayout(cabecalho);
    connect(B_Atualizar, &QToolButton::clicked, this, [this] { atualizar(); });

    auto* quadros = new QGridLayout;
    quadros->setHorizontalSpacing(10);
    L_LotesAbertos = quadro(this, quadros, 0, tr("Lotes abertos"), "L_LotesAbertos");
    L_LotesAguardando = quadro(this, quadros, 1, tr("Lotes aguardando confirmação"), "L_LotesAguardando");
    L_ChequesPendentes = quadro(this, quadros, 2, tr("Cheques pendentes"), "L_ChequesPendentes");
    L_ValorPendente = quadro(this, quadros, 3, tr("Valor pendente"), "L_ValorPendente");
    // Equal stretch makes the four boxes share the width evenly, whatever the length of their
    // figures, as far as their minimum widths allow.
    for (int i = 0; i < 4; ++i)
        quadros->setColumnStretch(i, 1);
    camadas->addLayout(quadros);

    L_UltimoRetorno = new QLabel(this);
    L_UltimoRetorno->setObjectName(QStringLiteral("L_UltimoRetorno"));
    L_UltimoRetorno->setTextInteractionFlags(Qt::TextSelectableByMouse);
    camadas->addWidget(L_UltimoRetorno);

    DBGrid_Lotes = new GradeConciliacao(*lotes_, QStringLiteral("DBGrid_Lotes"), this);
    GradeConciliacao* g = DBGrid_Lotes;
    g->coluna(QStringLiteral("ID_CUSTODIA_CHEQUE"), tr("Lote"), 55, TextoDaColuna{}, true);
    GridColumn* conta = g->coluna(QStringLiteral("CONTA"), tr("Conta"), 215);
    g->coluna(QStringLiteral("SITUACAO"), tr("Situação"), 70, [](const QVariant& v) { return textoSituacao(v.toString()); });
    g->coluna(QStringLiteral("DATA_ENVIO"), tr("Enviado em"), 135, DisplayKind::DateTime);
    // DATA_ENVIO feeds two columns: the moment itself above and, here, its distance in days from
    // the reference. The lambda looks at resumo_ when a cell is drawn, so it follows each new
    // reference stored by lerLotes. A batch with no sending date stays blank.
    g->coluna(
        QStringLiteral("DATA_ENVIO"), tr("Dias"), 50,
        [this](const QVariant& v) {
            return v.isNull() ? QString() : QString::number(resumo_.referencia.diasDesde(v.toDateTime()));
        },
        true);
    g->coluna(QStringLiteral("CHEQUES"), tr("Cheques"), 65, TextoDaColuna{}, true);
    g->coluna(QStringLiteral("VALOR_CENTAVOS"), tr("Valor"), 110, DisplayKind::Cents);
    g->coluna(QStringLiteral("CONFIRMADOS"), tr("Confirmados"), 90, TextoDaColuna{}, true);
    g->coluna(QStringLiteral("PENDENTES"), tr("Pendentes"), 80, TextoDaColuna{}, true);
    g->coluna(QStringLiteral("PENDENTE_CENTAVOS"), tr("Valor pendente"), 115, DisplayKind::Cents);
    // Only the value 1 puts the word in the cell; a null converts to 0 and leaves it empty.
    g->coluna(QStringLiteral("ATENCAO"), tr("Atenção"), 80,
              [](const QVariant& v) { return v.toInt() == 1 ? tr("Atenção") : QString(); });
    // The grid may ask about a row while the dataset is closed, as it is after mostrarFalha, so
    // the field is looked up on each call and a closed dataset or absent field means no highlight.
    g->destacar = [this](int linha) {
        const Field* f = lotes_->active() ? lotes_->findField(QStringLiteral("ATENCAO")) : nullptr;
        return f && lotes_->valueAt(linha, f->index()).toInt() == 1;
    };
    g->abrir = [this] { abrirLote(); };
    // On a narrow screen the account's name gives way to the amounts.
    g->cedeEspaco(conta, 60);
    camadas->addWidget(g, 1);

    auto* rodape = new QHBoxLayout;
    L_Atencao = new QLabel(this);
    L_Atencao->setObjectName(QStringLiteral("L_Atencao"));
    L_Atencao->setWordWrap(true);
    rodape->addWidget(L_Atencao, 1);
    B_AbrirLote = new QToolButton(this);
    B_AbrirLote->setObjectName(QStringLiteral("B_AbrirLote"));
    B_AbrirLote->setText(tr("&Cheques do lote..."));
    B_AbrirLote->setToolTip(tr("Mostra os cheques do lote escolhido: confirmados pelo banco ou pendentes"));
    B_AbrirLote->setIcon(icone(this, "document-open", QStyle::SP_FileDialogContentsView));
    B_AbrirLote->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    rodape->addWidget(B_AbrirLote);
    camadas->addLayout(rodape);
    // abrirLote throws when no batch is chosen, so the click goes through mostrarErros instead of
    // letting the exception leave the slot.
    connect(B_AbrirLote, &QToolButton::clicked, this, [this] { mostrarErros([this] { abrirLote(); }); });
}

void PainelInicial::atualizar()
{
    // A summary still waiting for the first paint would otherwise be read twice, once below and
    // once after that paint.
    resumoPendente_ = false;
    // The batches' totals follow the paint that shows them again.
    if (lerLotes())
        lerResumoDaEmpresa();
}

// The company and the user are written before the try block, so they are right even when the read
// fails, for instance after a change of company.
bool PainelInicial::lerLotes()
{
    L_Empresa->setText(Company{session_.company(), session_.companyName()}.caption());
    L_Usuario->setText(tr("Usuário: %1").arg(session_.user()));
    // Taken before the dataset is prepared again, because the current row no longer identifies the
    // old batch once new rows are open.
    const qint64 antes = loteAtual();
    const QString base = session_.database().databaseName();
    try {
        const ReferenciaConciliacao referencia = lerReferencia(base);
        // The former figures are dropped but the new reference is kept, since the totals, the days
        // column and lerResumoDaEmpresa all work from it.
        resumo_ = ResumoConciliacao{};
        resumo_.referencia = referencia;
        prepararLotes(*lotes_, base, session_.company(), referencia, 0, Totais::Depois);
        lotes_->open();
    } catch (const std::exception& e) {
        mostrarFalha(e);
        return false;
    }
    // The batch in view stays the current one, when it is among the rows read.
    if (antes > 0)
        for (int linha = 0; linha < lotes_->fetchedCount(); ++linha)
            if (lotes_->valueAt(linha, lotes_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).index()).toLongLong() == antes) {
                // Reached only on a match; when the former batch is not found, the loop ends and
                // the current row stays where open() left it.
                lotes_->setRecNo(linha);
                break;
            }
    return true;
}

// Needs the reference left by lerLotes. The whole struct is replaced by what lerResumo returns, so
// the reference shown afterwards is the one in that result.
void PainelInicial::lerResumoDaEmpresa()
{
    try {
        resumo_ = lerResumo(session_.database().databaseName(), session_.company(), resumo_.referencia);
    } catch (const std::exception& e) {
        mostrarFalha(e);
        return;
    }
    mostrarResumo();
}

void PainelInicial::mostrarFalha(const std::exception& e)
{
    // Closing the list makes loteAtual return 0, so no batch of an earlier reading can be opened
    // after a failure.
    lotes_->close();
    resumo_ = ResumoConciliacao{};
    mostrarResumo();
    // Must follow mostrarResumo, which resets both the text and the colour of this label.
    L_Posicao->setText(tr("Não foi possível ler a posição da custódia: %1").arg(errorText(e)));
    L_Posicao->setStyleSheet(QStringLiteral("color: #9a0000;"));
}

// Writes the labels from resumo_ alone and reads nothing, so it also serves to blank the panel
// after a failure, when an invalid agora leaves the position empty.
void PainelInicial::mostrarResumo()
{
    const ResumoConciliacao& r = resumo_;
    L_Posicao->setStyleSheet(QString());
    L_Posicao->setText(r.referencia.agora.isValid()
                           ? tr("posição em %1").arg(formatTimestamp(r.referencia.agora))
                           : QString());
    L_LotesAbertos->setText(QString::number(r.lotesAbertos));
    // With 5 batches waiting and 2 of them flagged this reads "5  (2 com atenção)" in red; with
    // none flagged it is a plain 5 in the normal colour.
    L_LotesAguardando->setText(r.lotesAtencao > 0 ? tr("%1  (%2 com atenção)").arg(r.lotesAguardando).arg(r.lotesAtencao)
                                                  : QString::number(r.lotesAguardando));
    L_LotesAguardando->setStyleSheet(r.lotesAtencao > 0 ? QStringLiteral("color: #9a0000;") : QString());
    L_ChequesPendentes->setText(QString::number(r.chequesPendentes));
    L_ValorPendente->setText(QStringLiteral("R$ ") + formatCents(r.centavosPendentes));
    L_UltimoRetorno->setText(tr("Último retorno: ") + textoUltimoRetorno(r.ultimoRetorno));
    L_UltimoRetorno->setToolTip(r.ultimoRetorno.arquivo);
    const QString regra = tr("Em vermelho, os lotes enviados há mais de %1 que ainda têm cheques "
                                         "pendentes (sem confirmação do banco em nenhum retorno).")
                              .arg(textoDias(r.referencia.diasAlerta));
    // The rule is shown in both cases; flagged batches only put their count before it. One gives
    // "1 lote pede atenção", three give "3 lotes pedem atenção".
    L_Atencao->setText(r.lotesAtencao > 0 ? tr("Atenção: %1 %2. %3")
                                                .arg(r.lotesAtencao)
                                                .arg(r.lotesAtencao == 1 ? tr("lote pede atenção")
                                                                         : tr("lotes pedem atenção"),
                                                     regra)
                                          : regra);
    L_Atencao->setStyleSheet(r.lotesAtencao > 0 ? QStringLiteral("color: #9a0000;") : QString());
}

qint64 PainelInicial::loteAtual() const
{
    // Zero stands for "no batch", so ids are taken to be above zero, as the antes > 0 test in
    // lerLotes also does. The tests come first because reading a field needs an open dataset with
    // a current row.
    if (!lotes_->active() || lotes_->isEmpty() || lotes_->recNo() < 0)
        return 0;
    return lotes_->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();
}

// Throws instead of showing a message, leaving the caller to report it. The screen receives the
// database, the company and the batch id, not lotes_, and is destroyed when this method returns.
void PainelInicial::abrirLote()
{
    const qint64 lote = loteAtual();
    if (lote == 0)
        throw Error(tr("Nenhum lote de custódia foi escolhido."));
    TF_ChequesLoteCustodia tela(session_.database().databaseName(), session_.company(), lote, this);
    tela.showModal();
}

} // namespace zelta::host
