#pragma once
// The error dialog and the application's exception handler (Translate): a
// normal error is shown with the text the server's message function makes of
// it, its own text kept for copying; an error of the server's online
// accounting ("CTB_ONLINE") takes the accounting branch instead.
#include "platform/ui/Form.h"

#include <QString>
#include <functional>
#include <exception>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace zelta::fin {

class TF_Erro : public Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    QPushButton* SpeedButton1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(QObject* sender, const std::exception& e);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // Text of the technical information, as it goes to the clipboard.
    QString informacoesTecnicas() const;

    // The accounting branch for errors marked "CTB_ONLINE"; while none is
    // installed such errors are shown like any other.
    std::function<void(const std::exception&)> ramoContabil;

protected:
    void retranslate() override;
};

extern TF_Erro* F_Erro;

} // namespace zelta::fin
