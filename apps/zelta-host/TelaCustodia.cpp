/*
 * Builds the widgets the custody screens have in common and puts one error boundary around their
 * actions. The builders give the widgets fixed or passed object names and attach them to the
 * screen, so Qt deletes them with it. A click on the path button runs the caller's function
 * through mostrarErros, so a standard exception ends in a message instead of leaving the slot.
 */
#include "TelaCustodia.h"

#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

void mostrarErros(const std::function<void()>& acao)
{
    // SilentAbort is handled first, so a refusal the plug-in has shown does not bring up a second
    // message.
    try {
        acao();
    } catch (const SilentAbort&) {
        // The plug-in has shown its own message.
    } catch (const std::exception& e) {
        messageDlg(errorText(e), MsgType::Error, mbOK);
    }
}

DBGrid* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent)
{
    auto* grade = new DBGrid(parent);
    grade->setObjectName(nome);
    grade->setDataSource(new DataSource(&dataset, grade));
    grade->setReadOnly(true);
    grade->setRowSelect(true);
    return grade;
}

QPushButton* barraDeBotoes(Form& tela, QVBoxLayout* layout, const QString& acao, const QString& nome)
{
    auto* botoes = new QHBoxLayout;
    auto* executar = new QPushButton(acao, &tela);
    executar->setObjectName(nome);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), &tela);
    sair->setObjectName(QStringLiteral("B_Sair"));
    botoes->addWidget(executar);
    botoes->addStretch();
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    // The form is also the connection's context object, so the captured reference is not used once
    // the form is destroyed.
    QObject::connect(sair, &QPushButton::clicked, &tela, [&tela] {
        tela.setModalResult(mrCancel);
        tela.close();
    });
    return executar;
}

QLineEdit* linhaDeArquivo(QWidget* tela, QVBoxLayout* layout, const QString& rotulo, std::function<void()> escolher)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(rotulo, tela));
    auto* edit = new QLineEdit(tela);
    edit->setObjectName(QStringLiteral("E_Arquivo"));
    linha->addWidget(edit, 1);
    auto* botao = new QPushButton(QStringLiteral("..."), tela);
    botao->setObjectName(QStringLiteral("B_Arquivo"));
    linha->addWidget(botao);
    layout->addLayout(linha);
    QObject::connect(botao, &QPushButton::clicked, tela, [escolher = std::move(escolher)] { mostrarErros(escolher); });
    return edit;
}

} // namespace zelta::host
