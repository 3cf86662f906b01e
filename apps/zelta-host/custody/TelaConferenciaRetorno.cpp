/*
 * Presents the result of checking a return file as a dialog with a summary in bold and a table of
 * the checked lines. Everything is built in the constructor, which copies what it needs into
 * widgets and keeps no reference to the result. The wording comes from resumirConferencia,
 * vereditoDoArquivo and descreverLinha, so the dialog itself decides only layout, colour and what
 * to hide.
 */
#include "TelaConferenciaRetorno.h"

#include "TelaCustodia.h"

#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zelta::host {

TF_ConferenciaRetorno::TF_ConferenciaRetorno(const ConferenciaRetorno& c, QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_ConferenciaRetorno"));
    setWindowTitle(tr("Conferência do retorno %1").arg(QFileInfo(c.arquivo).fileName()));
    // The cast limits the assignment to the ToolStrip part of the dialog; it must come before the
    // first use of ToolBar1.
    static_cast<ToolStrip&>(*this) = makeToolStrip(this);
    QVBoxLayout* conteudo = placeUnderToolStrip(this, *this);
    ToolBar1->setButtonSize(80, 26);
    B_Fechar = ToolBar1->addButton(QStringLiteral("B_Fechar"), tr("&Fechar"), tr("Fecha a conferência"));
    B_Fechar->onClick = [this](QObject*) { setModalResult(mrCancel); };
    B_Fechar->setGlyph(QStringLiteral("application-exit"));
    larguraParaOTexto(B_Fechar);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    conteudo->addLayout(corpo, 1);

    // A refused file gets no counts, only the verdict that says why it was refused.
    QString resumo = c.recusa.isEmpty() ? resumirConferencia(c) + QLatin1Char(' ') : QString();
    resumo += vereditoDoArquivo(c);
    if (!resumo.endsWith(QLatin1Char('.')))
        resumo += QLatin1Char('.');
    resumo += tr(" Nada foi gravado.");
    L_Resumo = new QLabel(resumo, this);
    L_Resumo->setObjectName(QStringLiteral("L_Resumo"));
    L_Resumo->setWordWrap(true);
    L_Resumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrito = L_Resumo->font();
    negrito.setBold(true);
    L_Resumo->setFont(negrito);
    corpo->addWidget(L_Resumo);

    Grade_Linhas = new QTableWidget(int(c.linhas.size()), 2, this);
    Grade_Linhas->setObjectName(QStringLiteral("Grade_Linhas"));
    Grade_Linhas->setHorizontalHeaderLabels({tr("Linha"), tr("Situação")});
    Grade_Linhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade_Linhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade_Linhas->verticalHeader()->hide();
    Grade_Linhas->setWordWrap(true);
    for (int i = 0; i < int(c.linhas.size()); ++i) {
        const LinhaConferida& l = c.linhas.at(size_t(i));
        // Shows the number recorded in the result, not the table's row index i.
        auto* linha = new QTableWidgetItem(QString::number(l.linha));
        linha->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grade_Linhas->setItem(i, 0, linha);
        auto* situacao = new QTableWidgetItem(descreverLinha(l));
        // What would stop the import reads in red.
        if (!l.mensagem.isEmpty())
            situacao->setForeground(QColor(0xa0, 0, 0));
        Grade_Linhas->setItem(i, 1, situacao);
    }
    Grade_Linhas->setColumnWidth(0, 60);
    Grade_Linhas->horizontalHeader()->setStretchLastSection(true);
    // Wrapped text needs more or less height as its column changes width, so the rows are measured
    // again on each resize, including when the stretched last column follows the window.
    connect(Grade_Linhas->horizontalHeader(), &QHeaderView::sectionResized, Grade_Linhas,
            &QTableView::resizeRowsToContents);
    Grade_Linhas->setVisible(!c.linhas.empty());
    corpo->addWidget(Grade_Linhas, 1);

    resize(960, c.linhas.empty() ? 160 : 460);
}

} // namespace zelta::host
