/*
 * Finds Portuguese texts left on the screen in another language. The constructor reads the
 * catalogues once into a set of exact originals and a list of patterns, and the README into a set
 * of exceptions; emPortugues then takes what textosVisiveis collects and looks it up through
 * original. Catalogue, exceptions and screen all pass through normalizado, so a change there moves
 * both sides of the comparison together. The lookups are const and read the windows anew at each
 * call, so one checker serves a whole tour.
 */
#include "VerificaIdioma.h"

#include "zelta-host/reconciliation/GradeConciliacao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QXmlStreamReader>

namespace zelta::tour {

namespace {

// A text with arguments (%1, %n) is compared as a pattern when what is
// fixed in it says enough to be told apart from data.
constexpr int letrasFixasMinimas = 8;

QString semRichText(const QString& texto)
{
    // Plain text must not go through the document: read as HTML its line breaks would turn into
    // blanks, and emPortugues splits on them.
    if (!Qt::mightBeRichText(texto))
        return texto;
    QTextDocument documento;
    documento.setHtml(texto);
    return documento.toPlainText();
}

} // namespace

QString normalizado(const QString& texto)
{
    QString t = semRichText(texto);
    // The doubled "&&" stands for a real ampersand, so it is parked as \x01 while the accelerator
    // marks go: "Salvar && &Sair" ends as "Salvar & Sair".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t = t.trimmed();
    // One mark goes per pass, with the blanks before it, so mixed endings go too: "Nome :..."
    // becomes "Nome :" and then "Nome". A text made of such marks alone ends empty.
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1String("...")))
        t = t.endsWith(QLatin1String("...")) ? t.chopped(3).trimmed() : t.chopped(1).trimmed();
    return t;
}

VerificaIdioma::VerificaIdioma(const QString& pastaCatalogos, const QString& idioma)
{
    const QDir pasta(pastaCatalogos);
    // For "es" the filter is "*_es.ts". A folder or language with no such file leaves the tables
    // empty, which main tells by originais() being 0.
    for (const QString& nome : pasta.entryList({QStringLiteral("*_%1.ts").arg(idioma)}, QDir::Files)) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&arquivo);
        QString origem, traducao;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                // Cleared at the start of a message, so that one lacking an element does not
                // inherit the text of the message before. A message with an empty translation
                // counts as reading differently, and its original is looked for.
                origem.clear();
                traducao.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                origem = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                // Plural translations sit in child elements; without this option they would raise
                // a reader error and end the reading of that catalogue. Their forms come joined in
                // one text, which serves since it is just compared with the source.
                traducao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                acrescentar(origem, traducao);
            }
        }
    }
    // A text that some catalogue keeps as it is reads right in that
    // language too ("Banco" is Spanish as well): it cannot be told apart.
    exatos_ -= iguais_;
    // The texts kept in Portuguese on purpose: the quoted ones of that
    // section of the catalogues' README; "WINDOW: text" keeps a text in
    // that window only.
    QFile leiaMe(pasta.filePath(QStringLiteral("README.md")));
    // Without a README there are no exceptions and the check goes on.
    if (leiaMe.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool naSecao = false;
        static const QRegularExpression citado(QStringLiteral("\"([^\"]+)\""));
        while (!leiaMe.atEnd()) {
            const QString linha = QString::fromUtf8(leiaMe.readLine());
            // Another "## " heading closes the section; a deeper one ("### ") does not match the
            // prefix and stays inside it.
            if (linha.startsWith(QLatin1String("## ")))
                naSecao = linha.contains(QLatin1String("Kept in Portuguese on purpose"));
            else if (naSecao)
                for (auto it = citado.globalMatch(linha); it.hasNext();)
                    mantidos_.insert(normalizado(it.next().captured(1)));
        }
    }
}

// Sorts one message into iguais_, exatos_ or padroes_, or drops it. The constructor takes iguais_
// out of exatos_ after the last catalogue, because a later file may keep a text that an earlier
// one translates.
void VerificaIdioma::acrescentar(const QString& origem, const QString& traducao)
{
    const QString o = normalizado(origem);
    // Only what reads differently in the other language can be told, and
    // a letter or two is as likely a code from the data.
    if (int(std::count_if(o.begin(), o.end(), [](QChar c) { return c.isLetter(); })) < 2)
        return;
    if (normalizado(traducao) == o) {
        iguais_.insert(o);
        return;
    }
    static const QRegularExpression argumento(QStringLiteral("%(\\d+|n|L\\d+)"));
    if (!o.contains(argumento)) {
        exatos_.insert(o);
        return;
    }
    // Counts the letters left without the arguments: "%1 de %2" leaves 2 and is dropped, since it
    // would match too much data; "Lote %1 enviado" leaves 11 and becomes a pattern.
    QString fixo = o;
    fixo.remove(argumento);
    if (int(std::count_if(fixo.begin(), fixo.end(), [](QChar c) { return c.isLetter(); })) < letrasFixasMinimas)
        return;
    // The fixed pieces are escaped, so that a dot or bracket in a text stands for itself, and an
    // argument becomes ".*", which accepts an empty value too.
    QString padrao;
    qsizetype inicio = 0;
    for (auto it = argumento.globalMatch(o); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        padrao += QRegularExpression::escape(o.mid(inicio, m.capturedStart() - inicio)) + QStringLiteral(".*");
        inicio = m.capturedEnd();
    }
    padrao += QRegularExpression::escape(o.mid(inicio));
    // Anchored, so the whole shown text has to fit, not a part of it; the option lets an argument
    // hold line breaks.
    padroes_ << QRegularExpression(QRegularExpression::anchoredPattern(padrao),
                                   QRegularExpression::DotMatchesEverythingOption);
}

