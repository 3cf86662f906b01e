#pragma once
// Fixed-width records of bank files, described as tables of fields. One
// encoder writes every record of every layout and one decoder reads the
// fields of a line, so a layout only declares its fields.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace zelta::fin {

enum class Formato {
    A,    // text: spaces added on the right, a longer text is cut to the width
    N,    // number: digits only, zeros added in front; anything else, or a
          // longer value, is refused
    Data, // date or time already formatted: digits filling the width exactly
};

struct CampoFixo {
    int inicio;  // first position, counted from 1
    int largura;
    Formato formato;
    const char* nome; // what the field holds, as messages name it
    // Constant content of the field (formatted by the same rule), or null
    // when the value comes from the data.
    const char* fixo = nullptr;

    int fim() const { return inicio + largura - 1; }
};

struct LayoutRegistro {
    const char* nome;
    int tamanho;
    std::vector<CampoFixo> campos; // in the order of their positions
};

// Problems of a layout: fields out of order, gaps, overlaps, widths that do
// not add up to the record's size. Empty when the fields tile the record.
QStringList verificarLayout(const LayoutRegistro& layout);

// A value that cannot be written into its field (a number with anything but
// digits or longer than its width, an empty or invalid date). Names the
// field, the file line and, when known, the record's subject (a cheque).
class CampoInvalido : public Error {
public:
    CampoInvalido(const CampoFixo& campo, int linha, const QString& motivo, const QString& assunto = {});
    // The same refusal naming what the record is about.
    CampoInvalido comAssunto(const QString& assunto) const;

private:
    const CampoFixo* campo_;
    int linha_;
    QString motivo_;
};

// Text read from a file or a database as a message shows it: control
// characters (NUL, ESC, the C1 controls, DEL) as visible escapes such as
// \x00 and \x1b, so that nothing read can act on a terminal.
QString textoVisivel(QStringView texto);

// Removes leading and trailing characters whose code is 32 or less.
QStringView aparar(QStringView texto);

// The field formatting rule for one value: trimmed, then text filled with
// spaces on the right and cut to the width, numbers filled with zeros in
// front. Throws CampoInvalido for a number longer than its width or a date
// that does not fill it.
QString formatarCampo(const CampoFixo& campo, QStringView valor, int linha = 0);

// Appends one record and CR LF to out, in the 8-bit code page of bank files
// (Latin-1; a character outside it is written as "?"). valores holds one
// value per field of the layout, in the same order; the values of constant
// fields are not read. linha is the record's line number in the file.
void gravarRegistro(const LayoutRegistro& layout, const QStringView* valores, int linha, QByteArray& out);

// Position of a field in the lines of a file that is read.
struct PosicaoCampo {
    int inicio; // counted from 1
    int largura;
};

// Characters of a line at that position; positions beyond the end of the
// line read as nothing.
QStringView lerCampo(QStringView linha, PosicaoCampo posicao);

// Text of a line read from a bank file, whose bytes are in Windows-1252.
// Every byte maps to a character, so no content makes the reading fail.
QString textoWindows1252(const char* bytes, qsizetype tamanho);
// The same into texto, whose memory is kept for the next line.
void textoWindows1252(const char* bytes, qsizetype tamanho, QString& texto);

} // namespace zelta::fin
