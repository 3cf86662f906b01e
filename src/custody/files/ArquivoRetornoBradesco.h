#pragma once
// Bradesco's cheque custody return file as the import and its preview read
// it: the file opened and checked, its lines read in constant memory, the
// header checked against the account, every further line classified, and one
// reading of the whole file that refuses it before any line is acted on (a
// line too long, a line cut inside the item identifier, no trailer), takes
// the fingerprint of its content and keeps its cheque lines.
//
// The import (the plug-in) and the preview (the host) both read the file
// through this unit, so the preview sees exactly what the import would.
#include "custody/files/LayoutCustodiaBradesco.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <sys/stat.h>
#include <vector>

class QCryptographicHash;

namespace zelta::fin::custodia_bradesco {

// No record of the return is longer than 250 characters; a line longer
// than this is refused as soon as it is seen.
inline constexpr qsizetype TAMANHO_MAXIMO_LINHA = 4096;

// The file refused by the import itself, with its message.
class RecusaRetorno : public Error {
public:
    using Error::Error;
};

// A refusal as the import shows it: "Não foi possível importar os dados do
// arquivo selecionado! " and the reason.
QString mensagemDeRecusa(const QString& motivo);

// The header names another layout, branch or account.
class RecusaCabecalho : public RecusaRetorno {
public:
    using RecusaRetorno::RecusaRetorno;
};

// The return file, open for reading. Opening never waits: a FIFO, a folder
// or any file that is not a regular file is refused (RecusaRetorno), as is a
// file that cannot be opened for reading.
class ArquivoRetorno {
public:
    explicit ArquivoRetorno(const QString& caminho);
    ~ArquivoRetorno();
    ArquivoRetorno(const ArquivoRetorno&) = delete;
    ArquivoRetorno& operator=(const ArquivoRetorno&) = delete;

    // The next line without its end (LF or CR LF); false at the end of the
    // file. The bytes stay valid until the next call. A line longer than
    // TAMANHO_MAXIMO_LINHA is refused (RecusaRetorno) naming its number.
    bool lerLinha(QByteArrayView& linha);
    // Number of the line last read; the header is line 1.
    int linha() const { return linha_; }
    // Back to the first line. While hash is set, every byte read is added
    // to it.
    void voltarAoInicio(QCryptographicHash* hash = nullptr);
    // Whether the file was written to since it was opened.
    bool mudou() const;

    QString caminho() const { return caminho_; }
    // Its size in bytes when it was opened.
    qint64 tamanho() const { return qint64(aberto_.st_size); }

private:
    QString caminho_;
    int fd_ = -1;
    struct stat aberto_ {};
    std::vector<char> buffer_;
    qsizetype inicio_ = 0, fim_ = 0;
    bool acabou_ = false;
    int linha_ = 0;
    QCryptographicHash* hash_ = nullptr;
};

// The account a return belongs to, as its header must carry it: the branch
// with at least four digits and the account with at least ten, zeros in
// front.
struct ContaRetorno {
    QString agencia;
    QString numero;
    qint64 sequencial = 0; // SEQUENCIAL_CONTA_CORRENTE
};

// The digits of a stored branch or account number with zeros in front up to
// digitos. Compared as text, so nothing is lost or rounded; a stored value
// that is not a number is an Error naming it (nome: what it is).
QString digitosComZeros(const QVariant& guardado, int digitos, const QString& nome);

// Checks the header line: "COMPE" at 78-82, the branch at 48-51 and the
// account at 56-65. Throws RecusaCabecalho with the message of the first
// difference.
void verificarCabecalho(QByteArrayView linha, const ContaRetorno& conta);

enum class TipoLinha {
    Ignorada,         // positions 1-47 blank or nines only
    Final,            // the trailer: positions 1-47 all nines
    PorItem,          // the item identifier the remittance sent, at 132-144
    PorLinhaDeCodigo, // identified by the cheque's code line, positions 1-53
};

struct LinhaRetorno {
    TipoLinha tipo = TipoLinha::Ignorada;
    QString item;  // PorItem: the identifier, trimmed, without leading zeros
    QString texto; // PorLinhaDeCodigo: positions 1-53, trimmed
};

// Classifies a line after the header; fills linha's texts when given. A
// line that ends inside the item identifier (positions 132-144) with
// something in it may have been cut: refused (RecusaRetorno) with its
// number.
TipoLinha classificarLinha(QByteArrayView bytes, int numero, LinhaRetorno* linha = nullptr);

// A cheque line of the file with its number (the header is line 1).
struct LinhaCheque {
    int numero = 0;
    LinhaRetorno linha;
};

// The first reading of the whole file: the header checked, every line
// classified, the trailer found; returns the fingerprint of the content (the
// SHA-256 of its bytes, in hexadecimal) and leaves the file at its start.
// When cheques is given, the cheque lines are kept there in their order, so
// that the file need not be read again. Throws RecusaCabecalho, RecusaRetorno
// (among them "O arquivo de retorno não tem o registro final: pode estar
// incompleto.", or that its lines end in CR alone when they do) or Error.
QByteArray verificarArquivo(ArquivoRetorno& arquivo, const ContaRetorno& conta,
                            std::vector<LinhaCheque>* cheques = nullptr);

} // namespace zelta::fin::custodia_bradesco