// The exceptions come first, so they win over both tables. A text found by pattern returns the
// regular expression, not the catalogue's wording; emPortugues just asks whether the result is
// empty.
QString VerificaIdioma::original(const QString& mostrado) const
{
    const QString t = normalizado(mostrado);
    if (t.isEmpty() || mantidos_.contains(t))
        return {};
    if (exatos_.contains(t))
        return t;
    for (const QRegularExpression& p : padroes_)
        if (p.match(t).hasMatch())
            return p.pattern();
    return {};
}

QStringList VerificaIdioma::emPortugues() const
{
    QStringList achados;
    for (const QString& linha : textosVisiveis()) {
        // Cut at the first ": " alone, so "Main: Erro: x" gives "Main" and "Erro: x".
        const QString janela = linha.section(QStringLiteral(": "), 0, 0);
        const QString texto = linha.section(QStringLiteral(": "), 1);
        if (mantidos_.contains(janela + QStringLiteral(": ") + normalizado(texto)))
            continue; // kept in that window only
        // A text of several lines is read line by line, and whole.
        QStringList partes = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The whole text goes first: a message found whole is reported whole, and the break below
        // keeps its lines from being reported again.
        if (partes.size() > 1)
            partes.prepend(texto);
        for (const QString& parte : partes)
            if (!original(parte).isEmpty()) {
                // Written normalised, so "&Salvar" and "Salvar..." in one window become a single
                // finding once duplicates are removed.
                achados << janela + QStringLiteral(": ") + normalizado(parte);
                break;
            }
    }
    achados.removeDuplicates();
    return achados;
}

QStringList textosVisiveis()
{
    QStringList textos;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (!janela->isVisible())
            continue;
        // This name is the WINDOW part that the README's exceptions must match.
        const QString nome = janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className())
                                                             : janela->objectName();
        auto mais = [&](const QString& texto) {
            if (!texto.trimmed().isEmpty())
                textos << nome + QStringLiteral(": ") + texto;
        };
        mais(janela->windowTitle());
        QList<QWidget*> widgets = janela->findChildren<QWidget*>();
        // findChildren leaves the window itself out, and its own tip, actions and message texts
        // are wanted too.
        widgets.prepend(janela);
        for (QWidget* w : widgets) {
            // Asked relative to the window, which skips the pages of tabs not in front.
            if (!w->isVisibleTo(janela))
                continue;
            mais(w->toolTip());
            if (auto* l = qobject_cast<QLabel*>(w))
                mais(l->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                mais(b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                mais(g->title());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                mais(e->placeholderText());
            else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // The entries of a closed list are read too, not just the current one.
                for (int i = 0; i < c->count(); ++i)
                    mais(c->itemText(i));
            } else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i) {
                    mais(t->tabText(i));
                    mais(t->tabToolTip(i));
                }
            } else if (auto* s = qobject_cast<QStatusBar*>(w)) {
                mais(s->currentMessage());
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                mais(p->toPlainText());
            } else if (auto* x = qobject_cast<QTextEdit*>(w)) {
                mais(x->toPlainText());
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w)) {
                // (A header reads the model of its view: its titles are read there.)
                QAbstractItemModel* m = v->model();
                if (!m)
                    continue;
                for (int c = 0; c < m->columnCount(); ++c)
                    mais(m->headerData(c, Qt::Horizontal).toString());
                // A grid of the host's draws its cells with texts of its own.
                const auto* grade = dynamic_cast<const host::GradeConciliacao*>(v);
                // The first 50 rows stand for the grid, which bounds the cost of each picture; a
                // text found just in later rows is not seen.
                for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
                    for (int c = 0; c < m->columnCount(); ++c) {
                        if (grade) {
                            mais(grade->texto(r, c)); // its tip is the same text
                            continue;
                        }
                        mais(m->index(r, c).data(Qt::DisplayRole).toString());
                        mais(m->index(r, c).data(Qt::ToolTipRole).toString());
                    }
            }
            for (QAction* a : w->actions())
                if (a->isVisible()) {
                    mais(a->text());
                    // An action without a tip of its own returns one made from its text
                    // ("&Abrir..." gives "Abrir"); that one is passed as empty and dropped by
                    // mais.
                    mais(a->toolTip() == normalizado(a->text()) ? QString() : a->toolTip());
                }
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                mais(box->text());
                mais(box->informativeText());
            }
        }
        // The menus of a window, open or not: each entry is read there.
        if (auto* principal = qobject_cast<QMainWindow*>(janela)) {
            QList<QAction*> entradas = principal->menuBar()->actions();
            // Submenus join the end of the queue as their entry is read, so a hidden entry hides
            // its whole submenu. Separators have no text and fall out in mais.
            while (!entradas.isEmpty()) {
                QAction* a = entradas.takeFirst();
                if (!a->isVisible())
                    continue;
                mais(a->text());
                if (a->menu())
                    entradas += a->menu()->actions();
            }
        }
    }
    return textos;
}

} // namespace zelta::tour
