#pragma once
// The list of write-off types opened the way the host opens it (the work of
// ex_tipo_baixa, non-modal) on a fresh installation with the demonstration
// data, and what the tests need to work in it as a user: components found
// by their names, rows found by their kind, values read back from the
// database.
#include "TestInstallation.h"

#include "platform/ui/Form.h"

#include <QStringList>
#include <QtTest>

namespace zelta::fin {
class TF_Tipo_Baixa;
}

namespace zelta::test {

class TelaTipoBaixa {
public:
    // company: the session's company (2 is the agricultural cooperative).
    explicit TelaTipoBaixa(int company = 1);
    ~TelaTipoBaixa();

    TestInstallation inst;
    BoundLibrary lib;
    fin::TF_Tipo_Baixa* lista = nullptr;
    // Errors that reached the exception handler, in order.
    QStringList erros;

    // Makes the list's current row the first write-off type of that kind (or
    // with that code) and returns its code.
    qint64 localizaTipo(const QString& tipo);
    void localizaCodigo(qint64 codigo);
    // A column of the stored write-off type.
    QVariant gravado(qint64 codigo, const QString& coluna);
    // The code the next new write-off type takes.
    qint64 proximoCodigo();
    // The code of the first stored write-off type of that kind.
    qint64 codigoDoTipo(const QString& tipo);
};

// A component of a screen by its name; fails the test when it is missing.
template <typename T>
T* componente(QObject* dono, const char* nome)
{
    T* c = dono->findChild<T*>(QLatin1String(nome));
    if (!c)
        qFatal("componente %s não encontrado em %s", nome, qPrintable(dono->objectName()));
    return c;
}

// In a search dialog shown modally: the values of a column of the rows it
// offers, and the choice of the row whose column holds a value (OK).
QStringList oferecidos(Form& pesquisa, const QString& coluna);
void escolhe(Form& pesquisa, const QString& coluna, const QString& valor);

// Clicks a tool-bar button of a screen, ticks or unticks a check box, and
// chooses an item of a radio group, as the user does.
void clica(QObject* tela, const char* botao);
void marca(QObject* tela, const char* caixa, bool ticada);
void escolheItem(QObject* tela, const char* grupo, int item);

// Makes the window the active one, as a click on it does.
void ativa(QWidget* janela);
// Replaces the text of a data-aware edit as the user types it.
void digita(QWidget* edit, const QString& texto);
// Moves the focus out of the control as Tab does (its exit handler runs).
void sai(QWidget* controle);

} // namespace zelta::test
