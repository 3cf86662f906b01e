/*
 * Gives the custody screens their common tool strip, buttons, file line and error display. Actions
 * passed to botao and linhaDeArquivo run inside mostrarErros, so a std::exception thrown by a
 * click handler becomes a message and does not escape into Qt's event loop. Handlers can therefore
 * simply throw to refuse.
 */
#include "TelaCustodia.h"

#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Format.h"
#include "platform/widgets/ToolBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

namespace {
// Texts of this file: the custody screens' shared buttons, in the session's language.
class TextosTelaCustodia {
    Q_DECLARE_TR_FUNCTIONS(TextosTelaCustodia)
};
} // namespace

void mostrarErros(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        mostrarErro(e);
    }
}

void mostrarErro(const std::exception& e)
{
    if (dynamic_cast<const SilentAbort*>(&e))
        return; // the plug-in has shown its own message
    messageDlg(clerkText(e), MsgType::Error, mbOK);
}

QVBoxLayout* faixaDeFerramentas(Form& tela, ToolStrip& faixa)
{
    faixa = makeToolStrip(&tela);
    faixa.ToolBar1->setButtonSize(80, 26);
    return placeUnderToolStrip(&tela, faixa);
}

void larguraParaOTexto(SpeedButton* botao)
{
    // The "&" only marks the shortcut letter and takes no room, so "&Sair" is measured as "Sair".
    // The width only grows: a text of 70 pixels needs 90, so a button of 80 becomes 90 and one of
    // 120 stays.
    QString texto = botao->text();
    texto.remove(QLatin1Char('&'));
    const int necessaria =
        qMax(botao->fontMetrics().horizontalAdvance(texto) + 20, botao->icon().isNull() ? 0 : botao->sizeHint().width());
    if (botao->width() < necessaria)
        botao->setFixedWidth(necessaria);
}

SpeedButton* botao(ToolBar* barra, const QString& nome, const QString& texto, const QString& dica,
                   const QString& glifo, std::function<void()> acao, int largura)
{
    SpeedButton* b = barra->addButton(nome, texto, dica, largura);
    b->setGlyph(glifo);
    // Comes after setGlyph because the width depends on whether there is an icon.
    larguraParaOTexto(b);
    b->onClick = [acao = std::move(acao)](QObject*) { mostrarErros(acao); };
    return b;
}

SpeedButton* botaoSair(Form& tela, ToolBar* barra)
{
    SpeedButton* sair = barra->addButton(QStringLiteral("B_Sair"), TextosTelaCustodia::tr("&Sair"), TextosTelaCustodia::tr("Fecha a tela"));
    sair->setGlyph(QStringLiteral("application-exit"));
    larguraParaOTexto(sair);
    // The form is captured by reference, so the button must not outlive it.
    sair->onClick = [&tela](QObject*) {
        tela.setModalResult(mrCancel);
        tela.close();
    };
    return sair;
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
    // With tela as the context object, Qt drops the connection when the screen is destroyed, so
    // the action cannot run on a screen that is gone.
    QObject::connect(botao, &QPushButton::clicked, tela, [escolher = std::move(escolher)] { mostrarErros(escolher); });
    return edit;
}

} // namespace zelta::host
