/*
 * Walks through the application as a user would, with clicks and keys, and has Tour picture each
 * state. roteiroHost signs in, opens the main window and goes through its menus, the write-off
 * types, the custody files, the home panel and the error dialogs; roteiroBiblioteca opens the
 * library's search dialogs without a main window. Most steps share one form: tour.open or
 * tour.message takes an action that brings up a dialog and a handler that pictures and dismisses
 * it, and these nest as the dialogs do. Order matters, since later steps use files and records
 * left by earlier ones. Expected things that are missing are often logged as ERRO, and the walk
 * goes on.
 */
#include "Roteiro.h"

#include "Tour.h"

#include "zelta-host/session/Empresa.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/session/NovaInstalacao.h"
#include "zelta-host/window/MainWindow.h"

#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/report/Report.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DBGrid.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "server/Installation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>

namespace zelta::tour {

namespace {

// Null when no modal window is open. The finders built on it are handed to tour.open in place of
// an object name, for dialogs recognised by their class.
QWidget* activeModal() { return QApplication::activeModalWidget(); }

// The cast gives null for a modal window of another class, so a message box in front is not taken
// for the file dialog.
QWidget* fileDialog() { return qobject_cast<QFileDialog*>(activeModal()); }

QWidget* inputDialog() { return qobject_cast<QInputDialog*>(activeModal()); }

// Row of the grid whose field holds that text, or -1.
int rowWith(DatasetGridView* grid, const QString& field, const QString& text)
{
    // A null grid, a closed dataset and an unknown field all give the same -1 as a text that is
    // not found, so callers need a single test.
    Dataset* d = grid ? grid->dataset() : nullptr;
    if (!d || !d->active())
        return -1;
    // fetchedCount covers only the rows read so far; without fetching the rest, a type further
    // down would be reported as missing.
    d->fetchAll();
    const Field* f = d->findField(field);
    if (!f)
        return -1;
    // Compares the whole text, case and accents included, and stops at the first match when a text
    // appears twice.
    for (int row = 0; row < d->fetchedCount(); ++row)
        if (d->valueAt(row, f->index()).toString() == text)
            return row;
    return -1;
}

// Pictures the pages of a PDF file (pdftoppm), numbered after the tour's.
void picturePdf(Tour& tour, const QString& pdf, const QString& name)
{
    // pdftoppm adds a dash, the page number and the extension to this prefix, which gives the
    // names that the listing below looks for.
    const QString prefix = tour.folder().filePath(QStringLiteral("pdf-pagina"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), pdf, prefix});
    // waitForFinished is also false when the program could not be started, so a machine without
    // pdftoppm gets a log line and no page pictures. The limit is one minute.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        Tour::log(QStringLiteral("ERRO: pdftoppm: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
        return;
    }
    // pdftoppm pads page numbers to the same width, so the order of the names is the order of the
    // pages. The pattern takes each file with this prefix, so pages of an earlier PDF still under
    // such a name would be counted again.
    const QStringList pages = tour.folder().entryList({QStringLiteral("pdf-pagina-*.png")}, QDir::Files, QDir::Name);
    int page = 0;
    // The counter starts at 1 for each PDF: the second page of listagem_pdf is kept as
    // listagem_pdf_pagina2.
    for (const QString& file : pages)
        tour.keep(tour.folder().filePath(file), QStringLiteral("%1_pagina%2").arg(name).arg(++page));
}

// File dialogs: pictured, then given a path or cancelled.
void fileDialogStep(Tour& tour, QWidget* dialog, const QString& name, const QString& path)
{
    tour.shot(name);
    // An empty path means that only the picture is wanted, so the dialog is cancelled and nothing
    // is read or written.
    if (path.isEmpty()) {
        Tour::key(dialog, Qt::Key_Escape);
        return;
    }
    // This is the object name of the name box in Qt's own file dialog. Where it is not found, Esc
    // closes the dialog, which would otherwise stay open and hold up the walk.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        Tour::key(dialog, Qt::Key_Escape);
        return;
    }
    // Selecting first makes the typed path replace a name the dialog already suggests, instead of
    // being added to it.
    edit->selectAll();
    Tour::type(edit, path);
    Tour::key(edit, Qt::Key_Return);
}

// Ties a row of the demonstration's list to the file name of its pictures.
struct Tipo {
    // UTF-8 text compared in full by rowWith, so it must match the DESCRICAO of the database
    // letter for letter, accents included.
    const char* descricao;
    // Read as Latin-1 and joined to picture names, so it stays plain ASCII. The value "banco" also
    // picks the type whose tabs are all visited.
    const char* nome;
};
// The demonstration's write-off types, one of every kind.
const Tipo tipos[] = {
    {"CHEQUE PRÉ-DATADO", "cheque_pre_datado"},
    {"DEPÓSITO BANCÁRIO", "banco"},
    {"CANCELAMENTO DE TÍTULO", "cancelamento"},
    {"PAGAMENTO À VISTA", "a_vista"},
    {"DESCONTO EM FOLHA", "desconto_folha"},
    {"CONVERSÃO DE TÍTULO", "conversao"},
    {"NOTA PROMISSÓRIA", "nota_promissoria"},
    {"COMPENSAÇÃO DE ADIANTAMENTOS", "compensacao_adiantamentos"},
    {"COMPENSAÇÃO COM RETENÇÃO", "compensacao_retencao"},
    {"CHEQUE DE TERCEIRO", "cheque_terceiro"},
    {"ENCONTRO DE CONTAS", "encontro_contas"},
};

