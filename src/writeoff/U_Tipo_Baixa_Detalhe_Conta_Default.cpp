/*
 * Edits one row of the default-account list in place: the controls are bound to the row's columns,
 * and a code that is typed or picked in a search refreshes the columns that describe it. A search
 * button, or F3 in its code field, opens the shared search through pesquisa. The chosen value goes
 * into the row and then through the same exit handler that typing leads to, so both paths end in
 * one look-up. For the account, that look-up also finds the key that is stored. The handlers set
 * columns but do not post the row.
 */
#include "writeoff/U_Tipo_Baixa_Detalhe_Conta_Default.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBText.h"
#include "platform/widgets/DataSource.h"
#include "search/C_PesquisaGlobal.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>

namespace zelta::fin {

namespace {

// The company of the row, or the current company when the row's is 0 or empty.
QString empresaDaConta() { return QStringLiteral("COALESCE(NULLIF(:empresa, 0), ") + dialect().routine(QStringLiteral("zelta.pkg_zelta.get_empresa")) + QLatin1Char(')'); }

} // namespace

// The grid has fixed columns: 0 label, 1 code, 2 search button, 3 description, 4 permission box.
// The edit, texto and caixa builders bind what they make to DS_Conta_Default_, so the form keeps
// no copy of the row's values. Both data sources are held as plain pointers and are not deleted
// here.
TF_Tipo_Baixa_Detalhe_Conta_Default::TF_Tipo_Baixa_Detalhe_Conta_Default(DataSource* DS_Conta_Default,
                                                                         DataSource* DS_Tipo_Baixa, QWidget* parent)
    : TF_DetailGrid2(parent), DS_Conta_Default_(DS_Conta_Default), DS_Tipo_Baixa_(DS_Tipo_Baixa)
{
    setObjectName(QStringLiteral("F_Tipo_Baixa_Detalhe_Conta_Default"));
    auto* textos = new CatalogueTexts(this, "zelta::fin::TF_Tipo_Baixa_Detalhe_Conta_Default");
    textos->set(this, QT_TR_NOOP("Tipo Baixa Detalhe Conta Corrente Default"), CatalogueTexts::Role::WindowTitle);
    resize(730, 238);

    // The widgets are children of area, which is a child of the form, so Qt frees them together.
    // The stretch added below area takes the spare height and keeps the lines at the top.
    auto* area = new QWidget(this);
    auto* g = new QGridLayout(area);
    contentLayout()->addWidget(area);
    contentLayout()->addStretch(1);
    auto rotulo = [&](int linha, const char* texto) { g->addWidget(textos->with(new QLabel(area), texto), linha, 0); };
    // Builds a code field. The event filter is what brings its key presses to this form; without
    // it F3 would not reach the field's key handler.
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new DBEdit(area);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(DS_Conta_Default_);
        e->setDataField(QLatin1String(campo));
        e->setMaximumWidth(110);
        e->installEventFilter(this);
        return e;
    };
    auto botao = [&](const char* nome) {
        auto* b = new SpeedButton(QStringLiteral("..."), QString(), area);
        b->setObjectName(QLatin1String(nome));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    auto texto = [&](const char* nome, const char* campo) {
        auto* t = new DBText(area);
        t->setObjectName(QLatin1String(nome));
        t->setDataSource(DS_Conta_Default_);
        t->setDataField(QLatin1String(campo));
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        t->setPalette(p);
        return t;
    };
    // Both boxes carry the same caption, so the line a box stands on is what tells the user
    // whether it concerns the account or the history.
    auto caixa = [&](const char* nome, const char* campo) {
        auto* c = textos->with(new DBCheckBox(QString(), area), QT_TR_NOOP("Permite alteração"));
        c->setObjectName(QLatin1String(nome));
        c->setDataSource(DS_Conta_Default_);
        c->setDataField(QLatin1String(campo));
        return c;
    };

    rotulo(0, QT_TR_NOOP("Empresa"));
    DBEdit1 = edit("DBEdit1", "CODIGO_EMPRESA");
    SpeedButton1 = botao("SpeedButton1");
    DBText1 = texto("DBText1", "RAZAO_SOCIAL_EMPRESA");
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(SpeedButton1, 0, 2);
    g->addWidget(DBText1, 0, 3);

    rotulo(1, QT_TR_NOOP("Conta Corrente"));
    DBEdit9 = edit("DBEdit9", "NUMERO_CONTA");
    b_conta_corrente = botao("b_conta_corrente");
    DBText7 = texto("DBText7", "NOME_CONTA");
    DBCheckBox4 = caixa("DBCheckBox4", "PERMITE_ALTERAR_CONTA");
    g->addWidget(DBEdit9, 1, 1);
    g->addWidget(b_conta_corrente, 1, 2);
    g->addWidget(DBText7, 1, 3);
    g->addWidget(DBCheckBox4, 1, 4);

    // Bank and branch have no code to type: they follow from the account and are filled by
    // DBEdit9Exit, so each text takes columns 1 to 3.
    rotulo(2, QT_TR_NOOP("Banco"));
    DBText11 = texto("DBText11", "BANCO");
    g->addWidget(DBText11, 2, 1, 1, 3);
    rotulo(3, QT_TR_NOOP("Agência"));
    DBText12 = texto("DBText12", "AGENCIA");
    g->addWidget(DBText12, 3, 1, 1, 3);

    rotulo(4, QT_TR_NOOP("Histórico"));
    DBEdit12 = edit("DBEdit12", "CODIGO_HISTORICO_BANCARIO");
    b_historico_bancario = botao("b_historico_bancario");
    DBText10 = texto("DBText10", "DESCRICAO_HISTORICO_BANCARIO");
    DBCheckBox5 = caixa("DBCheckBox5", "PERMITE_ALTERAR_HISTORICO");
    g->addWidget(DBEdit12, 4, 1);
    g->addWidget(b_historico_bancario, 4, 2);
    g->addWidget(DBText10, 4, 3);
    g->addWidget(DBCheckBox5, 4, 4);
    // Spare width goes to the descriptions, while the code fields stay at most 110 wide.
    g->setColumnStretch(3, 1);

    // Reading order: each line's code, then its box.
    setTabOrder(DBEdit1, DBEdit9);
    setTabOrder(DBEdit9, DBCheckBox4);
    setTabOrder(DBCheckBox4, DBEdit12);
    setTabOrder(DBEdit12, DBCheckBox5);

    SpeedButton1->onClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_conta_corrente->onClick = [this](QObject* s) { b_conta_correnteClick(s); };
    b_historico_bancario->onClick = [this](QObject* s) { b_historico_bancarioClick(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit9->onExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBEdit12->onExit = [this](QObject* s) { DBEdit12Exit(s); };
}

// Asks the data source for its dataset at each call instead of keeping a pointer to it. Callers
// get a reference and need no null check: a missing source or dataset ends the handler with an
// Error before any column is touched.
Dataset& TF_Tipo_Baixa_Detalhe_Conta_Default::contaDefault() const
{
    Dataset* d = DS_Conta_Default_ ? DS_Conta_Default_->dataset() : nullptr;
    if (!d)
        throw Error(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe_Conta_Default", "A tela não tem conta default em edição."));
    return *d;
}

void TF_Tipo_Baixa_Detalhe_Conta_Default::FormShow()
{
    // Set before the base's handler runs, so that the handler already finds the company field
    // here.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

// Passes key presses of the three code fields to their key handlers. A handler reports a key as
// used by setting it to 0; the event then stops here. Other keys and other events continue to the
// base's filter.
bool TF_Tipo_Baixa_Detalhe_Conta_Default::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == DBEdit1 || watched == DBEdit9 || watched == DBEdit12)) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Qt does not support exceptions that escape from an event handler, and a search can
        // throw, so the key handlers run inside the guard.
        guard(watched, [&] {
            if (watched == DBEdit1)
                DBEdit1KeyDown(watched, key);
            else if (watched == DBEdit9)
                DBEdit9KeyDown(watched, key);
            else
                DBEdit12KeyDown(watched, key);
        });
        if (key == 0)
            return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

namespace {
// F3 in a code field clicks its search button; other keys pass.
void f3Pesquisa(int& key, SpeedButton* pesquisa)
{
    if (key != Qt::Key_F3)
        return;
    // Cleared before the click, so the key already counts as used if the search started by the
    // click throws.
    key = 0;
    pesquisa->performClick();
}
} // namespace

void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit1KeyDown(QObject*, int& key) { f3Pesquisa(key, SpeedButton1); }

void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit9KeyDown(QObject*, int& key) { f3Pesquisa(key, b_conta_corrente); }

void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit12KeyDown(QObject*, int& key) { f3Pesquisa(key, b_historico_bancario); }

// Common path of the three searches. resultField counts the statement's columns from 1 and must
// point at the value that campo's column holds, not at its description. parametros may be empty
// when the statement has no parameter of its own; saida is the look-up that belongs to campo.
void TF_Tipo_Baixa_Detalhe_Conta_Default::pesquisa(DBEdit* campo, const QStringList& sql, int resultField,
                                                   const std::function<void(Dataset&)>& parametros,
                                                   void (TF_Tipo_Baixa_Detalhe_Conta_Default::*saida)(QObject*))
{
    campo->setFocus();
    if (!F_PesquisaGlobal)
        throw Error(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe_Conta_Default", "A pesquisa não está disponível."));
    Dataset& busca = *F_PesquisaGlobal->Query;
    // The query belongs to the shared search, so whatever an earlier search left in it is closed
    // and cleared first.
    busca.close();
    busca.clearSql();
    busca.setSql(sql);
    // Runs after the statement is set, because the parameters it fills are named in that text.
    // :WordSearch is not filled here; it is left to the search screen.
    if (parametros)
        parametros(busca);
    F_PesquisaGlobal->ResultField = resultField;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant valor = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen: the row keeps its code and descriptions, and no
    // look-up runs.
    if (valor.isNull())
        return;
    // The value is written to the row's column rather than to the control. The exit handler is
    // then called directly, since the focus has not left the field, and the descriptions follow at
    // once.
    contaDefault().fieldByName(campo->dataField()).setValue(valor);
    (this->*saida)(campo);
}

void TF_Tipo_Baixa_Detalhe_Conta_Default::SpeedButton1Click(QObject*)
{
    pesquisa(DBEdit1,
             {QStringLiteral("SELECT e.codigo_empresa \"Empresa\", e.razao_social \"Razão Social\""),
              QStringLiteral("  FROM zelta_fis.empresa e"), QStringLiteral(" WHERE e.razao_social LIKE :WordSearch")},
             1, {}, &TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit1Exit);
}

// Offers the accounts of the row's company under the same company rule as DBEdit9Exit, so a number
// picked here is looked up in the same company. With CODIGO_EMPRESA 3 only company 3's accounts
// appear; with 0, NULLIF gives null and COALESCE takes the current company. The search returns the
// account number, and DBEdit9Exit finds the key for it.
void TF_Tipo_Baixa_Detalhe_Conta_Default::b_conta_correnteClick(QObject*)
{
    const double empresa = contaDefault().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    pesquisa(DBEdit9,
             {QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.nome \"Agência\""),
              QStringLiteral("  FROM zelta_fin.conta_corrente c"),
              QStringLiteral("  JOIN zelta_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"),
              QStringLiteral(" WHERE c.codigo_empresa = ") + empresaDaConta(),
              QStringLiteral("   AND c.nome LIKE :WordSearch")},
             1, [empresa](Dataset& busca) { busca.paramByName(QStringLiteral("empresa")).setAsFloat(empresa); },
             &TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit9Exit);
}

// Leaves out the histories already tied to this write-off type through their own
// codigo_tipo_baixa; those tied to another type or to none stay in the list. The code is the
// second column, hence result field 2.
void TF_Tipo_Baixa_Detalhe_Conta_Default::b_historico_bancarioClick(QObject*)
{
    QStringList sql{QStringLiteral("SELECT H.descricao \"Histórico\", H.codigo_historico_bancario \"Código\""),
                    QStringLiteral("  FROM zelta_fin.historico_bancario H"),
                    QStringLiteral(" WHERE H.descricao LIKE :WordSearch"),
                    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM zelta_fin.tipo_baixa T"),
                    QStringLiteral("                    WHERE T.codigo_tipo_baixa = H.codigo_tipo_baixa"),
                    QStringLiteral("                      AND H.codigo_tipo_baixa = :codigo_tipo_baixa)")};
    // The kind only narrows the search, so a missing write-off type is tolerated and the condition
    // left out. For kind "A" the list keeps just the histories whose movement species has tipo
    // 'M'. The lines start with AND because the statement already has its WHERE.
    Dataset* tipo = DS_Tipo_Baixa_ ? DS_Tipo_Baixa_->dataset() : nullptr;
    if (tipo && tipo->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("A"))
        sql << QStringLiteral("   AND H.codigo_especie_movimento IN (SELECT em.codigo_especie_movimento")
            << QStringLiteral("                                        FROM zelta_fin.especie_movimento em")
            << QStringLiteral("                                       WHERE em.tipo = 'M')");
    const double codigo = contaDefault().fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asFloat();
    pesquisa(DBEdit12, sql, 2,
             [codigo](Dataset& busca) { busca.paramByName(QStringLiteral("codigo_tipo_baixa")).setAsFloat(codigo); },
             &TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit12Exit);
}

// An empty company is looked up as 0, the value that empresaDaConta also treats as no company.
void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit1Exit(QObject*)
{
    Dataset& d = contaDefault();
    const Field& empresa = d.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    d.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_FIS.EMPRESA"), QStringLiteral("razao_social"),
                             QStringLiteral("codigo_empresa"), QString(), empresa.isNull() ? QVariant(0) : empresa.value()));
}

// Looks the account up by number and company, since the number alone does not say whose account it
// is. Besides the three texts it sets SEQUENCIAL_CONTA_CORRENTE, the column that the save
// statements write; the typed number itself is not stored.
void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit9Exit(QObject*)
{
    Dataset& d = contaDefault();
    auto conta = newQuery({QStringLiteral("select C.nome nome_conta,"),
                           QStringLiteral("       C.sequencial_conta_corrente,"),
                           QStringLiteral("       B.codigo_banco||' - '||B.nome banco,"),
                           QStringLiteral("       A.codigo_agencia||' - '||A.nome agencia"),
                           QStringLiteral("from zelta_fin.conta_corrente C,"),
                           QStringLiteral("     zelta_fin.agencia A,"),
                           QStringLiteral("     zelta_fin.banco B"),
                           QStringLiteral("where C.numero_conta = :conta"),
                           QStringLiteral("  and C.codigo_empresa = ") + empresaDaConta(),
                           QStringLiteral("  and A.sequencial_agencia = C.sequencial_agencia"),
                           QStringLiteral("  and B.codigo_banco = A.codigo_banco")});
    conta->paramByName(QStringLiteral("conta")).setAsString(d.fieldByName(QStringLiteral("NUMERO_CONTA")).asString());
    conta->paramByName(QStringLiteral("empresa")).setAsFloat(d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    conta->open();
    const bool achou = !conta->isEmpty();
    // The statement's aliases match the row's column names, so one loop copies all four. When no
    // account is found all four become null together, so the key of a previously typed number
    // cannot stay behind a new one.
    for (const char* c : {"NOME_CONTA", "BANCO", "AGENCIA", "SEQUENCIAL_CONTA_CORRENTE"}) {
        const QString campo = QString::fromLatin1(c);
        d.fieldByName(campo).setValue(achou ? conta->fieldByName(campo).value() : QVariant());
    }
}

// Refreshes only the text shown beside the code; the save statements store
// CODIGO_HISTORICO_BANCARIO and not the description.
void TF_Tipo_Baixa_Detalhe_Conta_Default::DBEdit12Exit(QObject*)
{
    Dataset& d = contaDefault();
    d.fieldByName(QStringLiteral("DESCRICAO_HISTORICO_BANCARIO"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_FIN.HISTORICO_BANCARIO"), QStringLiteral("descricao"),
                             QStringLiteral("codigo_historico_bancario"), QString(),
                             d.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).value()));
}

} // namespace zelta::fin
