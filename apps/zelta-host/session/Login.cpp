/*
 * Signs a user in and keeps the opened HostSession for the caller to take. The constructor builds
 * the widgets, opens a short-lived session to list the companies, and settles the language before
 * it connects any signal. From then on a change of user may change the language, which is applied
 * to the host and to the texts of the form at once. B_EntrarClick gathers the fields into a
 * SessionRequest, and the form closes with mrOk once a session has been built from it.
 */
#include "Login.h"

#include "HostLanguage.h"

#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::host {

// The first item added to an empty list becomes the current one, so a code that is not found
// leaves the first company chosen: with codes 1, 2 and 5, asking for 5 selects the third row and
// asking for 9 stays on the first.
void preencheEmpresas(QComboBox* lista, const QList<Company>& empresas, int atual)
{
    lista->clear();
    for (const Company& e : empresas) {
        lista->addItem(e.caption(), e.code);
        if (e.code == atual)
            lista->setCurrentIndex(lista->count() - 1);
    }
    if (empresas.isEmpty()) {
        // Companies unknown before the sign-in: the code is typed.
        lista->setEditable(true);
        // The validator and the text belong to the line edit that setEditable creates, so they
        // come after it. Nine digits at most keep the typed code within an int.
        lista->setValidator(new QIntValidator(1, 999999999, lista));
        lista->setEditText(QString::number(atual > 0 ? atual : 1));
    }
}

int empresaEscolhida(const QComboBox* lista)
{
    // Typed text that matches no item is read as the code itself, " 12" giving 12. Text that is no
    // number, or a list with nothing chosen, gives 0, which B_EntrarClick refuses.
    if (lista->isEditable() && lista->findText(lista->currentText()) < 0)
        return lista->currentText().trimmed().toInt();
    return lista->currentData().toInt();
}

TF_Login::TF_Login(const SessionRequest& request, QWidget* parent)
    : Form(parent), location_(request.location), idiomaPedido_(request.language)
{
    setObjectName(QStringLiteral("F_Login"));
    // On failure installationUser_ stays empty, so usuarioDaInstalacao() is false whatever the
    // name and the focus starts on the password.
    try {
        installationUser_ = HostSession::installationUser(location_);
    } catch (const std::exception&) {
        // A location that cannot be read: the sign-in says why.
    }

    auto* layout = new QVBoxLayout(this);
    titulo_ = new QLabel(QStringLiteral("ZELTA Financeiro"), this);
    QFont fonte = titulo_->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.6);
    fonte.setBold(true);
    titulo_->setFont(fonte);
    titulo_->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo_);

    auto* campos = campos_ = new QFormLayout;
    L_Instalacao = new QLabel(server::isPostgresLocation(location_) ? location_ : QDir::toNativeSeparators(location_), this);
    L_Instalacao->setObjectName(QStringLiteral("L_Instalacao"));
    L_Instalacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    campos->addRow(QString(), L_Instalacao);
    E_Usuario = new QLineEdit(request.login.user.isEmpty() ? installationUser_ : request.login.user.toUpper(), this);
    E_Usuario->setObjectName(QStringLiteral("E_Usuario"));
    campos->addRow(QString(), E_Usuario);
    E_Senha = new QLineEdit(this);
    E_Senha->setObjectName(QStringLiteral("E_Senha"));
    E_Senha->setEchoMode(QLineEdit::Password);
    campos->addRow(QString(), E_Senha);
    CB_Empresa = new QComboBox(this);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Empresa->setMinimumContentsLength(30);
    campos->addRow(QString(), CB_Empresa);
    CB_Idioma = new QComboBox(this);
    CB_Idioma->setObjectName(QStringLiteral("CB_Idioma"));
    for (int language = 1; language <= 3; ++language)
        CB_Idioma->addItem(languageName(language), language);
    campos->addRow(QString(), CB_Idioma);
    layout->addLayout(campos);

    auto* botoes = new QDialogButtonBox(this);
    B_Entrar = botoes->addButton(QString(), QDialogButtonBox::AcceptRole);
    B_Entrar->setObjectName(QStringLiteral("B_Entrar"));
    B_Entrar->setDefault(true);
    B_Cancelar = botoes->addButton(QString(), QDialogButtonBox::RejectRole);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    layout->addWidget(botoes);

    // The companies as the installation's own user sees them, the default
    // one chosen unless another was asked for; when that user cannot sign
    // in, the code is typed.
    QList<Company> empresas;
    int atual = request.company;
    // This session lives only inside the try block. When it fails, the list stays empty and
    // preencheEmpresas turns it into a typed field, showing the company asked for, or 1 when none
    // was.
    try {
        HostSession consulta(SessionRequest{location_, Login{}, 0});
        empresas = consulta.companies();
        if (atual <= 0)
            atual = consulta.company();
    } catch (const std::exception&) {
    }
    preencheEmpresas(CB_Empresa, empresas, atual);

    // Set before the signals are connected, so no handler runs yet; the two direct calls below do
    // that work once. E_UsuarioChange goes first because it may still replace the language that
    // CB_IdiomaChange then applies.
    CB_Idioma->setCurrentIndex(CB_Idioma->findData(idiomaPedido_ ? idiomaPedido_ : hostLanguage()));
    E_UsuarioChange();
    CB_IdiomaChange();
    connect(CB_Idioma, &QComboBox::currentIndexChanged, this, [this] { CB_IdiomaChange(); });
    connect(E_Usuario, &QLineEdit::textChanged, this, [this] { E_UsuarioChange(); });
    connect(B_Entrar, &QPushButton::clicked, this, [this] { B_EntrarClick(); });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] {
        setModalResult(mrCancel);
        close();
    });
    // With the installation's own user nothing needs typing, so the focus goes straight to the
    // button.
    if (usuarioDaInstalacao())
        B_Entrar->setFocus();
    else
        E_Senha->setFocus();
}