// Search dialogs: pictured, then cancelled with their Cancela button (Esc
// cancels from the grid only).
void searchStep(Tour& tour, QWidget* dialog, const QString& name)
{
    tour.shot(name);
    // Esc is only the fallback for a dialog where the button could not be clicked.
    if (!Tour::clickChild(dialog, QStringLiteral("B_Cancela")))
        Tour::key(dialog, Qt::Key_Escape);
}

// Leaves a detail screen: with changes it asks first, and the answer is no.
void sairSemGravar(Tour& tour, QWidget* d, const QString& nome)
{
    // A screen without changes closes with no question, so the handler below may not run at all.
    tour.message([&] { Tour::clickChild(d, QStringLiteral("B_Sair")); },
                 [&](QWidget* m) {
                     tour.shot(QStringLiteral("%1_sair_pergunta").arg(nome));
                     // The button is chosen by its label, with the ampersand of its shortcut.
                     Tour::answer(m, QStringLiteral("&Não"));
                 },
                 false);
    // A screen that is still open would keep the tour.open that brought it up from ending, so it
    // is closed directly.
    if (d->isVisible())
        Tour::closeWindow(d);
}

// The tabs of a detail screen and the dialogs they open, ending with the
// species of debit (ticking the entity debit asks for one from then on).
void abasDoDetalhe(Tour& tour, QWidget* d, const QString& nome)
{
    // Visits tabs 1, 2 and 3 and only then goes back to tab 0, where the debit is ticked. The
    // boxes ticked on the way alter the record, which is why sairSemGravar meets its question
    // afterwards.
    auto* abas = d->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // These searches all come up as F_PesquisaGlobal; what differs is the button that opens them
    // and the name of the picture. The dialog is cancelled each time, so nothing is added to the
    // record.
    auto pesquisa = [&](const char* botao, const char* imagem) {
        tour.open(QStringLiteral("F_PesquisaGlobal"), [&] { Tour::clickChild(d, QLatin1String(botao)); },
                  [&](QWidget* s) { searchStep(tour, s, QLatin1String(imagem)); });
    };

    Tour::clickTab(abas, 1);
    tour.shot(QStringLiteral("%1_usuarios").arg(nome));
    Tour::clickChild(d, QStringLiteral("DBCheckBox2"));
    tour.shot(QStringLiteral("%1_usuarios_permissao").arg(nome));
    pesquisa("b_adiciona", "pesquisa_usuarios");

    Tour::clickTab(abas, 2);
    tour.shot(QStringLiteral("%1_banco").arg(nome));
    Tour::clickChild(d, QStringLiteral("DBCheckBox3"));
    tour.shot(QStringLiteral("%1_banco_restricao").arg(nome));
    pesquisa("b_adiciona1", "pesquisa_contas_correntes");
    tour.open(QStringLiteral("F_Tipo_Baixa_Detalhe_Conta_Default"),
              [&] { Tour::clickChild(d, QStringLiteral("SpeedButton1")); }, [&](QWidget* c) {
                  tour.shot(QStringLiteral("conta_default_nova"));
                  // Each button of the default account screen opens a search one level deeper. The
                  // buttons are looked up under c, not d: both screens have a SpeedButton1, and
                  // the wrong parent would open the wrong dialog.
                  for (const auto& [botao, imagem] : {std::pair{"SpeedButton1", "pesquisa_empresa"},
                                                      std::pair{"b_conta_corrente", "pesquisa_conta_corrente"},
                                                      std::pair{"b_historico_bancario", "pesquisa_historico_bancario"}})
                      tour.open(QStringLiteral("F_PesquisaGlobal"), [&] { Tour::clickChild(c, QLatin1String(botao)); },
                                [&](QWidget* s) { searchStep(tour, s, QLatin1String(imagem)); });
                  // The account screen has to be left inside its own handler, before the walk
                  // returns to the tabs of the detail screen beneath it.
                  sairSemGravar(tour, c, QStringLiteral("conta_default"));
              });

    Tour::clickTab(abas, 3);
    tour.shot(QStringLiteral("%1_especies_cobranca").arg(nome));
    pesquisa("SpeedButton3", "pesquisa_especies_cobranca");

    Tour::clickTab(abas, 0);
    // Ticked before BTN_Especie is used, since the species belongs to this debit. That search
    // opens as F_PesquisaGlobal5, so the pesquisa helper, which waits for another name, does not
    // serve here.
    Tour::clickChild(d, QStringLiteral("DBCHK_GerarDebitoConta"));
    tour.shot(QStringLiteral("%1_debito_entidade").arg(nome));
    tour.open(QStringLiteral("F_PesquisaGlobal5"), [&] { Tour::clickChild(d, QStringLiteral("BTN_Especie")); },
              [&](QWidget* s) { searchStep(tour, s, QStringLiteral("pesquisa_especie_debito")); });
}

// The detail of a type, altered: its first tab, or all of its tabs and the
// dialogs they open.
void detalhe(Tour& tour, QWidget* lista, DBGrid* grade, const Tipo& tipo, bool completo)
{
    // The descriptions are UTF-8 literals; read as Latin-1 their accented letters would not match
    // and the types would seem to be missing.
    const int row = rowWith(grade, QStringLiteral("DESCRICAO"), QString::fromUtf8(tipo.descricao));
    if (row < 0) {
        // A missing type costs only its own pictures: the loop in lista goes on to the next one.
        Tour::log(QStringLiteral("ERRO: o tipo %1 não está na lista").arg(QString::fromUtf8(tipo.descricao)));
        return;
    }
    // B_Altera works on the current record, so the row has to be selected before the button is
    // clicked.
    Tour::clickCell(grade, row, 1);
    const QString nome = QStringLiteral("detalhe_") + QLatin1String(tipo.nome);
    tour.open(QStringLiteral("F_Tipo_Baixa_Detalhe"), [&] { Tour::clickChild(lista, QStringLiteral("B_Altera")); },
              [&](QWidget* d) {
                  tour.shot(nome);
                  // Only one type is asked for in full, since the tabs and their dialogs would
                  // give much the same pictures for the others.
                  if (completo)
                      abasDoDetalhe(tour, d, nome);
                  sairSemGravar(tour, d, nome);
              });
}

