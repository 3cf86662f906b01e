#pragma once
// The first start without an installation: the window offers to create it
// where it was looked for, empty or with demonstration data.
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zelta::host {

class TF_NovaInstalacao : public Form {
    Q_OBJECT
public:
    explicit TF_NovaInstalacao(const QString& location, QWidget* parent = nullptr);

    // A folder that holds no installation yet: offers to create one there.
    // False when the user declined; true when one is there now, or the
    // location is a server's (a server's database is created by init).
    static bool ofereceSeFaltar(const QString& location);

    QLabel* L_Mensagem;
    QRadioButton* RB_Demonstracao;
    QRadioButton* RB_Vazia;
    QPushButton* B_Criar;
    QPushButton* B_Cancelar;

private:
    void B_CriarClick();

    QString location_;
};

} // namespace zelta::host
