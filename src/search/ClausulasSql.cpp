/*
 * Builds and edits SQL as text, without parsing its grammar. One group works on lists of lines:
 * montaSqlPesquisa writes the markers MARCA_WHERE and MARCA_ORDER_BY, and the substitui functions
 * find their place by them, so a statement can be searched and sorted repeatedly. predicado
 * returns the value apart from the SQL, to be bound as a parameter. The other group serves
 * filters: ordenacaoFiltro and condicaoFiltro prepare the parts that comandoFiltro can join around
 * a main SELECT. The functions keep no state between calls.
 */
#include "search/ClausulasSql.h"

#include <QRegularExpression>

namespace zelta::fin {

// An inner quote is doubled, so a"b becomes "a""b". In standard SQL a quoted name is
// case-sensitive, so callers must pass the spelling the server uses.
QString nomeEntreAspas(const QString& coluna)
{
    QString c = coluna;
    c.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

// The last line gets a line break too, so a text built here ends in the two characters that
// ordenaPorTituloTexto cuts from its last clause.
QString textoComQuebras(const QStringList& linhas)
{
    QString t;
    for (const QString& l : linhas)
        t += l + QStringLiteral("\r\n");
    return t;
}

// Takes the statement apart into head, condition and ordering and puts it together with an
// ordering by coluna. For "select * from t where a=1" plus a line break, w is 17, the head is the
// first 16 characters and the condition is a=1.
QString ordenaPorTituloTexto(const QString& s, const QString& coluna)
{
    const QString lower = s.toLower();
    // 1-based positions as the rules count them; 0 when absent.
    const int w = lower.indexOf(QLatin1String("where")) + 1;
    const int o = lower.indexOf(QLatin1String("order by")) + 1;
    auto from = [&](int pos1) { return s.mid(pos1 - 1); };
    auto withoutLastTwo = [](const QString& t) { return t.left(qMax(0, int(t.size()) - 2)); };
    QString head = s, condition, ordering;
    if (w && !o) {
        condition = withoutLastTwo(from(w + 6));
        head = s.left(w - 1);
    } else if (o && !w) {
        ordering = withoutLastTwo(from(o + 9));
        head = s.left(o - 1);
    } else if (w && o) {
        condition = s.mid(w + 5, qMax(0, o - (w + 6)));
        ordering = withoutLastTwo(from(o + 9));
        head = s.left(w - 1);
    }
    QString result = head;
    if (!condition.isEmpty())
        result += QStringLiteral(" where ") + condition.trimmed();
    const QString q = nomeEntreAspas(coluna);
    // A text already in ascending order by this column turns to descending; in other cases it
    // starts ascending. The comparison is case-sensitive and fits the lower-case ordering this
    // function writes itself.
    const QLatin1StringView direction =
        s.contains(QStringLiteral(" order by ") + q + ORDEM_ASC, Qt::CaseSensitive) ? ORDEM_DESC : ORDEM_ASC;
    // An existing ordering that consists of just this quoted name is dropped, and no new one is
    // written.
    if (ordering != q)
        result += QStringLiteral(" order by ") + q + direction;
    return result;
}

QStringList ordenaListaPorTitulo(const QStringList& linhas, const QString& coluna)
{
    const QString text = textoComQuebras(linhas);
    const QString q = nomeEntreAspas(coluna);
    // Looks for the upper-case form that the end of this function writes, so repeated calls
    // alternate the direction.
    const QLatin1StringView direction =
        text.contains(QStringLiteral("ORDER BY ") + q + ORDEM_ASC, Qt::CaseSensitive) ? ORDEM_DESC : ORDEM_ASC;
    QString base;
    const int marker = text.indexOf(MARCA_ORDER_BY);
    // With a marker, everything from it onwards is the old ordering and is replaced. Without one
    // the whole statement becomes a subselect, so the new ordering applies to its result.
    if (marker >= 0)
        base = text.left(marker);
    else
        base = QStringLiteral("SELECT * FROM (") + text + QStringLiteral(") X");
    // Without this the split below would leave an empty line before the marker.
    if (base.endsWith(QLatin1String("\r\n")))
        base.chop(2);
    QStringList result = base.split(QStringLiteral("\r\n"));
    result << QString(MARCA_ORDER_BY) << QStringLiteral("ORDER BY ") + q + direction;
    return result;
}

QStringList montaSqlPesquisa(const QString& sqlChamador, const QString& ordem, const QString& cabeca,
                             const QString& fecho)
{
    QStringList linhas{cabeca, sqlChamador, fecho, QString(MARCA_WHERE), QString(MARCA_ORDER_BY)};
    // The whole text is quoted as one name, so ordem can hold a single column but not a list. It
    // stands after the marker, where substituiOrdenacao replaces it.
    if (!ordem.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + nomeEntreAspas(ordem.trimmed());
    return linhas;
}

// Searches from the end, so a marker inside the caller's own SQL does not win over the one written
// after it.
static int lastLineContaining(const QStringList& linhas, QLatin1StringView marca)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(marca))
            return i;
    return -1;
}

void substituiCondicao(QStringList& linhas, const QString& condicao)
{
    int w = lastLineContaining(linhas, MARCA_WHERE);
    const int o = lastLineContaining(linhas, MARCA_ORDER_BY);
    // Without a condition marker the place is just before the ordering, or the end of the list if
    // there is none.
    if (w < 0)
        w = o < 0 ? int(linhas.size()) : o;
    else if (o > w)
        linhas.erase(linhas.begin() + w, linhas.begin() + o);
    else
        linhas.removeAt(w);
    linhas.insert(w, QString(MARCA_WHERE));
    linhas.insert(w + 1, condicao);
}

void substituiOrdenacao(QStringList& linhas, const QString& ordenacao)
{
    const int o = lastLineContaining(linhas, MARCA_ORDER_BY);
    // Everything from the marker to the end goes, so lines placed after the ordering marker do not
    // survive.
    if (o >= 0)
        linhas.erase(linhas.begin() + o, linhas.end());
    linhas << QString(MARCA_ORDER_BY) << ordenacao;
}

bool operadorLike(const QString& operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
}

QString expressaoColuna(const QString& coluna, ModoCaixa modo, bool comparacaoLike)
{
    const QString q = nomeEntreAspas(coluna);
    // With a case function the column is compared as text.
    const QString asText = QStringLiteral("CAST(") + q + QStringLiteral(" AS VARCHAR(4000))");
    switch (modo) {
    case ModoCaixa::Maiusculas: return QStringLiteral("UPPER(") + asText + QLatin1Char(')');
    case ModoCaixa::Minusculas: return QStringLiteral("LOWER(") + asText + QLatin1Char(')');
    case ModoCaixa::Identico: break;
    }
    // With an operator such as < the column keeps its own type. Compared as text, 10 would come
    // before 9.
    return comparacaoLike ? asText : q;
}

// Must get the same mode as expressaoColuna, or a lower-case value would be compared with an
// upper-case column.
QString valorPorModo(const QString& texto, ModoCaixa modo)
{
    switch (modo) {
    case ModoCaixa::Maiusculas: return texto.toUpper();
    case ModoCaixa::Minusculas: return texto.toLower();
    case ModoCaixa::Identico: break;
    }
    return texto;
}

// Returns the SQL fragment and the value to bind to its parameter. "Contendo" with " ana " and the
// parameter P gives "LIKE :P" and "%ana%".
Predicado predicado(const QString& operador, const QString& valor, const QString& parametro)
{
    const QString v = valor.trimmed();
    const QString p = QLatin1Char(':') + parametro;
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + p, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v};
    // The operator goes into the SQL text as it stands, so callers must pass one from their fixed
    // operator list and not free text.
    return {operador + QLatin1Char(' ') + p, v};
}