// Expects the list of write-off types already open and closes it at the end, which lets the
// caller's tour.open finish.
void lista(Tour& tour, QWidget* lista)
{
    tour.shot(QStringLiteral("lista_tipos_baixa"));
    auto* grade = lista->findChild<DBGrid*>(QStringLiteral("DBGrid1"));

    // The listing: preview, fit to width, next page, and saved as PDF.
    const QString pdf = tour.folder().filePath(QStringLiteral("listagem_tipos_baixa.pdf"));
    // A file left by an earlier run could make the dialog ask about replacing it, and would
    // satisfy the exists test below even if nothing were saved this time.
    QFile::remove(pdf);
    tour.open(QStringLiteral("ReportPreview"), [&] { Tour::clickChild(lista, QStringLiteral("B_Print")); },
              [&](QWidget* p) {
                  tour.shot(QStringLiteral("listagem_visualizacao"));
                  Tour::clickChild(p, QStringLiteral("B_Largura"));
                  tour.shot(QStringLiteral("listagem_visualizacao_largura"));
                  // Saved, the preview says where.
                  tour.message(
                      [&] {
                          // The message about the saved file comes only after the dialog is
                          // accepted, so the whole exchange with the dialog is the action that
                          // tour.message waits on.
                          tour.open(QStringLiteral("o diálogo Salvar"), fileDialog,
                                    [&] { Tour::clickChild(p, QStringLiteral("B_Salva")); },
                                    [&](QWidget* f) { fileDialogStep(tour, f, QStringLiteral("listagem_salvar_pdf"), pdf); });
                      },
                      [&](QWidget* m) {
                          tour.shot(QStringLiteral("listagem_salvo_em"));
                          Tour::key(m, Qt::Key_Return);
                      });
                  Tour::clickChild(p, QStringLiteral("B_Sair"));
              });
    // If the save did not go through there is no file, and the pictures of its pages are skipped.
    if (QFile::exists(pdf))
        picturePdf(tour, pdf, QStringLiteral("listagem_pdf"));

    // The filter builder: a "Contendo" criterion on the description.
    tour.open(QStringLiteral("F_FiltroGlobal"), [&] { Tour::clickChild(lista, QStringLiteral("B_Filtro")); },
              [&](QWidget* f) {
                  tour.shot(QStringLiteral("filtro"));
                  auto* campos = f->findChild<QListWidget*>(QStringLiteral("ListFieldWhere"));
                  if (campos) {
                      // The list shows each field's title beside its name.
                      auto itens = campos->findItems(QStringLiteral("DESCRICAO"), Qt::MatchExactly);
                      // The second attempt covers items such as "Descrição (DESCRICAO)". The
                      // parentheses in the pattern keep out a field whose name merely ends in
                      // DESCRICAO.
                      if (itens.isEmpty())
                          itens = campos->findItems(QStringLiteral("(DESCRICAO)"), Qt::MatchEndsWith);
                      if (!itens.isEmpty())
                          Tour::clickCell(campos, campos->row(itens.first()));
                  }
                  // The value is asked for in an input box on top of the filter window, so it is
                  // answered inside this handler before the walk goes on to the criterion.
                  tour.open(QStringLiteral("a caixa de valor"), inputDialog,
                            [&] { Tour::clickChild(f, QStringLiteral("SpeedButton11")); }, [&](QWidget* i) {
                                tour.shot(QStringLiteral("filtro_valor"));
                                auto* edit = i->findChild<QLineEdit*>();
                                // Among the types in the table above, CHEQUE PRÉ-DATADO and CHEQUE
                                // DE TERCEIRO contain this word, which makes the filtered list
                                // visibly shorter.
                                Tour::type(edit, QStringLiteral("CHEQUE"));
                                Tour::key(edit, Qt::Key_Return);
                            });
                  tour.shot(QStringLiteral("filtro_criterio"));
                  auto* abas = f->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
                  Tour::clickTab(abas, 1);
                  tour.shot(QStringLiteral("filtro_ordem"));
                  Tour::clickChild(f, QStringLiteral("B_OK"));
              });
    tour.shot(QStringLiteral("lista_tipos_baixa_filtrada"));
    // Back to every type.
    tour.open(QStringLiteral("F_FiltroGlobal"), [&] { Tour::clickChild(lista, QStringLiteral("B_Filtro")); },
              [&](QWidget* f) {
                  // The filter has to go before the loop over the types: with it still on, rowWith
                  // would find only the cheque types and detalhe would log the others as missing.
                  Tour::clickChild(f, QStringLiteral("SpeedButton1"));
                  Tour::clickChild(f, QStringLiteral("B_OK"));
              });

    // Each kind of type, and one of them through all its tabs.
    for (const Tipo& t : tipos)
        detalhe(tour, lista, grade, t, QLatin1String(t.nome) == QLatin1String("banco"));

    // A new type saved without its data.
    tour.open(QStringLiteral("F_Tipo_Baixa_Detalhe"), [&] { Tour::clickChild(lista, QStringLiteral("B_Novo")); },
              [&](QWidget* d) {
                  tour.shot(QStringLiteral("detalhe_novo"));
                  // Saving is stopped by a message, after which the detail screen is still there
                  // and has to be left like the others.
                  tour.message([&] { Tour::clickChild(d, QStringLiteral("B_Grava")); }, [&](QWidget* m) {
                      tour.shot(QStringLiteral("detalhe_novo_grava_mensagem"));
                      Tour::key(m, Qt::Key_Return);
                  });
                  sairSemGravar(tour, d, QStringLiteral("detalhe_novo"));
              });

    // Deleting asks first; the answer is no.
    Tour::clickCell(grade, 0, 1);
    tour.message([&] { Tour::clickChild(lista, QStringLiteral("B_Exclui")); }, [&](QWidget* m) {
        tour.shot(QStringLiteral("lista_exclui_pergunta"));
        Tour::answer(m, QStringLiteral("&Não"));
    });
    Tour::clickChild(lista, QStringLiteral("B_Sair"));
}

