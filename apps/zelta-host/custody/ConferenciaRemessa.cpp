/*
 * Checks a batch of cheques and collects the problems in one list instead of stopping at the
 * first. ConferenciaRemessa holds the rules and works on plain values, while ConferenciaDoLote
 * feeds it from dataset rows. Matches with other batches are loaded first; then each row becomes a
 * ChequeRemessa that goes through the code line, document, amount and date checks, and the batch
 * total is checked when the problems are asked for. The order of the cheques matters, because a
 * repeated code line is reported against the first item seen with it.
 */
#include "ConferenciaRemessa.h"

#include "ConsultasCheque.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"
#include "server/CheckDigits.h"

#include <QCoreApplication>

namespace zelta::host {

namespace {
// Texts of this file: the problems a batch's check finds, in the session's language.
class TextosConferenciaRemessa {
    // Gives the class a static tr() with its own translation context, so that the free functions
    // below can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(TextosConferenciaRemessa)
};
} // namespace

namespace {

const QString CMC7 = QStringLiteral("CMC7");
// The translated field names are functions, not constants like CMC7, so that tr() runs at each
// use. A constant at namespace scope would be built before main() and so before a translator could
// be installed.
QString DOCUMENTO() { return TextosConferenciaRemessa::tr("CPF/CNPJ"); }
QString TIPO_PESSOA() { return TextosConferenciaRemessa::tr("Tipo de pessoa"); }
QString VALOR() { return TextosConferenciaRemessa::tr("Valor"); }
QString EMISSAO() { return TextosConferenciaRemessa::tr("Emissão"); }
QString BOM_PARA() { return TextosConferenciaRemessa::tr("Bom para"); }

// Length of the code line once its separators are gone.
constexpr int TAMANHO_CMC7 = 30;

// The three check digits of the code line and the positions each checks
// (counted from 1).
struct DigitoCmc7 {
    // Positions count from 1, so the code subtracts 1 to index the string: the row {8, "C2", 9,
    // 18} reads its digit at index 7 and checks mid(8, 10).
    int posicao;
    const char* nome;
    int de;
    int ate;
};
constexpr DigitoCmc7 DIGITOS_CMC7[] = {
    {8, "C2", 9, 18},  // clearing code, cheque number and kind
    {19, "C1", 1, 7},  // bank and branch
    {30, "C3", 20, 29}, // account
};

// Accepts only ASCII 0 to 9, where QChar::isDigit would also take digits of other scripts;
// numerica() subtracts '0' and relies on this. Empty text gives false.
bool soDigitos(QStringView texto)
{
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return !texto.isEmpty();
}

// Needed because a CPF of one repeated digit satisfies its check digits: 111.111.111-11 would
// otherwise pass. Empty text gives true, without front() being called.
bool todosIguais(QStringView texto)
{
    for (const QChar c : texto)
        if (c != texto.front())
            return false;
    return true;
}

// The code line without its separators (anything that is not a letter or a
// digit: spaces, "<", ">", ":", dots, dashes); the text itself, not a copy,
// when it has none (the usual case).
QString semSeparadores(const QString& codigo)
{
    qsizetype i = 0;
    // Stops at the first separator, so a line without any is returned as it is and only the others
    // pay for building a new string.
    while (i < codigo.size() && codigo.at(i).isLetterOrNumber())
        ++i;
    if (i == codigo.size())
        return codigo;
    QString s;
    s.reserve(codigo.size());
    s.append(QStringView(codigo).left(i));
    for (const QChar c : QStringView(codigo).sliced(i))
        if (c.isLetterOrNumber())
            s += c;
    return s;
}

// The stored text without the blanks at its end.
QString semBrancosNoFim(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return n == texto.size() ? texto : texto.left(n);
}

// A code line of 30 digits as two numbers of 15 digits each, to be found
// again at the cost of two integers.
ConferenciaRemessa::LinhaNumerica numerica(QStringView linha)
{
    // The linha must be exactly 30 ASCII digits; the callers test this first. Thirty digits do not
    // fit in 64 bits, but 15 do. As the length is fixed, leading zeros lose nothing: two different
    // lines never give the same pair.
    ConferenciaRemessa::LinhaNumerica n;
    for (qsizetype i = 0; i < 15; ++i)
        n.inicio = n.inicio * 10 + quint64(linha[i].unicode() - u'0');
    for (qsizetype i = 15; i < 30; ++i)
        n.fim = n.fim * 10 + quint64(linha[i].unicode() - u'0');
    return n;
}

// Whole cents from a field's value. Null becomes 0, which the amount check then reports as not
// greater than zero; a double is rounded to the nearest cent and not truncated.
qint64 centavos(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

// Characters of the amount written out, its sign included.
int digitosDe(qint64 centavos)
{
    int n = centavos < 0 ? 2 : 1;
    // The negative is undone in unsigned arithmetic, since negating the smallest qint64 would
    // overflow. For -1234, n starts at 2 for the sign and the first digit, and three divisions
    // bring it to 5; 0 gives 1.
    for (quint64 v = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos); v >= 10; v /= 10)
        ++n;
    return n;
}

QString reais(qint64 centavos) { return QStringLiteral("R$ ") + formatCents(centavos); }

// How the remittance reads TIPO_PESSOA: exactly "J" is a company, anything
// else a private person.
QString tipoEmPalavras(const QString& tipo)
{
    if (tipo == QLatin1String("J"))
        return TextosConferenciaRemessa::tr("pessoa jurídica (J)");
    if (tipo == QLatin1String("F"))
        return TextosConferenciaRemessa::tr("pessoa física (F)");
    if (tipo.trimmed().isEmpty())
        return TextosConferenciaRemessa::tr("não informado (vale como pessoa física)");
    return TextosConferenciaRemessa::tr("\"%1\" (vale como pessoa física)").arg(tipo);
}

} // namespace

QString ProblemaRemessa::texto() const
{
    // The arg() overload with several strings replaces all the places in one pass, so a "%1"
    // inside a reason that quotes stored text is not taken for a place to fill.
    return QStringLiteral("%1 - %2: %3.").arg(cheque, campo, motivo);
}

// A code other than A or E comes back unchanged, so the message still shows what is stored.
QString situacaoDoLote(const QString& codigo)
{
    if (codigo == QLatin1String("A"))
        return TextosConferenciaRemessa::tr("Aberto");
    if (codigo == QLatin1String("E"))
        return TextosConferenciaRemessa::tr("Enviado");
    return codigo;
}

void ConferenciaRemessa::emOutroLote(qint64 item, qint64 lote, const QString& situacao)
{
    // An item can be in several other batches; each one is kept and gives its own problem.
    outrosLotes_[item].append({lote, situacao});
}

void ConferenciaRemessa::reservar(qsizetype cheques)
{
    // Only the table of 30-digit lines gets the room, as the usual lines go there.
    primeiroItemDaLinhaNumerica_.reserve(cheques);
}

void ConferenciaRemessa::problema(const ChequeRemessa& cheque, const QString& campo, const QString& motivo)
{
    // The cheque's number is read from its code line, where it has one.
    const QString linha = semSeparadores(cheque.codigoBarra);
    // Index 11 with length 6 is positions 12 to 17, inside the block 9 to 18 that C2 checks. Only
    // the length is tested, so a line of 30 characters with letters still yields a number for the
    // message; with any other length the item stands alone.
    const QString numero = linha.size() == TAMANHO_CMC7 ? linha.mid(11, 6) : QString();
    const QString nome = numero.isEmpty() ? TextosConferenciaRemessa::tr("Item %1").arg(cheque.item)
                                          : TextosConferenciaRemessa::tr("Item %1 (cheque %2)").arg(cheque.item).arg(numero);
    problemas_.append({cheque.item, nome, campo, motivo});
}

void ConferenciaRemessa::conferir(const ChequeRemessa& cheque)
{
    // This order is also the order in which one cheque's problems appear in the list.
    conferirCodigoBarra(cheque);
    conferirDocumento(cheque);
    conferirValorEDatas(cheque);
}

// The tests for empty, non-digit and wrong length exclude one another, as each makes the next
// meaningless. A line of 30 digits can add several problems: one for its separators and one for
// each wrong check digit. The searches for repeats, in this batch and in others, run after that
// whatever the outcome.
void ConferenciaRemessa::conferirCodigoBarra(const ChequeRemessa& cheque)
{
    // The file copies the stored text position by position; blanks at its
    // end change nothing.
    const QString gravado = semBrancosNoFim(cheque.codigoBarra);
    const QString linha = semSeparadores(gravado);
    if (linha.isEmpty()) {
        problema(cheque, CMC7, TextosConferenciaRemessa::tr("não informado"));
    } else if (!soDigitos(linha)) {
        problema(cheque, CMC7, TextosConferenciaRemessa::tr("\"%1\" tem caracteres que não são dígitos").arg(gravado));
    } else if (linha.size() != TAMANHO_CMC7) {
        problema(cheque, CMC7, TextosConferenciaRemessa::tr("\"%1\" tem %2 dígitos; o CMC7 tem %3").arg(gravado).arg(linha.size()).arg(TAMANHO_CMC7));
    } else {
        // At this point linha is 30 digits, so any difference is a separator that semSeparadores()
        // dropped; blanks at the end are already gone from both.
        if (gravado != linha)
            problema(cheque, CMC7,
                     TextosConferenciaRemessa::tr("gravado com separadores (\"%1\"): o arquivo copia o texto gravado posição a "
                                    "posição e o banco leria outro cheque")
                         .arg(gravado));
        for (const DigitoCmc7& d : DIGITOS_CMC7) {
            const int calculado = server::modulo10(QStringView(linha).mid(d.de - 1, d.ate - d.de + 1));
            const QChar lido = linha.at(d.posicao - 1);
            // The calculated number becomes a character by adding it to '0', which holds for 0 to
            // 9.
            if (lido != QChar(u'0' + calculado))
                problema(cheque, CMC7,
                         TextosConferenciaRemessa::tr("o dígito %1 (posição %2) é %3, mas o calculado sobre as posições %4 a %5 é %6")
                             .arg(QString::fromLatin1(d.nome))
                             .arg(d.posicao)
                             .arg(lido)
                             .arg(d.de)
                             .arg(d.ate)
                             .arg(calculado));
        }
    }

    // Empty lines stay out, or every cheque without a code line would count as a repeat of the
    // first one. The operator[] creates an empty entry for a new line, so a single lookup both
    // searches and gives the place to record the item. The entry is never overwritten: if items
    // 10, 12 and 15 share a line, 12 and 15 both name 10.
    if (!linha.isEmpty()) {
        // The first item of the batch with the same code line: most code
        // lines are 30 digits, found as two numbers.
        std::optional<qint64>& primeiro = linha.size() == TAMANHO_CMC7 && soDigitos(linha)
                                              ? primeiroItemDaLinhaNumerica_[numerica(linha)]
                                              : primeiroItemDaLinha_[linha];
        if (primeiro)
            problema(cheque, CMC7, TextosConferenciaRemessa::tr("repetido: o item %1 deste lote tem o mesmo CMC7").arg(*primeiro));
        else
            primeiro = cheque.item;
    }
    // constFind() does not insert, so items without a match in another batch leave the table as it
    // was.
    const auto outros = outrosLotes_.constFind(cheque.item);
    if (outros != outrosLotes_.cend())
        for (const OutroLote& outro : *outros)
            problema(cheque, CMC7,
                 TextosConferenciaRemessa::tr("o mesmo CMC7 está no lote %1 (%2), ainda sem retorno do banco")
                     .arg(outro.lote)
                     .arg(situacaoDoLote(outro.situacao)));
}

void ConferenciaRemessa::conferirDocumento(const ChequeRemessa& cheque)
{
    // A cheque of an unknown issuer goes with zeros in the document fields.
    if (!cheque.emitenteInformado)
        return;
    // The length after trimming chooses the rule: 11 characters are treated as a CPF, 14 as a
    // CNPJ, and any other length is reported at the end. TIPO_PESSOA is compared with the kind
    // chosen this way, not used to choose it.
    const QString doc = cheque.cgc.trimmed();
    if (doc.isEmpty()) {
        problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("o emitente não tem CPF/CNPJ cadastrado"));
        return;
    }
    const bool juridica = cheque.tipoPessoa == QLatin1String("J");
    if (doc.size() == 11) {
        // The order matters: the check digits are only calculated for text known to be digits, and
        // a repeated digit is caught before them because they would agree. At most one of the
        // three is reported.
        if (!soDigitos(doc))
            problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("o CPF \"%1\" tem caracteres que não são dígitos").arg(doc));
        else if (todosIguais(doc))
            problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("o CPF %1 não é válido (todos os dígitos iguais)").arg(formatCpf(doc)));
        else if (server::cpfCheckDigits(QStringView(doc).left(9)) != QStringView(doc).right(2))
            problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("os dígitos verificadores do CPF %1 não conferem").arg(formatCpf(doc)));
        // Separate from the chain above, so a wrong CPF and a wrong type are both reported.
        if (juridica)
            problema(cheque, TIPO_PESSOA(), TextosConferenciaRemessa::tr("%1, mas o documento é um CPF").arg(tipoEmPalavras(cheque.tipoPessoa)));
        return;
    }
    if (doc.size() == 14) {
        // The check digits come from the first 12 characters, which may include capital letters.
        // An empty result is taken as a sign of invalid characters there, so it is tested before
        // the comparison with the last two.
        const QString digitos = server::cnpjCheckDigits(QStringView(doc).left(12));
        if (digitos.isEmpty() || !soDigitos(QStringView(doc).right(2)))
            problema(cheque, DOCUMENTO(),
                     TextosConferenciaRemessa::tr("o CNPJ \"%1\" tem caracteres inválidos (letras maiúsculas ou dígitos nas 12 "
                                    "primeiras posições, dígitos nas 2 últimas)")
                         .arg(doc));
        else if (todosIguais(doc))
            problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("o CNPJ %1 não é válido (todos os dígitos iguais)").arg(formatCnpj(doc)));
        else if (digitos != QStringView(doc).right(2))
            problema(cheque, DOCUMENTO(), TextosConferenciaRemessa::tr("os dígitos verificadores do CNPJ %1 não conferem").arg(formatCnpj(doc)));
        // A CNPJ with letters can have correct check digits and still not fit the file, so this is
        // reported apart from the result above. Requiring digitos leaves out documents whose first
        // 12 characters were already rejected.
        if (!soDigitos(doc) && !digitos.isEmpty())
            problema(cheque, DOCUMENTO(),
                     TextosConferenciaRemessa::tr("o CNPJ alfanumérico %1 não cabe no leiaute do banco, cujos campos de documento "
                                    "são numéricos")
                         .arg(formatCnpj(doc)));
        // Any type other than exactly "J" counts as a private person, an empty one included.
        if (!juridica)
            problema(cheque, TIPO_PESSOA(),
                     TextosConferenciaRemessa::tr("%1, mas o documento é um CNPJ: o arquivo o gravaria como CPF")
                         .arg(tipoEmPalavras(cheque.tipoPessoa)));
        return;
    }
    problema(cheque, DOCUMENTO(),
             TextosConferenciaRemessa::tr("\"%1\" tem %2 caracteres; o CPF tem 11 dígitos e o CNPJ 14 caracteres").arg(doc).arg(doc.size()));
}

