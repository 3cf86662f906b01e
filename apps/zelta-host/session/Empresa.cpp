/*
 * Builds the dialog that offers a list of companies in a combo box and reports through its modal
 * result whether one was chosen, its code then being read with empresa().
 */
#include "Empresa.h"

#include "Login.h"

#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

TF_Empresa::TF_Empresa(const QList<Company>& empresas, int atual, QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Empresa"));
    setWindowTitle(tr("Trocar de empresa"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    CB_Empresa = new QComboBox(this);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    // Keeps room for 30 characters even when the names are short or the list is empty.
    CB_Empresa->setMinimumContentsLength(30);
    preencheEmpresas(CB_Empresa, empresas, atual);
    campos->addRow(tr("&Empresa:"), CB_Empresa);
    layout->addLayout(campos);
    auto* botoes = new QDialogButtonBox(this);
    B_OK = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Cancelar = botoes->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    layout->addWidget(botoes);
    // OK with no valid company closes as a cancel, so a caller that gets mrOk from this button had
    // a code above zero at that moment.
    connect(B_OK, &QPushButton::clicked, this, [this] { setModalResult(empresa() > 0 ? mrOk : mrCancel); });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    CB_Empresa->setFocus();
    // Comes last, since the size depends on the widgets added above.
    adjustSize();
}

int TF_Empresa::empresa() const { return empresaEscolhida(CB_Empresa); }

} // namespace zelta::host
