/*
 * Sets up the shared operator search with nine operators and gives it a search button of its own.
 * Open passes the caller's arguments on to the base's abre, and a click on the button runs the
 * base's Pesquisa.
 */
#include "search/C_PesquisaGlobal2.h"

#include <QFrame>
#include <QLayout>
#include <QLineEdit>

namespace zelta::fin {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// The two captions are only marked for translation, under the base class's context, and are passed
// on untranslated.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaComOperadores(
          Configuracao{{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                        QStringLiteral(">="), QStringLiteral("<>")},
                       QT_TRANSLATE_NOOP("zelta::fin::TF_PesquisaComOperadores", "&Pesquisar"),
                       QT_TRANSLATE_NOOP("zelta::fin::TF_PesquisaComOperadores", "&Localizar"), false},
          parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(705, 440);
    B_Pesquisa = new SpeedButton(QString(), QString(), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B_Pesquisa->onClick = [this](QObject* s) { B_PesquisaClick(s); };
    Panel1->layout()->addWidget(B_Pesquisa);
    setComandoPesquisa(B_Pesquisa);
    // While the base constructor runs, a virtual call cannot reach this override, so it is called
    // here, once B_Pesquisa exists.
    TF_PesquisaGlobal2::retranslate();
}

void TF_PesquisaGlobal2::retranslate()
{
    TF_PesquisaComOperadores::retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*) { Pesquisa(); }

void TF_PesquisaGlobal2::FormShow()
{
    // isVisibleTo ignores whether the form itself is on screen yet; only a box hidden within the
    // form is passed over.
    if (Word_Search->isVisibleTo(this))
        Word_Search->setFocus();
}

} // namespace zelta::fin