// The error dialog and the accounting inconsistencies, as the plug-in's
// exception handler shows them for errors of the database.
void erros(Tour& tour, host::HostSession& session)
{
    // Runs a statement that is expected to fail and hands back its DatabaseError. Null means that
    // the statement went through or failed in another way; the caller then skips the dialog.
    auto falha = [&](const QString& sql) -> std::unique_ptr<DatabaseError> {
        try {
            server::execSql(session.connection(), sql);
        } catch (const DatabaseError& e) {
            // Copied because the caught exception ends with this block, while the dialog is shown
            // later from the returned object.
            return std::make_unique<DatabaseError>(e);
        } catch (const std::exception& e) {
            Tour::log(QStringLiteral("ERRO: %1").arg(errorText(e)));
        }
        return nullptr;
    };
    // Relies on code 1 being taken already; were it free, the insert would succeed and no error
    // dialog would be pictured.
    if (auto e = falha(QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) "
                                      "VALUES (1, 'REPETIDO', 'C')")))
        tour.open(QStringLiteral("F_Erro"), [&] { handleException(nullptr, *e); }, [&](QWidget* w) {
            tour.shot(QStringLiteral("erro"));
            // The technical details are a right click away, on the message.
            if (QWidget* memo = Tour::child(w, QStringLiteral("Memo1"))) {
                Tour::rightClick(memo);
                tour.shot(QStringLiteral("erro_menu"));
                // The open menu holds the mouse and keyboard, so it is closed before the dialog's
                // own button is clicked.
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    Tour::key(menu, Qt::Key_Escape);
            }
            Tour::clickChild(w, QStringLiteral("SpeedButton1"));
            if (w->isVisible())
                Tour::closeWindow(w);
        });
    // An entry that does not balance: 1250.00 of debit against 1187.50 of credit leaves 62.50
    // unmatched. The database is expected to refuse it with the error that brings up the
    // inconsistencies window.
    if (auto e = falha(QStringLiteral("INSERT INTO zelta_fis.LANCAMENTO_CONTABIL (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                                      "DOCUMENTO, VALOR_DEBITO, VALOR_CREDITO) "
                                      "VALUES (1, CURRENT_DATE, 'BX-000123', 'DEVOLUÇÃO', 'NF 4.512', 1250.00, 1187.50)")))
        tour.open(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"), [&] { handleException(nullptr, *e); },
                  [&](QWidget* w) {
                      tour.shot(QStringLiteral("inconsistencias_contabeis"));
                      // Printed; without a printer the report is saved as a PDF.
                      tour.message([&] { Tour::clickChild(w, QStringLiteral("B_Imprime")); }, [&](QWidget* m) {
                          tour.shot(QStringLiteral("inconsistencias_impressas"));
                          Tour::key(m, Qt::Key_Return);
                      });
                      Tour::clickChild(w, QStringLiteral("B_Sair"));
                  });
    // roteiroHost sets this directory before the walk begins. If nothing was printed the listing
    // is empty and no page is pictured.
    const QDir impressos(Report::pdfFallbackDirectory());
    for (const QString& pdf : impressos.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        picturePdf(tour, impressos.filePath(pdf), QStringLiteral("inconsistencias_pdf"));
}

// The bank's return of a remittance: the remittance's cheques under a header
// naming the account and a trailer of nines, as the bank answers.
bool retornoDoBanco(const QString& remessa, const QString& retorno)
{
    // Both files have fixed columns, so the positions below are the format itself. Returns false
    // when the remittance is missing or too short, or when the return could not be written in
    // full.
    QFile in(remessa);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Splitting at the line feed leaves a carriage return at the end of each piece and an empty
    // last piece when the file ends with a line break.
    const QList<QByteArray> linhas = in.readAll().split('\n');
    // The account number ends at byte 45 + 10 = 55, so a shorter header could not supply it. An
    // empty file stops here as well, since splitting it gives a single empty piece.
    if (linhas.isEmpty() || linhas.first().size() < 55)
        return false;
    const QByteArray cabecalho = linhas.first();
    // Offsets count from zero: the branch takes bytes 38 to 41 and the account bytes 45 to 54 of
    // the remittance's header.
    const QByteArray agencia = cabecalho.mid(38, 4);
    const QByteArray conta = cabecalho.mid(45, 10);
    // The widths add up to 47 + 4 + 4 + 10 + 12 + 5 + 168 = 250 bytes before the line break, which
    // puts the branch at offset 47, the account at 55 and COMPE at 77. leftJustified pads but does
    // not cut; the values fit because mid returned at most 4 and 10 bytes.
    QByteArray saida = QByteArray("02RETORNO").leftJustified(47, ' ') + agencia.leftJustified(4, ' ')
                       + QByteArray().leftJustified(4, ' ') + conta.leftJustified(10, ' ')
                       + QByteArray().leftJustified(12, ' ') + QByteArray("COMPE") + QByteArray().leftJustified(168, ' ')
                       + "\r\n";
    // Only lines beginning with 1 are copied, in their order, which leaves out the remittance's
    // own header and the empty last piece. trimmed removes the carriage return left by the split,
    // and trailing blanks with it, before a new line break is added.
    for (const QByteArray& l : linhas)
        if (l.startsWith('1'))
            saida += l.trimmed() + "\r\n";
    // 47 nines and 203 blanks make the same 250 bytes as the header.
    saida += QByteArray(47, '9') + QByteArray(203, ' ') + "\r\n";
    QFile out(retorno);
    // The file is buffered, so a full disk may show only at the flush; counting the bytes written
    // is not enough to know that the return is complete.
    return out.open(QIODevice::WriteOnly) && out.write(saida) == saida.size() && out.flush();
}