void ConferenciaRemessa::conferirValorEDatas(const ChequeRemessa& cheque)
{
    const qint64 valor = centavos(cheque.valorCentavos);
    // Zero and negative amounts stop here, so the width test below only sees positive ones. The
    // largest that fits has 17 digits: 99999999999999999 cents.
    if (valor <= 0)
        problema(cheque, VALOR(), TextosConferenciaRemessa::tr("%1: o valor deve ser maior que zero").arg(reais(valor)));
    else if (digitosDe(valor) > DIGITOS_VALOR)
        problema(cheque, VALOR(), TextosConferenciaRemessa::tr("%1 não cabe nos %2 dígitos do campo").arg(reais(valor)).arg(DIGITOS_VALOR));

    // A missing date is reported on its own, and the two are compared only when both are valid. A
    // "bom para" on the issue date itself is accepted.
    if (!cheque.data.isValid())
        problema(cheque, EMISSAO(), TextosConferenciaRemessa::tr("não informada"));
    if (!cheque.vencimento.isValid())
        problema(cheque, BOM_PARA(), TextosConferenciaRemessa::tr("não informado"));
    else if (cheque.data.isValid() && cheque.vencimento < cheque.data)
        problema(cheque, BOM_PARA(),
                 TextosConferenciaRemessa::tr("%1 é anterior à emissão, %2").arg(formatDate(cheque.vencimento), formatDate(cheque.data)));
}

