/*
 * Puts the write-off types list on screen and works it through simulated mouse and keyboard input.
 * The constructor catches errors into a list before it opens anything, then keeps its own pointer
 * to the screen that the opening left in the global F_Tipo_Baixa. The row finders move the cursor
 * of the list's own dataset, whereas the readers query the table directly, so a test can compare
 * what is shown with what is stored. The free functions find a component by name and act on it.
 */
#include "TelaTipoBaixa.h"

#include "RealInput.h"

#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ExceptionGuard.h"
#include "writeoff/U_Tipo_Baixa.h"

#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/SpeedButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace zelta::test {

// inst is declared before lib, so it is built first and lib can take it.
TelaTipoBaixa::TelaTipoBaixa(int company) : inst(true), lib(inst, 1, company)
{
    setExceptionHandler([this](QObject*, const std::exception& e) { erros << errorText(e); });
    fin::requireUsable();
    // 0 opens without a modal loop, so the call returns with the screen still open.
    fin::ExTipoBaixa(0);
    lista = fin::F_Tipo_Baixa;
}

TelaTipoBaixa::~TelaTipoBaixa()
{
    // Runs before the members are destroyed, so the screen goes while lib and inst still exist.
    delete lista;
    // Drops a clock set by a test, which may read that test's local variables.
    fin::setRelogioLocal({});
}

qint64 TelaTipoBaixa::localizaTipo(const QString& tipo)
{
    Dataset& q = *lista->Q_Tipo_Baixa;
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("TIPO")).asString() == tipo)
            return q.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger();
    qFatal("nenhum tipo de baixa do tipo %s", qPrintable(tipo));
}

void TelaTipoBaixa::localizaCodigo(qint64 codigo)
{
    Dataset& q = *lista->Q_Tipo_Baixa;
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger() == codigo)
            return;
    qFatal("tipo de baixa %lld não está na lista", codigo);
}

QVariant TelaTipoBaixa::gravado(qint64 codigo, const QString& coluna)
{
    return inst.scalar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM zelta_fin.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = ?"),
                       {codigo});
}

// With highest code 20 this gives 21; an empty table gives NULL, read as 0, hence 1.
qint64 TelaTipoBaixa::proximoCodigo()
{
    // Sequences on either backend hand out the value after the highest code.
    return inst.scalar(QStringLiteral("SELECT MAX(CODIGO_TIPO_BAIXA) FROM zelta_fin.TIPO_BAIXA")).toLongLong() + 1;
}

qint64 TelaTipoBaixa::codigoDoTipo(const QString& tipo)
{
    return inst.scalar(QStringLiteral("SELECT MIN(CODIGO_TIPO_BAIXA) FROM zelta_fin.TIPO_BAIXA WHERE TIPO = ?"), {tipo})
        .toLongLong();
}

QStringList oferecidos(Form& pesquisa, const QString& coluna)
{
    Dataset& q = *componente<Dataset>(&pesquisa, "Query");
    QStringList valores;
    for (q.first(); !q.eof(); q.next())
        valores << q.fieldByName(coluna).asString();
    return valores;
}

// Clicks the first column that is not hidden. The cursor goes back to the first row beforehand, so
// the recNo check, counted from 0, shows that the click itself selected the row.
void escolhe(Form& pesquisa, const QString& coluna, const QString& valor)
{
    Dataset& q = *componente<Dataset>(&pesquisa, "Query");
    auto* grade = componente<DBGrid>(&pesquisa, "DBGrid1");
    int visivel = 0;
    while (visivel < grade->columnCount() && grade->isColumnHidden(visivel))
        ++visivel;
    int linha = 0;
    for (q.first(); !q.eof(); q.next(), ++linha)
        if (q.fieldByName(coluna).asString() == valor) {
            q.first(); // the user's click makes it current
            clickCell(grade, grade->model()->index(linha, visivel));
            QCOMPARE(q.recNo(), linha);
            press(componente<SpeedButton>(&pesquisa, "B_OK"));
            return;
        }
    QFAIL(qPrintable(QStringLiteral("%1 = %2 não é oferecido").arg(coluna, valor)));
}

void clica(QObject* tela, const char* botao) { press(componente<SpeedButton>(tela, botao)); }

void marca(QObject* tela, const char* caixa, bool ticada) { setTicked(componente<DBCheckBox>(tela, caixa), ticada); }

void escolheItem(QObject* tela, const char* grupo, int item) { press(componente<DBRadioGroup>(tela, grupo)->button(item)); }

// Tries ten times at most and then only warns, leaving the test to go on.
void ativa(QWidget* janela)
{
    // A window that closed hands the activation on to another one a moment
    // later: wait for that to settle, then take it back.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        QTest::qWait(10);
        if (QApplication::activeWindow() == janela)
            return;
        janela->activateWindow();
        QTest::qWaitForWindowActive(janela, 200);
    }
    qWarning("a janela %s não ficou ativa", qPrintable(janela->objectName()));
}

// Select-all and Backspace empty a line edit first; any other widget is typed into as it stands.
void digita(QWidget* edit, const QString& texto)
{
    ativa(edit->window());
    edit->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(edit)) {
        e->selectAll();
        if (!e->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
    }
    typeText(edit, texto);
}

void sai(QWidget* controle) { QTest::keyClick(controle, Qt::Key_Tab); }

} // namespace zelta::test