static bool needsQuotes(const QString& item)
{
    // An empty item needs quotes because fromCommaText skips repeated commas and would lose it.
    if (item.isEmpty())
        return true;
    for (QChar c : item)
        if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    return false;
}

QString commaText(const QStringList& itens)
{
    QStringList parts;
    for (const QString& item : itens) {
        if (!needsQuotes(item)) {
            parts << item;
            continue;
        }
        QString q = item;
        q.replace(QLatin1Char('"'), QLatin1String("\"\""));
        parts << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return parts.join(QLatin1Char(','));
}

// Reverses commaText. A bare item ends at a comma or blank, so a b gives two items while "a b"
// gives one.
QStringList fromCommaText(const QString& texto)
{
    QStringList itens;
    const int n = texto.size();
    int i = 0;
    while (i < n) {
        // A run of commas and blanks counts as one separator: a,,b gives two items.
        while (i < n && (texto[i] == QLatin1Char(',') || texto[i].unicode() <= 32))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] != QLatin1Char(',') && texto[i].unicode() > 32)
                item += texto[i++];
        }
        itens << item;
    }
    return itens;
}

// Relies on commaText quoting an item that contains a blank. A name without blanks, commas or
// quotes stays unquoted.
QString ordenacaoFiltro(const QStringList& itens)
{
    QString t = commaText(itens).trimmed();
    // A descending column becomes its quoted name followed by desc.
    for (;;) {
        const int at = t.toLower().indexOf(QLatin1String(" desc\""));
        if (at < 0)
            break;
        // Moves the closing quote in front of the direction: "Nome desc" becomes "Nome" desc. The
        // searched pattern is then gone from that item, so the loop ends.
        t.remove(at + 5, 1);
        t.insert(at, QLatin1Char('"'));
    }
    return t;
}