void ConferenciaRemessa::conferirTotal(const QVariant& totalCentavos)
{
    // Only the width is checked. A null total counts as 0 and fits; a negative one spends one of
    // the 17 places on its sign. The problem carries item 0, as it belongs to no cheque.
    const qint64 total = centavos(totalCentavos);
    if (digitosDe(total) > DIGITOS_VALOR)
        problemas_.append({0, TextosConferenciaRemessa::tr("Lote"), TextosConferenciaRemessa::tr("Total"),
                           TextosConferenciaRemessa::tr("%1 não cabe nos %2 dígitos do campo do total").arg(reais(total)).arg(DIGITOS_VALOR)});
}

// The join goes from an item's cheque to every cheque with the same stored CODIGO_BARRA, itself
// included, so it finds both the same cheque placed in another batch and a second record with the
// same line. Null code lines match nothing in SQL. NOT EXISTS drops the other batch's items that
// already have a return item. ConferenciaDoLote reads the three columns by position, so their
// order must not change.
QStringList sqlLinhasEmOutrosLotes()
{
    return {
        QStringLiteral("SELECT CI.ID_CUSTODIA_CHEQUE_ITEM, OI.ID_CUSTODIA_CHEQUE OUTRO_LOTE, OL.SITUACAO"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI"),
        QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE OP ON OP.CODIGO_BARRA = CP.CODIGO_BARRA"),
        QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM OI ON OI.SEQUENCIAL_CHEQUE_PRE = OP.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE OL ON OL.ID_CUSTODIA_CHEQUE = OI.ID_CUSTODIA_CHEQUE"),
        QStringLiteral(" WHERE CI.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE"),
        QStringLiteral("   AND OI.ID_CUSTODIA_CHEQUE <> CI.ID_CUSTODIA_CHEQUE"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral("                    WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = OI.ID_CUSTODIA_CHEQUE_ITEM)"),
        QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM, OI.ID_CUSTODIA_CHEQUE"),
    };
}

QList<ProblemaRemessa> conferirLote(const QString& databaseName, qint64 lote)
{
    // Made before the reading starts, because its constructor loads the matches with other batches
    // that each row is checked against.
    ConferenciaDoLote conferencia(databaseName, lote);
    // The rows and values the remittance reads, read once from first to last.
    Dataset cheques;
    cheques.setDatabaseName(databaseName);
    cheques.setSql(sqlConferenciaDoLote());
    cheques.setUniDirectional(true);
    cheques.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
    cheques.open();
    for (cheques.first(); !cheques.eof(); cheques.next())
        conferencia.conferirLinha(cheques);
    cheques.close();
    // A batch without rows gives an empty list, since the total is only checked after at least one
    // row.
    return conferencia.problemas();
}

ConferenciaDoLote::ConferenciaDoLote(const QString& databaseName, qint64 lote)
{
    // Code lines of this batch that another batch also holds, for a cheque
    // the bank has not returned yet.
    Dataset outros;
    outros.setDatabaseName(databaseName);
    outros.setSql(sqlLinhasEmOutrosLotes());
    outros.setUniDirectional(true);
    outros.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
    outros.open();
    // Columns by position, as sqlLinhasEmOutrosLotes() selects them: item, other batch, situation.
    for (outros.first(); !outros.eof(); outros.next())
        conferencia_.emOutroLote(outros.field(0).asInteger(), outros.field(1).asInteger(), outros.field(2).asString());
}

void ConferenciaDoLote::conferirLinha(Dataset& cheques)
{
    // The fields are looked up by name once per dataset and kept as pointers for the following
    // rows. They belong to the dataset, so it must stay alive and keep its fields while rows are
    // fed.
    if (cheques_ != &cheques) {
        cheques_ = &cheques;
        item_ = &cheques.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"));
        codigoBarra_ = &cheques.fieldByName(QStringLiteral("CODIGO_BARRA"));
        valor_ = &cheques.fieldByName(QStringLiteral("VALOR_CHEQUE"));
        data_ = &cheques.fieldByName(QStringLiteral("DATA"));
        vencimento_ = &cheques.fieldByName(QStringLiteral("VENCIMENTO"));
        emitente_ = &cheques.fieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE"));
        tipoPessoa_ = &cheques.fieldByName(QStringLiteral("TIPO_PESSOA"));
        cgc_ = &cheques.fieldByName(QStringLiteral("CGC"));
        valorTotal_ = &cheques.fieldByName(QStringLiteral("VALOR_TOTAL"));
        // Room for the batch's code lines, when the statement tells its size.
        if (const Field* quantidade = cheques.findField(QStringLiteral("QTDE_REGISTROS")))
            conferencia_.reservar(qsizetype(quantidade->asInteger()));
    }
    ChequeRemessa c;
    c.item = item_->asInteger();
    c.codigoBarra = codigoBarra_->asString();
    // Passed on as a QVariant so that centavos() can still tell a null or a double from an
    // integer.
    c.valorCentavos = valor_->value();
    c.data = data_->asDateTime().date();
    c.vencimento = vencimento_->asDateTime().date();
    c.emitenteInformado = !emitente_->isNull();
    c.tipoPessoa = tipoPessoa_->asString();
    c.cgc = cgc_->asString();
    conferencia_.conferir(c);
    // Each row replaces the total, so the one checked is that of the last row read.
    total_ = valorTotal_->value();
    algum_ = true;
}

QList<ProblemaRemessa> ConferenciaDoLote::problemas()
{
    // Clearing the flag keeps a second call from adding the total's problem again; a further row
    // sets it once more.
    if (algum_) {
        conferencia_.conferirTotal(total_);
        algum_ = false;
    }
    return conferencia_.problemas();
}

} // namespace zelta::host
