/*
 * Writes and reads records of fixed positions in Windows-1252. gravarRegistro sends each field of
 * a layout through escreverCampo, which picks the constant or the given value, and escreverValor
 * trims, checks and pads it by its format; a value that does not fit the rules stops the record
 * with CampoInvalido. verificarLayout checks that a table covers its record without gaps or
 * overlaps, which the writer takes for granted. lerCampo and textoWindows1252 serve the opposite
 * way, from bytes to text to field.
 */
#include "custody/files/RegistroFixo.h"

#include "platform/ui/Format.h"

#include <cstring>
#include <QCoreApplication>

namespace zelta::fin {

namespace {

// Characters of the bytes 0x80 to 0x9F in Windows-1252; the five bytes the
// code page leaves undefined keep their Latin-1 control characters.
constexpr char16_t windows1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// ASCII and 0xA0 to 0xFF have the same value in both sets; the rest is searched in the table, so
// the euro sign 0x20AC, at index 0, becomes 0x80. What the code page lacks becomes a question
// mark, keeping one byte for each UTF-16 unit and the positions in place.
char byteWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (windows1252Alto[i] == c)
            return char(0x80 + i);
    return '?';
}

QString posicoes(const CampoFixo& c)
{
    if (c.largura == 1)
        return QCoreApplication::translate("zelta::fin::RegistroFixo", "posição %1").arg(c.inicio);
    return QCoreApplication::translate("zelta::fin::RegistroFixo", "posições %1 a %2").arg(c.inicio).arg(c.fim());
}

// An empty text passes, and the numeric format counts on it: a blank value becomes a field of
// zeros.
template <typename View>
bool soDigitos(View texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].unicode() < '0' || texto[i].unicode() > '9')
            return false;
    return true;
}

template <typename View>
View apararView(View texto)
{
    qsizetype b = 0;
    qsizetype e = texto.size();
    // Control characters go along with the spaces, since everything up to code 32 is cut at both
    // ends.
    while (b < e && texto[b].unicode() <= 32)
        ++b;
    while (e > b && texto[e - 1].unicode() <= 32)
        --e;
    return texto.mid(b, e - b);
}

// Writes the field's formatted value into destino (largura bytes). View is
// the value's text: the data's QStringView or a constant's Latin-1 text.
template <typename View>
void escreverValor(char* destino, const CampoFixo& campo, View valor, int linha)
{
    const View v = apararView(valor);
    const int w = campo.largura;
    const int n = int(v.size());
    auto texto = [&] { return textoVisivel(v.toString()); };
    switch (campo.formato) {
    case Formato::A: {
        // Text longer than the field is cut without an error: "ABCDEF" in 4 positions gives
        // "ABCD".
        const int copiar = qMin(n, w);
        for (int i = 0; i < copiar; ++i)
            destino[i] = byteWindows1252(v[i].unicode());
        std::memset(destino + copiar, ' ', size_t(w - copiar));
        return;
    }
    case Formato::N:
        // A sign, a separator or a letter would be read by the bank as
        // another number: only digits go into a numeric field.
        if (!soDigitos(v))
            throw CampoInvalido(campo, linha, QCoreApplication::translate("zelta::fin::RegistroFixo", "o valor \"%1\" não é formado só de dígitos").arg(texto()));
        // A number is never cut as a text is, because losing digits would change its value.
        if (n > w)
            throw CampoInvalido(campo, linha,
                                QCoreApplication::translate("zelta::fin::RegistroFixo", "o valor \"%1\" tem %2 caracteres e o campo só comporta %3")
                                    .arg(texto())
                                    .arg(n)
                                    .arg(w));
        // Aligns to the right with zeros: "42" in 5 positions gives "00042".
        std::memset(destino, '0', size_t(w - n));
        for (int i = 0; i < n; ++i)
            destino[w - n + i] = char(v[i].unicode());
        return;
    case Formato::Data:
        // Tested apart because an empty date would otherwise be reported as an invalid one.
        if (n == 0)
            throw CampoInvalido(campo, linha, QCoreApplication::translate("zelta::fin::RegistroFixo", "a data não foi informada"));
        // Only the length and the digits are tested, not whether the day exists in the calendar.
        if (n != w || !soDigitos(v))
            throw CampoInvalido(campo, linha, QCoreApplication::translate("zelta::fin::RegistroFixo", "a data \"%1\" não é válida").arg(texto()));
        for (int i = 0; i < n; ++i)
            destino[i] = char(v[i].unicode());
        return;
    }
}

void escreverCampo(char* destino, const CampoFixo& campo, QStringView valor, int linha)
{
    // The constant of the layout wins, and whatever the caller gave for this field is not read.
    if (campo.fixo)
        escreverValor(destino, campo, QLatin1StringView(campo.fixo), linha);
    else
        escreverValor(destino, campo, valor, linha);
}

} // namespace