QString ordenacaoFiltro(const QStringList& itens, const std::function<QString(const QString&)>& nomeServidor)
{
    QStringList partes;
    for (const QString& item : itens) {
        const bool desc = item.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive);
        const QString nome = desc ? item.left(item.size() - 5) : item;
        const QString servidor = nomeServidor ? nomeServidor(nome) : nome;
        // Without a different server name the item keeps its spelling. If Nome maps to NOME, "Nome
        // desc" becomes "NOME" desc.
        if (servidor.isEmpty() || servidor == nome)
            partes << ordenacaoFiltro(QStringList{item});
        else
            partes << nomeEntreAspas(servidor) + (desc ? QStringLiteral(" desc") : QString());
    }
    return partes.join(QLatin1Char(','));
}

QString condicaoFiltro(const QString& criterio, const QString& condicaoExtra)
{
    const QString c = criterio.trimmed();
    const QString e = condicaoExtra.trimmed();
    // The parentheses keep an OR inside its own part: a=1 or b=2 with c=3 gives (a=1 or b=2) AND
    // (c=3).
    if (!c.isEmpty() && !e.isEmpty())
        return QLatin1Char('(') + c + QStringLiteral(") AND (") + e + QLatin1Char(')');
    if (!c.isEmpty())
        return QLatin1Char('(') + c + QLatin1Char(')');
    if (!e.isEmpty())
        return QLatin1Char('(') + e + QLatin1Char(')');
    return {};
}

QString comandoFiltro(const QString& sqlPrincipal, const QString& condicao, const QString& ordenacao, bool teste)
{
    QString r = QStringLiteral("SELECT * FROM ( ") + sqlPrincipal + QStringLiteral(") X");
    const QString c = condicao.trimmed();
    // In test mode 1 = 0 keeps rows from coming back while the server still has to accept the
    // statement. AND binds tighter than OR, so a condition with OR must arrive in parentheses, as
    // condicaoFiltro delivers it.
    if (teste)
        r += c.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + c + QStringLiteral(" and 1 = 0");
    else if (!c.isEmpty())
        r += QStringLiteral(" where ") + c;
    if (!ordenacao.isEmpty())
        r += QString(MARCA_ORDER_BY) + QStringLiteral(" order by ") + ordenacao;
    return r;
}

// Applies dobra to both sides of each comparison of a quoted column with a quoted text by LIKE or
// NOT LIKE, and copies everything else unchanged.
QString likeSemCaixaNemAcento(const QString& criterio, const std::function<QString(const QString&)>& dobra)
{
    static const QRegularExpression comparacao(
        QStringLiteral("\"(?:[^\"]|\"\")+\"(\\s+(?:not\\s+)?like\\s+)'(?:[^']|'')*'"),
        QRegularExpression::CaseInsensitiveOption);
    QString r;
    const int n = int(criterio.size());
    int i = 0;
    while (i < n) {
        const QChar c = criterio[i];
        if (c == QLatin1Char('"')) {
            // Anchored at i, so the comparison must begin at this very quote and not somewhere
            // later.
            const QRegularExpressionMatch m =
                comparacao.match(criterio, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                // The length of the quoted column. In "NOME" like 'jo%' it is 6, the operator with
                // its blanks takes another 6, and the pattern begins at 12.
                const int operador = int(m.capturedStart(1) - i);
                const QString coluna = criterio.mid(i, operador);
                const QString padrao = m.captured(0).mid(operador + m.capturedLength(1));
                r += dobra(coluna) + m.captured(1) + dobra(padrao);
                i = int(m.capturedEnd(0));
                continue;
            }
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted text or name is copied to its closing quote.
            int j = i + 1;
            for (; j < n; ++j)
                if (criterio[j] == c) {
                    if (j + 1 < n && criterio[j + 1] == c)
                        ++j;
                    else
                        break;
                }
            // Copying the text whole keeps a like inside it from being rewritten. Without a
            // closing quote the copy runs to the end and the loop stops.
            r += criterio.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        r += c;
        ++i;
    }
    return r;
}

bool semSeparadorDeComandos(const QString& texto)
{
    // Read strictly: what a server could take for the start of a dollar-quoted
    // text or for an escape inside a quoted text counts as unsafe too.
    const int n = int(texto.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted text or name runs to its closing quote; a doubled
            // quote stays inside.
            for (++i; i < n; ++i) {
                // Applies to texts in single quotes only; a backslash within a quoted name is
                // accepted.
                if (c == QLatin1Char('\'') && texto[i] == QLatin1Char('\\'))
                    return false;
                if (texto[i] == c) {
                    if (i + 1 < n && texto[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && texto[i + 1] == QLatin1Char('-')) {
            // The characters of a line comment are skipped, so a semicolon in it does not count.
            while (i < n && texto[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && texto[i + 1] == QLatin1Char('*')) {
            const int fim = int(texto.indexOf(QLatin1String("*/"), i + 2));
            i = fim < 0 ? n : fim + 1;
        } else if (c == QLatin1Char(';') || c == QLatin1Char('$')) {
            // Reached only outside quotes and comments: a = 'x;y' passes, while a = 1; b = 2 does
            // not.
            return false;
        }
    }
    return true;
}

} // namespace zelta::fin
