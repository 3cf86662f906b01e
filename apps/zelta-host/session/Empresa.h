#pragma once
// The choice of another company for the session (menu Sessão).
#include "HostSession.h"

#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace zelta::host {

class TF_Empresa : public Form {
    Q_OBJECT
public:
    TF_Empresa(const QList<Company>& empresas, int atual, QWidget* parent = nullptr);

    // The code of the company chosen.
    int empresa() const;

    QComboBox* CB_Empresa;
    QPushButton* B_OK;
    QPushButton* B_Cancelar;
};

} // namespace zelta::host