// Writes a remittance, makes the bank's return out of it and imports that return. The second half
// depends on the file of the first, and conciliacao later pictures the home panel with the result.
void custodia(Tour& tour, host::MainWindow& janela)
{
    QMenuBar* barra = janela.menuBar();
    QMenu* financeiro = janela.financeiroMenu();
    // Both files go to the tour's folder: retornoDoBanco reads the first and writes the second.
    const QString remessa = tour.folder().filePath(QStringLiteral("CUSTODIA_0000001.REM"));
    const QString retorno = tour.folder().filePath(QStringLiteral("CUSTODIA_0000001.RET"));
    Tour::openMenu(barra, financeiro);
    tour.open(QStringLiteral("F_RemessaCustodiaCheque"),
              [&] { Tour::clickEntry(financeiro, QStringLiteral("RemessaCustodiaCheque")); }, [&](QWidget* w) {
                  tour.shot(QStringLiteral("host_remessa_custodia"));
                  // The dialog is opened for its picture only and cancelled by the empty path; the
                  // real path is typed into E_Arquivo further down.
                  tour.open(QStringLiteral("o diálogo de arquivo"), fileDialog,
                            [&] { Tour::clickChild(w, QStringLiteral("B_Arquivo")); },
                            [&](QWidget* f) { fileDialogStep(tour, f, QStringLiteral("host_remessa_arquivo"), {}); });
                  Tour::clickChild(w, QStringLiteral("B_Colunas"));
                  tour.shot(QStringLiteral("host_remessa_colunas"));
                  // The columns menu stays open after its picture, and the next click would only
                  // dismiss it, so it is closed here.
                  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                      Tour::key(menu, Qt::Key_Escape);
                  // Checking the batch: a list of its problems, or a message that it has none.
                  tour.open(
                      QStringLiteral("a conferência"),
                      [] {
                          // Checking ends in one of two windows, so the finder accepts either and
                          // returns null for another modal window or for none.
                          QWidget* m = activeModal();
                          return m && (m->objectName() == QLatin1String("F_ProblemasRemessa")
                                       || qobject_cast<QMessageBox*>(m))
                                     ? m
                                     : nullptr;
                      },
                      [&] { Tour::clickChild(w, QStringLiteral("B_Conferir")); },
                      [&](QWidget* c) {
                          tour.shot(QStringLiteral("host_remessa_conferencia"));
                          Tour::key(c, Qt::Key_Escape);
                          // If Esc did not dismiss the window, it is closed directly so that the
                          // walk can return to the remittance.
                          if (c->isVisible())
                              Tour::closeWindow(c);
                      });
                  // The remittance written to the tour's folder.
                  if (auto* arquivo = qobject_cast<QLineEdit*>(Tour::child(w, QStringLiteral("E_Arquivo")))) {
                      // Selecting the old content after the click makes the typed path replace it.
                      Tour::click(arquivo);
                      arquivo->selectAll();
                      Tour::type(arquivo, remessa);
                  }
                  tour.open(
                      QStringLiteral("a remessa gerada"), [] { return activeModal(); },
                      [&] { Tour::clickChild(w, QStringLiteral("B_Gerar")); },
                      [&](QWidget* m) {
                          // Whatever modal window B_Gerar brings up arrives here. With problems it
                          // is their list, and generating anyway leads to the closing message one
                          // level deeper; without them it is the closing message itself.
                          if (m->objectName() == QLatin1String("F_ProblemasRemessa")) {
                              tour.shot(QStringLiteral("host_remessa_problemas"));
                              tour.message([&] { Tour::clickChild(m, QStringLiteral("B_GerarAssimMesmo")); },
                                           [&](QWidget* g) {
                                               tour.shot(QStringLiteral("host_remessa_gerada"));
                                               Tour::key(g, Qt::Key_Return);
                                           });
                              return;
                          }
                          tour.shot(QStringLiteral("host_remessa_gerada"));
                          Tour::key(m, Qt::Key_Return);
                      });
                  tour.shot(QStringLiteral("host_remessa_depois"));
                  Tour::clickChild(w, QStringLiteral("B_Sair"));
              });

    // Must run after the remittance screen is done, because it reads the file written there. A
    // false also covers a remittance that was never generated.
    const bool temRetorno = retornoDoBanco(remessa, retorno);
    if (!temRetorno)
        Tour::log(QStringLiteral("ERRO: sem remessa, sem retorno do banco"));
    Tour::openMenu(barra, financeiro);
    tour.open(QStringLiteral("F_RetornoCustodiaChequeDetalhe"),
              [&] { Tour::clickEntry(financeiro, QStringLiteral("RetornoCustodiaCheque")); }, [&](QWidget* w) {
                  tour.shot(QStringLiteral("host_retorno_custodia"));
                  tour.open(QStringLiteral("o diálogo de arquivo"), fileDialog,
                            [&] { Tour::clickChild(w, QStringLiteral("B_Arquivo")); },
                            [&](QWidget* f) { fileDialogStep(tour, f, QStringLiteral("host_retorno_arquivo"), {}); });
                  // Without a return file the screen is still pictured and left; only the check
                  // and the import are skipped.
                  if (temRetorno) {
                      if (auto* arquivo = qobject_cast<QLineEdit*>(Tour::child(w, QStringLiteral("E_Arquivo")))) {
                          Tour::click(arquivo);
                          arquivo->selectAll();
                          Tour::type(arquivo, retorno);
                      }
                      // Checked first: what the import would do, line by line.
                      tour.open(QStringLiteral("F_ConferenciaRetorno"),
                                [&] { Tour::clickChild(w, QStringLiteral("B_Conferir")); }, [&](QWidget* c) {
                                    tour.shot(QStringLiteral("host_retorno_conferencia"));
                                    Tour::clickChild(c, QStringLiteral("B_Fechar"));
                                });
                      tour.shot(QStringLiteral("host_retorno_conferido"));
                      // The import reports through a message box, which has to be dismissed before
                      // the screen can be pictured with its result.
                      tour.message([&] { Tour::clickChild(w, QStringLiteral("B_Processar")); }, [&](QWidget* m) {
                          tour.shot(QStringLiteral("host_retorno_importado_mensagem"));
                          Tour::key(m, Qt::Key_Return);
                      });
                      tour.shot(QStringLiteral("host_retorno_importado"));
                  }
                  Tour::clickChild(w, QStringLiteral("B_Sair"));
              });
}