TF_Login::~TF_Login() = default;

bool TF_Login::usuarioDaInstalacao() const
{
    // Without the test for empty, a blank user field would match an installation whose user could
    // not be read. Spaces around the name and its case do not count.
    return !installationUser_.isEmpty() && E_Usuario->text().trimmed().compare(installationUser_, Qt::CaseInsensitive) == 0;
}

// The installation's own user may leave the password empty.
QString TF_Login::dicaDaSenha() const
{
    return usuarioDaInstalacao() ? tr("(a da configuração da instalação)") : QString();
}

int TF_Login::idioma() const { return CB_Idioma->currentData().toInt(); }

void TF_Login::retranslate()
{
    setWindowTitle(tr("ZELTA Financeiro - Entrada"));
    const QPair<QWidget*, QString> rotulos[] = {{L_Instalacao, tr("Instalação:")},
                                                {E_Usuario, tr("&Usuário:")},
                                                {E_Senha, tr("&Senha:")},
                                                {CB_Empresa, tr("&Empresa:")},
                                                {CB_Idioma, tr("&Idioma:")}};
    for (const auto& [campo, texto] : rotulos)
        if (auto* rotulo = qobject_cast<QLabel*>(campos_->labelForField(campo)))
            rotulo->setText(texto);
    B_Entrar->setText(tr("E&ntrar"));
    B_Cancelar->setText(tr("&Cancelar"));
    E_Senha->setPlaceholderText(dicaDaSenha());
}

// The sign-in, and whatever the host shows next, in the language chosen.
void TF_Login::CB_IdiomaChange()
{
    // The language is switched first, since the tr() calls in retranslate() look up the texts in
    // force at that moment.
    setHostLanguage(idioma());
    retranslate();
}

void TF_Login::E_UsuarioChange()
{
    // The language the user chose last, unless the command line named one.
    const int lembrado = idiomaPedido_ ? 0 : rememberedLanguage(E_Usuario->text());
    // 0 means there is nothing to apply. Once the form is connected, moving the index also runs
    // CB_IdiomaChange, so a remembered 2 while 1 is shown translates the whole form; an equal
    // language leaves it alone.
    if (lembrado && lembrado != idioma())
        CB_Idioma->setCurrentIndex(CB_Idioma->findData(lembrado));
    // The hint depends on the name as well as on the language, so it is renewed here even when the
    // language stays.
    E_Senha->setPlaceholderText(dicaDaSenha());
}

void TF_Login::B_EntrarClick()
{
    SessionRequest request;
    request.location = location_;
    request.login.user = E_Usuario->text().trimmed();
    // The installation's own user with no password typed takes the one its
    // configuration holds; anyone else signs in with what was typed.
    if (!E_Senha->text().isEmpty() || !usuarioDaInstalacao())
        request.login.password = E_Senha->text();
    request.company = empresaEscolhida(CB_Empresa);
    try {
        // The checks of the fields throw inside the try, so they end in the same message and the
        // same retry as a refused sign-in.
        if (request.login.user.isEmpty())
            throw Error(tr("Informe o usuário."));
        if (request.company <= 0)
            throw Error(tr("Escolha a empresa."));
        request.language = idioma();
        HourglassCursor ampulheta;
        // session_ is assigned only after the constructor has succeeded; one that throws leaves it
        // untouched. The language is stored afterwards, under the user name the session reports
        // and not the text typed.
        session_ = std::make_unique<HostSession>(request);
        rememberLanguage(session_->user(), idioma());
    } catch (const std::exception& e) {
        messageDlg(clerkText(e), MsgType::Error, mbOK);
        // Only the password is cleared: user, company and language stay for another try. Returning
        // before setModalResult keeps the form open.
        E_Senha->clear();
        E_Senha->setFocus();
        return;
    }
    setModalResult(mrOk);
    close();
}

} // namespace zelta::host
