/*
 * Decides whether a folder needs a new installation and, if so, asks the user and creates it.
 * ofereceSeFaltar is the way in: it looks for database files and shows the form only when it finds
 * none. The form stays open until the creation succeeds or the user gives up, and that result
 * becomes the answer to the caller.
 */
#include "NovaInstalacao.h"

#include "platform/Errors.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"
#include "server/Schema.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelta::host {

TF_NovaInstalacao::TF_NovaInstalacao(const QString& location, QWidget* parent) : Form(parent), location_(location)
{
    setObjectName(QStringLiteral("F_NovaInstalacao"));
    setWindowTitle(tr("ZELTA Financeiro - Nova instalação"));
    auto* layout = new QVBoxLayout(this);
    L_Mensagem = new QLabel(tr("Não há instalação do ZELTA Financeiro em\n%1.\n\nDeseja criá-la agora?")
                                .arg(QDir::toNativeSeparators(location)),
                            this);
    L_Mensagem->setObjectName(QStringLiteral("L_Mensagem"));
    layout->addWidget(L_Mensagem);
    RB_Demonstracao = new QRadioButton(tr("Com &dados de demonstração (duas empresas, contas, cheques e um lote "
                                                      "de custódia)"),
                                       this);
    RB_Demonstracao->setObjectName(QStringLiteral("RB_Demonstracao"));
    // Radio buttons under the same parent exclude each other, so this one starts as the choice,
    // and B_CriarClick needs to read only this one: unchecked means empty.
    RB_Demonstracao->setChecked(true);
    layout->addWidget(RB_Demonstracao);
    RB_Vazia = new QRadioButton(tr("&Vazia"), this);
    RB_Vazia->setObjectName(QStringLiteral("RB_Vazia"));
    layout->addWidget(RB_Vazia);
    auto* botoes = new QDialogButtonBox(this);
    B_Criar = botoes->addButton(tr("C&riar"), QDialogButtonBox::AcceptRole);
    B_Criar->setObjectName(QStringLiteral("B_Criar"));
    B_Criar->setDefault(true);
    B_Cancelar = botoes->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    layout->addWidget(botoes);
    connect(B_Criar, &QPushButton::clicked, this, [this] { B_CriarClick(); });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

void TF_NovaInstalacao::B_CriarClick()
{
    // A failed creation shows its message and returns without a modal result, so the user can try
    // again or cancel.
    try {
        HourglassCursor ampulheta;
        server::createInstallation(location_, RB_Demonstracao->isChecked());
    } catch (const std::exception& e) {
        messageDlg(errorText(e), MsgType::Error, mbOK);
        return;
    }
    setModalResult(mrOk);
}

bool TF_NovaInstalacao::ofereceSeFaltar(const QString& location)
{
    // A server location is no folder, so it is answered before any file is looked for.
    if (server::isPostgresLocation(location))
        return true;
    // One file is enough: a schema named abc counts as present when abc.db exists in the folder.
    for (const QString& schema : server::schemaNames())
        if (QFileInfo::exists(QDir(location).filePath(schema + QStringLiteral(".db"))))
            return true; // there is one, whole or not: opening it tells
    TF_NovaInstalacao tela(location);
    return tela.showModal() == mrOk;
}

} // namespace zelta::host