// The home of the window: after the remittance and its return, the batch
// confirmed; then the cooperative, whose batch was sent twelve days ago and
// never returned, calls for attention: its home, the batch's cheques and
// their listing. The window goes back to the first company.
void conciliacao(Tour& tour, host::MainWindow& janela, host::HostSession& session)
{
    // Taken first, while the window is still on the company whose batch was just sent and
    // returned.
    tour.shot(QStringLiteral("host_inicio_conciliado"));
    Dataset envio;
    envio.setDatabaseName(session.database().databaseName());
    // Changes the database directly, marking each batch of company 2 as sent. This is for
    // demonstration data only, since the former state is not put back.
    envio.setSql({QStringLiteral("UPDATE ZELTA_FIN.CUSTODIA_CHEQUE SET SITUACAO = 'E', USUARIO_ENVIO = 'FINANCEIRO2',"),
                  QStringLiteral("       DATA_ENVIO = :DATA_ENVIO WHERE CODIGO_EMPRESA = 2")});
    // Counted back from the moment of the run; a fixed date would show a different number of days
    // each time the pictures are taken.
    envio.paramByName(QStringLiteral("DATA_ENVIO")).setAsDateTime(QDateTime::currentDateTime().addDays(-12));
    envio.execSql();
    auto trocarPara = [&](int empresa) {
        QMenu* sessao = janela.sessaoMenu();
        Tour::openMenu(janela.menuBar(), sessao);
        tour.open(QStringLiteral("F_Empresa"), [&] { Tour::clickEntry(sessao, QStringLiteral("TrocarEmpresa")); },
                  [&](QWidget* w) {
                      auto* lista = qobject_cast<QComboBox*>(Tour::child(w, QStringLiteral("CB_Empresa")));
                      if (lista) {
                          // Chosen with the keyboard: Home goes to the first company and Down
                          // moves on until the entry's data is the wanted number. With companies 1
                          // and 2 listed in that order, asking for 2 takes one Down. The count
                          // bounds the loop, so an absent company does not keep it running.
                          Tour::key(lista, Qt::Key_Home);
                          for (int i = 0; i < lista->count() && lista->currentData().toInt() != empresa; ++i)
                              Tour::key(lista, Qt::Key_Down);
                      }
                      Tour::clickChild(w, QStringLiteral("B_OK"));
                  });
    };
    // Comes after the update, so that the home panel reads the altered batch when the company
    // changes.
    trocarPara(2);
    tour.shot(QStringLiteral("host_inicio_atencao"));
    auto* lotes = qobject_cast<QAbstractItemView*>(Tour::child(&janela, QStringLiteral("DBGrid_Lotes")));
    tour.open(
        QStringLiteral("F_ChequesLoteCustodia"),
        [&] {
            // The click makes the first batch the current one; without a current batch, abrirLote
            // throws instead of opening the screen.
            Tour::clickCell(lotes, 0, 1);
            Tour::key(lotes, Qt::Key_Return);
        },
        [&](QWidget* w) {
            tour.shot(QStringLiteral("host_cheques_do_lote"));
            tour.open(QStringLiteral("ReportPreview"), [&] { Tour::clickChild(w, QStringLiteral("B_Print")); },
                      [&](QWidget* p) {
                          tour.shot(QStringLiteral("host_cheques_do_lote_listagem"));
                          Tour::clickChild(p, QStringLiteral("B_Sair"));
                      });
            Tour::clickChild(w, QStringLiteral("B_Sair"));
        });
    trocarPara(1);
}

