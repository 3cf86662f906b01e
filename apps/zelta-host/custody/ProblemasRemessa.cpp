/*
 * Builds a modal dialog that lists a batch's problems and returns the user's choice as its modal
 * result. The whole dialog is put together in the constructor, and the mode decides the buttons,
 * their words and whether the summary ends in a question. It only reports: the caller acts on the
 * result, and the remittance screen goes on only with mrYes.
 */
#include "ProblemasRemessa.h"

#include "TelaCustodia.h"

#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zelta::host {

TF_ProblemasRemessa::TF_ProblemasRemessa(const QList<ProblemaRemessa>& problemas, qint64 lote, Modo modo,
                                         QWidget* parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("F_ProblemasRemessa"));
    setWindowTitle(tr("Conferência do lote %1").arg(lote));
    // Assigns just the ToolStrip part of this object. It has to come before the layout and the
    // buttons, which use the ToolBar1 it sets.
    static_cast<ToolStrip&>(*this) = makeToolStrip(this);
    QVBoxLayout* conteudo = placeUnderToolStrip(this, *this);
    ToolBar1->setButtonSize(80, 26);
    // In the SoConferir mode this button is not made and its pointer stays null, so code that
    // reaches for it must test it first.
    if (modo == Modo::AntesDeGerar) {
        B_GerarAssimMesmo = ToolBar1->addButton(QStringLiteral("B_GerarAssimMesmo"), tr("&Gerar assim mesmo"),
                                                tr("Grava a remessa com os cheques como estão"));
        B_GerarAssimMesmo->onClick = [this](QObject*) { setModalResult(mrYes); };
        B_GerarAssimMesmo->setGlyph(QStringLiteral("document-send"));
        larguraParaOTexto(B_GerarAssimMesmo);
    }
    B_Cancelar = ToolBar1->addButton(QStringLiteral("B_Cancelar"),
                                     modo == Modo::AntesDeGerar ? tr("&Cancelar") : tr("&Fechar"),
                                     modo == Modo::AntesDeGerar ? tr("Não grava a remessa")
                                                                : tr("Fecha a lista"));
    // The same result in both modes, so even "Fechar" cannot be read as consent to write the file.
    B_Cancelar->onClick = [this](QObject*) { setModalResult(mrCancel); };
    B_Cancelar->setGlyph(modo == Modo::AntesDeGerar ? QStringLiteral("dialog-cancel") : QStringLiteral("application-exit"));
    larguraParaOTexto(B_Cancelar);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    conteudo->addLayout(corpo, 1);

    // One problem has its own sentence for the singular. The remittance screen opens the dialog
    // only with a list that is not empty.
    QString resumo = problemas.size() == 1 ? tr("1 problema no lote %1.").arg(lote)
                                           : tr("%1 problemas no lote %2.").arg(problemas.size()).arg(lote);
    resumo += tr(" O banco pode recusar estes cheques ou lê-los de outra forma.");
    if (modo == Modo::AntesDeGerar)
        resumo += tr(" Gerar a remessa assim mesmo?");
    L_Resumo = new QLabel(resumo, this);
    L_Resumo->setObjectName(QStringLiteral("L_Resumo"));
    L_Resumo->setWordWrap(true);
    corpo->addWidget(L_Resumo);

    // The rows are created up front from the list's size, and the loop below fills the three cells
    // of each; the table owns the items.
    Grade_Problemas = new QTableWidget(int(problemas.size()), 3, this);
    Grade_Problemas->setObjectName(QStringLiteral("Grade_Problemas"));
    Grade_Problemas->setHorizontalHeaderLabels({tr("Cheque"), tr("Campo"), tr("Problema")});
    Grade_Problemas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade_Problemas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade_Problemas->verticalHeader()->hide();
    Grade_Problemas->setWordWrap(true);
    for (int i = 0; i < problemas.size(); ++i) {
        const ProblemaRemessa& p = problemas.at(i);
        Grade_Problemas->setItem(i, 0, new QTableWidgetItem(p.cheque));
        Grade_Problemas->setItem(i, 1, new QTableWidgetItem(p.campo));
        Grade_Problemas->setItem(i, 2, new QTableWidgetItem(p.motivo));
    }
    Grade_Problemas->setColumnWidth(0, 190);
    Grade_Problemas->setColumnWidth(1, 110);
    // The last column follows the dialog's width, so resizing the dialog also changes that section
    // and makes the rows fit their text again.
    Grade_Problemas->horizontalHeader()->setStretchLastSection(true);
    // A long reason wraps within its column: the rows follow the widths.
    connect(Grade_Problemas->horizontalHeader(), &QHeaderView::sectionResized, Grade_Problemas,
            &QTableView::resizeRowsToContents);
    corpo->addWidget(Grade_Problemas, 1);

    resize(900, 420);
}

} // namespace zelta::host