// Keeps the address of the field, not a copy, so the layout must outlive the exception. The reason
// comes without a final period because the sentence adds it.
CampoInvalido::CampoInvalido(const CampoFixo& campo, int linha, const QString& motivo, const QString& assunto)
    : Error(QCoreApplication::translate("zelta::fin::RegistroFixo", "Não foi possível gerar o arquivo: no campo %1 (%2) da linha %3, %4%5.")
                .arg(QString::fromUtf8(campo.nome), posicoes(campo))
                .arg(linha)
                .arg(assunto.isEmpty() ? QString() : assunto + QStringLiteral(", "), motivo)),
      campo_(&campo), linha_(linha), motivo_(motivo)
{
}

// Builds the whole message again from the kept parts, so a second call replaces the subject
// instead of adding another.
CampoInvalido CampoInvalido::comAssunto(const QString& assunto) const
{
    return CampoInvalido(*campo_, linha_, motivo_, assunto);
}

QString textoVisivel(QStringView texto) { return visibleText(texto); }

QStringList verificarLayout(const LayoutRegistro& layout)
{
    QStringList problemas;
    const QString registro = QString::fromUtf8(layout.nome);
    // The first position not yet covered. After a field that ends at 17 it is 18, and a next field
    // starting at 20 reports positions 18 to 19 as empty.
    int proxima = 1;
    int soma = 0;
    for (const CampoFixo& c : layout.campos) {
        const QString campo = QString::fromUtf8(c.nome);
        if (c.largura <= 0)
            problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: o campo %2 tem largura %3").arg(registro, campo).arg(c.largura);
        if (c.inicio > proxima)
            problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: posições %2 a %3 sem campo").arg(registro).arg(proxima).arg(c.inicio - 1);
        else if (c.inicio < proxima)
            problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: o campo %2 começa na posição %3, sobre o campo anterior")
                             .arg(registro, campo)
                             .arg(c.inicio);
        if (c.fixo && c.formato == Formato::Data)
            problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: o campo %2 é uma data fixa").arg(registro, campo);
        soma += c.largura;
        // The maximum keeps a field lying inside an earlier one from moving the position back,
        // which would report false overlaps afterwards.
        proxima = qMax(proxima, c.inicio + c.largura);
    }
    if (proxima - 1 != layout.tamanho)
        problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: os campos terminam na posição %2, o registro tem %3")
                         .arg(registro)
                         .arg(proxima - 1)
                         .arg(layout.tamanho);
    // Gaps and overlaps also show up here: a table can end at the right position while its widths
    // add up to another size.
    if (soma != layout.tamanho)
        problemas << QCoreApplication::translate("zelta::fin::RegistroFixo", "%1: as larguras somam %2, o registro tem %3").arg(registro).arg(soma).arg(layout.tamanho);
    return problemas;
}

QStringView aparar(QStringView texto) { return apararView(texto); }

// Passes through the same writer as the file and back to text, so it shows the cuts, the padding
// and the question marks the file would have, and throws the same errors.
QString formatarCampo(const CampoFixo& campo, QStringView valor, int linha)
{
    QByteArray bytes(campo.largura, ' ');
    escreverCampo(bytes.data(), campo, valor, linha);
    return textoWindows1252(bytes.constData(), bytes.size());
}

// valores needs one entry for each field of the layout, constants included, in the order of the
// table. If a field throws, out is left with an incomplete record at its end.
void gravarRegistro(const LayoutRegistro& layout, const QStringView* valores, int linha, QByteArray& out)
{
    const qsizetype base = out.size();
    // Adds room for the record and its line end, 252 bytes for a record of 250. The new bytes are
    // not filled beforehand, so the fields have to cover them all.
    out.resize(base + layout.tamanho + 2);
    // Taken after the resize, which may move the buffer.
    char* registro = out.data() + base;
    for (size_t i = 0; i < layout.campos.size(); ++i) {
        const CampoFixo& c = layout.campos[i];
        escreverCampo(registro + c.inicio - 1, c, valores[i], linha);
    }
    registro[layout.tamanho] = '\r';
    registro[layout.tamanho + 1] = '\n';
}

// Gives what the line has when it ends inside the field: positions 38 to 42 of a line of 40
// characters give 3. The result is a view, so the text of the line must outlive it.
QStringView lerCampo(QStringView linha, PosicaoCampo posicao)
{
    const qsizetype inicio = posicao.inicio - 1;
    if (inicio < 0 || inicio >= linha.size())
        return {};
    return linha.mid(inicio, qMin<qsizetype>(posicao.largura, linha.size() - inicio));
}

void textoWindows1252(const char* bytes, qsizetype tamanho, QString& texto)
{
    texto.resize(tamanho);
    QChar* destino = texto.data();
    for (qsizetype i = 0; i < tamanho; ++i) {
        // char may be signed, and a byte from 0x80 up would then be negative and miss the range of
        // the table.
        const uchar b = uchar(bytes[i]);
        destino[i] = QChar(b >= 0x80 && b < 0xA0 ? windows1252Alto[b - 0x80] : char16_t(b));
    }
}

QString textoWindows1252(const char* bytes, qsizetype tamanho)
{
    QString texto;
    textoWindows1252(bytes, tamanho, texto);
    return texto;
}

} // namespace zelta::fin