// The first start where there is no installation: the offer to create one,
// declined.
void novaInstalacao(Tour& tour, const QString& vazia)
{
    // The path must not hold an installation, or there is nothing to offer and the window does not
    // come up. Cancelling leaves the path as it was.
    tour.open(QStringLiteral("F_NovaInstalacao"), [&] { host::TF_NovaInstalacao::ofereceSeFaltar(vazia); },
              [&](QWidget* w) {
                  tour.shot(QStringLiteral("host_nova_instalacao"));
                  Tour::clickChild(w, QStringLiteral("B_Cancelar"));
              });
}

// The sign-in: a wrong password first (its message), then the installation's
// own user with Enter alone. The session it opened, or null.
std::unique_ptr<host::HostSession> entrada(Tour& tour, const QString& location, int language)
{
    host::TF_Login login(host::SessionRequest{location, {}, 1, language});
    tour.open(QStringLiteral("F_Login"), [&] { login.showModal(); }, [&](QWidget* w) {
        tour.shot(QStringLiteral("host_entrada"));
        auto* senha = qobject_cast<QLineEdit*>(Tour::child(w, QStringLiteral("E_Senha")));
        Tour::click(senha);
        Tour::type(senha, QStringLiteral("errada"));
        // The refusal is a message on top of the sign-in window, which stays open beneath it and
        // takes the second attempt.
        tour.message([&] { Tour::key(senha, Qt::Key_Return); }, [&](QWidget* m) {
            tour.shot(QStringLiteral("host_entrada_recusada"));
            Tour::key(m, Qt::Key_Return);
        });
        Tour::clickChild(w, QStringLiteral("B_Entrar"));
    });
    // Ownership passes to the caller, because the dialog that made the session ends with this
    // function. Without a successful sign-in the result is null, which roteiroHost tests.
    return login.takeSession();
}

// The menus of the host's window and the change of company, cancelled.
void menusDoHost(Tour& tour, host::MainWindow& janela)
{
    QMenuBar* barra = janela.menuBar();
    // Pictures the first menu that is neither the financial nor the session one, then stops.
    // Actions without a menu are passed over.
    for (QAction* a : barra->actions()) {
        if (a->menu() && a->menu() != janela.financeiroMenu() && a->menu() != janela.sessaoMenu()) {
            Tour::openMenu(barra, a->menu());
            tour.shot(QStringLiteral("host_menu_arquivo"));
            Tour::key(a->menu(), Qt::Key_Escape);
            break;
        }
    }
    QMenu* sessao = janela.sessaoMenu();
    Tour::openMenu(barra, sessao);
    tour.shot(QStringLiteral("host_menu_sessao"));
    // The session menu is still open from its picture, and its entry is clicked there.
    tour.open(QStringLiteral("F_Empresa"), [&] { Tour::clickEntry(sessao, QStringLiteral("TrocarEmpresa")); },
              [&](QWidget* w) {
                  tour.shot(QStringLiteral("host_trocar_empresa"));
                  Tour::clickChild(w, QStringLiteral("B_Cancelar"));
              });
}

} // namespace

// The outer order is fixed: printing is redirected before anything prints, the session is loaded
// and bound before the window is built on it, and the custody files are made before the home panel
// is pictured with their result.
void roteiroHost(Tour& tour, const QString& location, int language)
{
    // This machine has no printer: what is printed is saved here.
    Report::setPrinterLookup([] { return QPrinterInfo(); });
    // erros later looks in this same directory for what was printed, so the two must agree.
    Report::setPdfFallbackDirectory(tour.folder().filePath(QStringLiteral("impressos")));
    {
        // The subfolder named here is not created, so the offer finds no installation. The block
        // ends the temporary folder's life as soon as the offer is declined.
        QTemporaryDir vazia;
        novaInstalacao(tour, vazia.filePath(QStringLiteral("nova")));
    }
    std::unique_ptr<host::HostSession> entrou = entrada(tour, location, language);
    // A sign-in that fails costs only its own result: a session opened straight from the location
    // takes its place and the rest of the walk goes ahead.
    if (!entrou) {
        Tour::log(QStringLiteral("ERRO: a entrada não abriu a sessão; segue com o usuário da instalação"));
        entrou = std::make_unique<host::HostSession>(location);
    }
    // The window refers to this session until it is destroyed. entrou is declared before it and
    // locals are destroyed in reverse order, so the session outlives the window.
    host::HostSession& session = *entrou;
    session.loadPlugin();
    session.bind(language);
    host::MainWindow janela(session);
    janela.show();
    tour.shot(QStringLiteral("host_janela"));
    menusDoHost(tour, janela);

    QMenuBar* barra = janela.menuBar();
    QMenu* financeiro = janela.financeiroMenu();
    Tour::openMenu(barra, financeiro);
    tour.shot(QStringLiteral("host_menu_financeiro"));
    tour.open(QStringLiteral("F_Tipo_Baixa"), [&] { Tour::clickEntry(financeiro, QStringLiteral("TiposBaixa")); },
              [&](QWidget* w) { lista(tour, w); });

    custodia(tour, janela);
    conciliacao(tour, janela, session);
    erros(tour, session);

    // The same screens in Spanish and English: the plug-in's texts and Qt's.
    for (const auto& [idioma, nome] : {std::pair{2, "espanhol"}, std::pair{3, "ingles"}}) {
        if (language != 1)
            break; // the whole tour was in another language
        janela.rebind(idioma);
        Tour::openMenu(barra, financeiro);
        tour.open(QStringLiteral("F_Tipo_Baixa"), [&] { Tour::clickEntry(financeiro, QStringLiteral("TiposBaixa")); },
                  [&](QWidget* w) {
                      tour.shot(QStringLiteral("lista_tipos_baixa_%1").arg(QLatin1String(nome)));
                      tour.open(QStringLiteral("ReportPreview"), [&] { Tour::clickChild(w, QStringLiteral("B_Print")); },
                                [&](QWidget* p) {
                                    tour.open(QStringLiteral("o diálogo Salvar"), fileDialog,
                                              [&] { Tour::clickChild(p, QStringLiteral("B_Salva")); },
                                              [&](QWidget* f) {
                                                  // The empty path cancels the dialog after its
                                                  // picture: only its translated texts are wanted
                                                  // here, not another PDF.
                                                  fileDialogStep(tour, f,
                                                                 QStringLiteral("salvar_pdf_%1").arg(QLatin1String(nome)), {});
                                              });
                                    Tour::clickChild(p, QStringLiteral("B_Sair"));
                                });
                      Tour::clickChild(w, QStringLiteral("B_Sair"));
                  });
    }
    janela.rebind(1);
    // Closed before unloadPlugin, so the main window is no longer on the screen when the plug-in
    // goes.
    janela.close();
    session.unloadPlugin();
}

