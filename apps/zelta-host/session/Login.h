#pragma once
// The sign-in of the window: user, password, company and language. The
// installation's own user comes filled in and signs in with the password its
// configuration holds, so Enter alone opens the default company; any other
// user types a password, checked as the installation checks it. The language
// is the one the command line asked for, else the one the user chose last,
// else the host's; choosing another translates the sign-in at once, and the
// choice is remembered for the user who signs in.
#include "HostSession.h"

#include "platform/ui/Form.h"

#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelta::host {

// Fills a company list, its items carrying the codes, the current one chosen.
void preencheEmpresas(QComboBox* lista, const QList<Company>& empresas, int atual);
// The code of the company chosen (or typed) in the list; 0 when none.
int empresaEscolhida(const QComboBox* lista);

class TF_Login : public Form {
    Q_OBJECT
public:
    explicit TF_Login(const SessionRequest& request, QWidget* parent = nullptr);
    ~TF_Login() override;

    // The session the sign-in opened; null until then.
    HostSession* session() const { return session_.get(); }
    std::unique_ptr<HostSession> takeSession() { return std::move(session_); }

    QLabel* L_Instalacao;
    QLineEdit* E_Usuario;
    QLineEdit* E_Senha;
    QComboBox* CB_Empresa;
    QComboBox* CB_Idioma;
    QPushButton* B_Entrar;
    QPushButton* B_Cancelar;

    // The language chosen (1 Portuguese, 2 Spanish, 3 English).
    int idioma() const;

protected:
    // The texts of the sign-in in the language of the moment.
    void retranslate() override;

private:
    void CB_IdiomaChange();
    void E_UsuarioChange();
    void B_EntrarClick();
    bool usuarioDaInstalacao() const;
    QString dicaDaSenha() const;

    QString location_;
    QString installationUser_;
    int idiomaPedido_ = 0; // the command line's; 0 when none
    QFormLayout* campos_ = nullptr;
    QLabel* titulo_ = nullptr;
    std::unique_ptr<HostSession> session_;
};

} // namespace zelta::host