// Opens the session straight from the location, with no sign-in and no main window, and starts the
// library by hand. Startup, connection and language all come before the first search, which needs
// them.
void roteiroBiblioteca(Tour& tour, const QString& location, int language)
{
    host::HostSession session(location);
    fin::libraryStartup();
    // The library receives a pointer to the session's connection, so the session must live for as
    // long as the searches are used.
    fin::dbSync(&session.connection());
    LanguageDispatcher::instance().setLanguage(language);

    // The multi-select search on the customers, with the state filter. Its
    // caller names the columns, in the session's language.
    struct Titulos {
        const char *codigo, *nome, *pessoa, *juridica, *fisica;
    };
    // One row for each language, in the order of the language numbers: Portuguese, Spanish,
    // English.
    static const Titulos titulos[] = {{"Código", "Nome", "Pessoa", "Jurídica", "Física"},
                                      {"Código", "Nombre", "Persona", "Jurídica", "Física"},
                                      {"Code", "Name", "Entity", "Company", "Individual"}};
    // Language 2 gives index 1, the Spanish row. Numbers out of range fall on the nearest end: 0
    // gives Portuguese and 7 gives English.
    const Titulos& t = titulos[std::clamp(language, 1, 3) - 1];
    // The five texts are placed in a single pass, so the numbering need not follow their order in
    // the query. ATIVO is made up by the query itself: customer 2 comes out as 0 and the others as
    // 1, which gives the state filter something to tell apart.
    fin::F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
        QStringLiteral("SELECT 0 SEL, CODIGO_CLIENTE \"%1\", NOME \"%2\", "
                       "CASE TIPO_PESSOA WHEN 'J' THEN '%4' WHEN 'F' THEN '%5' END \"%3\", "
                       "CASE WHEN CODIGO_CLIENTE = 2 THEN 0 ELSE 1 END ATIVO FROM zelta_fin.CLIENTE")
            .arg(QString::fromUtf8(t.codigo), QString::fromUtf8(t.nome), QString::fromUtf8(t.pessoa),
                 QString::fromUtf8(t.juridica), QString::fromUtf8(t.fisica));
    // Open() takes no arguments here, so its settings have to be in parametrosPesquisa before the
    // call.
    fin::F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    fin::F_PesquisaGlobal5Report->parametrosPesquisa.DefaultField = 2;
    tour.open(QStringLiteral("F_PesquisaGlobal5Report"), [&] { fin::F_PesquisaGlobal5Report->Open(); },
              [&](QWidget* w) {
                  tour.shot(QStringLiteral("pesquisa_multipla"));
                  // The filter for inactive customers is changed before all are selected, so the
                  // second picture shows both effects together.
                  Tour::clickChild(w, QStringLiteral("chkInativos"));
                  Tour::clickChild(w, QStringLiteral("b_SelecionarTodos"));
                  tour.shot(QStringLiteral("pesquisa_multipla_todos"));
                  Tour::clickChild(w, QStringLiteral("B_Cancela"));
              });

    // The search with operators, as the species of debit opens it.
    tour.open(QStringLiteral("F_PesquisaGlobal5"),
              [&] {
                  fin::F_PesquisaGlobal5->Open(QStringLiteral("SELECT CODIGO_ESPECIE \"Código\", NOME \"Nome\"\n"
                                                              "  FROM ZELTA_FIN.ESPECIE_COMISSAO\n"
                                                              " WHERE OPERACAO = 'D'\n"
                                                              "   AND VISIBILIDADE_ACORDO = 1"),
                                               1, 2, 1, fin::pgWordSearch, QString());
              },
              [&](QWidget* w) { searchStep(tour, w, QStringLiteral("pesquisa_especie_debito")); });

    // The second search dialog, on the banks.
    tour.open(QStringLiteral("F_PesquisaGlobal2"),
              [&] {
                  fin::F_PesquisaGlobal2->Open(QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM zelta_fin.BANCO"), 1, 2, 1,
                                               fin::pgWordSearch);
              },
              [&](QWidget* w) { searchStep(tour, w, QStringLiteral("pesquisa_bancos")); });
    // Runs after the last dialog is closed and while the session still exists, since the session
    // is destroyed only when the function returns.
    fin::libExit();
}

} // namespace zelta::tour
