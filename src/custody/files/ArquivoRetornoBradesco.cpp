/*
 * Reads a custody return file line by line through one fixed buffer and decides whether the file
 * as a whole can be accepted. verificarArquivo drives it: it rewinds the file with a hash
 * attached, checks the first line against the account, classifies the others, and rewinds again
 * for the caller. Lines are views into the buffer, so whatever must outlive the next lerLinha is
 * copied into strings by classificarLinha. Refusals of the content are RecusaRetorno or its
 * subclass RecusaCabecalho, while failures to read or rewind are plain Error, and callers can tell
 * them apart by type.
 */
#include "custody/files/ArquivoRetornoBradesco.h"

#include "custody/files/ArquivoNovo.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>

namespace zelta::fin::custodia_bradesco {

namespace {

constexpr qsizetype BLOCO_LEITURA = 64 * 1024;

const char* const LAYOUT = "O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!";
const char* const OUTRA_AGENCIA = "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!";
const char* const OUTRA_CONTA =
    "O Arquivo que está sendo importado não pertence a Conta Corrente informada. Por favor verifique a Conta!";

// Bytes of a line at a position; beyond the end of the line, nothing.
QByteArrayView campo(QByteArrayView linha, PosicaoCampo p)
{
    const qsizetype inicio = p.inicio - 1;
    if (inicio >= linha.size())
        return {};
    return linha.sliced(inicio, qMin<qsizetype>(p.largura, linha.size() - inicio));
}

// Without leading and trailing bytes of code 32 or less. Every byte of the
// file above 127 reads as a character above 32, so this is the trimming of
// the text the bytes stand for.
QByteArrayView aparado(QByteArrayView b)
{
    qsizetype i = 0, f = b.size();
    while (i < f && uchar(b[i]) <= 32)
        ++i;
    while (f > i && uchar(b[f - 1]) <= 32)
        --f;
    return b.sliced(i, f - i);
}

// True for an empty view as well; classificarLinha relies on this to treat a blank record as one
// to ignore.
bool soNoves(QByteArrayView b)
{
    for (char c : b)
        if (c != '9')
            return false;
    return true;
}

QString texto(QByteArrayView b) { return textoWindows1252(b.data(), b.size()); }

} // namespace

// ---------------------------------------------------------------- the file

QString mensagemDeRecusa(const QString& motivo)
{
    return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Não foi possível importar os dados do arquivo selecionado! ") + motivo;
}

// Checks the opened descriptor rather than the path, so the file tested is the very one read
// later. The fstat result stays in aberto_ as the size for tamanho and the reference for mudou.
ArquivoRetorno::ArquivoRetorno(const QString& caminho) : caminho_(caminho)
{
    if (caminho.trimmed().isEmpty())
        throw Error(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "O arquivo de retorno não foi informado."));
    // Closes the descriptor itself, because the destructor does not run for an object whose
    // constructor throws.
    auto recusar = [&](const QString& motivo) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Não foi possível abrir o arquivo de retorno %1: %2.").arg(caminho, motivo));
    };
    // Without waiting: opening a FIFO would wait for a writer forever.
    fd_ = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        recusar(motivoDoSistema(errno));
    if (::fstat(fd_, &aberto_) != 0)
        recusar(motivoDoSistema(errno));
    if (S_ISDIR(aberto_.st_mode))
        recusar(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "é uma pasta"));
    if (!S_ISREG(aberto_.st_mode))
        recusar(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "não é um arquivo comum"));
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    // At most TAMANHO_MAXIMO_LINHA + 1 bytes of an unfinished line are carried over to the next
    // read, so more than a whole block is always free. A read of zero bytes can therefore only
    // mean the end of the file.
    buffer_.resize(size_t(BLOCO_LEITURA + TAMANHO_MAXIMO_LINHA + 2));
}

ArquivoRetorno::~ArquivoRetorno()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Looks for an LF in the bytes between inicio_ and fim_ and reads another block only when there is
// none. Moving or refilling the buffer overwrites the bytes of the line delivered before, which
// ends the life of that view.
bool ArquivoRetorno::lerLinha(QByteArrayView& linha)
{
    auto longa = [&] {
        throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "A linha %1 do arquivo de retorno passa de %2 caracteres: "
                                           "não é um registro de retorno de custódia.")
                                .arg(linha_ + 1)
                                .arg(TAMANHO_MAXIMO_LINHA));
    };
    // The line as found: without its LF, and the CR before it.
    auto entregar = [&](qsizetype tamanho, qsizetype consumidos) {
        if (tamanho > 0 && buffer_[size_t(inicio_ + tamanho - 1)] == '\r')
            --tamanho;
        // Measured after the CR is dropped, so a line of exactly 4096 characters passes with
        // either line end.
        if (tamanho > TAMANHO_MAXIMO_LINHA)
            longa();
        linha = QByteArrayView(buffer_.data() + inicio_, tamanho);
        inicio_ += consumidos;
        ++linha_;
        return true;
    };
    for (;;) {
        const char* dados = buffer_.data() + inicio_;
        if (const void* lf = std::memchr(dados, '\n', size_t(fim_ - inicio_))) {
            const qsizetype tamanho = static_cast<const char*>(lf) - dados;
            return entregar(tamanho, tamanho + 1);
        }
        // The extra 1 leaves room for a CR whose LF has not been read yet. This test also keeps
        // the carried remainder small enough for the buffer.
        if (fim_ - inicio_ > TAMANHO_MAXIMO_LINHA + 1)
            longa(); // no line end in sight: refused without reading on
        // A last line without LF is still delivered; only an empty remainder ends the reading.
        if (acabou_)
            return inicio_ < fim_ && entregar(fim_ - inicio_, fim_ - inicio_);
        // Moves the unfinished line to the front so the next block lands right behind it. The
        // regions may overlap, which memcpy would not allow.
        std::memmove(buffer_.data(), dados, size_t(fim_ - inicio_));
        fim_ -= inicio_;
        inicio_ = 0;
        const ssize_t lidos = ::read(fd_, buffer_.data() + fim_, buffer_.size() - size_t(fim_));
        if (lidos < 0) {
            if (errno == EINTR)
                continue;
            throw Error(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Não foi possível ler o arquivo de retorno %1: %2.")
                            .arg(caminho_, motivoDoSistema(errno)));
        }
        // The hash receives raw blocks, line ends included, not the lines delivered. It covers the
        // whole content only once lerLinha has returned false.
        if (lidos == 0)
            acabou_ = true;
        else if (hash_)
            hash_->addData(QByteArrayView(buffer_.data() + fim_, lidos));
        fim_ += lidos;
    }
}

// Drops the buffered bytes together with the file position; keeping either would mix old bytes
// with the new reading. aberto_ stays as it was, so mudou still compares with the moment of
// opening.
void ArquivoRetorno::voltarAoInicio(QCryptographicHash* hash)
{
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw Error(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Não foi possível ler o arquivo de retorno %1: %2.").arg(caminho_, motivoDoSistema(errno)));
    inicio_ = fim_ = 0;
    acabou_ = false;
    linha_ = 0;
    hash_ = hash;
}

// Compares size and modification time of the open descriptor, to the nanosecond. A failed fstat
// counts as changed.
bool ArquivoRetorno::mudou() const
{
    struct stat agora {};
    return ::fstat(fd_, &agora) != 0 || agora.st_size != aberto_.st_size || agora.st_mtim.tv_sec != aberto_.st_mtim.tv_sec
           || agora.st_mtim.tv_nsec != aberto_.st_mtim.tv_nsec;
}

// ---------------------------------------------------------------- the header

QString digitosComZeros(const QVariant& guardado, int digitos, const QString& nome)
{
    QString numero;
    bool ok = true;
    switch (guardado.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        numero = guardado.toString();
        break;
    case QMetaType::Double: {
        const double d = guardado.toDouble();
        // Accepts only whole, non-negative values below 1e15, a range in which a double holds each
        // integer exactly: 1234.0 passes, 1234.5 does not.
        ok = d >= 0 && d < 1e15 && d == double(qint64(d));
        numero = QString::number(qint64(d));
        break;
    }
    default:
        numero = guardado.toString().trimmed();
        break;
    }
    for (QChar c : numero)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok || numero.isEmpty())
        throw Error(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "%1 cadastrado não é um número: \"%2\".").arg(nome, textoVisivel(guardado.toString())));
    qsizetype zeros = 0;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (zeros + 1 < numero.size() && numero[zeros] == QLatin1Char('0'))
        ++zeros;
    return numero.mid(zeros).rightJustified(digitos, QLatin1Char('0'));
}

// The layout is tested first, since branch and account positions mean nothing in another kind of
// file. A short or empty line yields empty fields and fails right there.
void verificarCabecalho(QByteArrayView linha, const ContaRetorno& conta)
{
    if (aparado(campo(linha, RETORNO_COMPE)) != QByteArrayView("COMPE"))
        throw RecusaCabecalho(QString::fromUtf8(LAYOUT));
    if (texto(aparado(campo(linha, RETORNO_AGENCIA))) != conta.agencia)
        throw RecusaCabecalho(QString::fromUtf8(OUTRA_AGENCIA));
    if (texto(aparado(campo(linha, RETORNO_CONTA))) != conta.numero)
        throw RecusaCabecalho(QString::fromUtf8(OUTRA_CONTA));
}

// ---------------------------------------------------------------- the lines

TipoLinha classificarLinha(QByteArrayView bytes, int numero, LinhaRetorno* linha)
{
    TipoLinha tipo;
    // Catches blank records and those of nines only. Just the raw bytes decide which is the
    // trailer: nines that are too few or preceded by spaces make the line ignored, so a damaged
    // trailer does not count as one.
    if (soNoves(aparado(campo(bytes, RETORNO_REGISTRO)))) {
        tipo = bytes.size() >= RETORNO_REGISTRO.largura && soNoves(bytes.first(RETORNO_REGISTRO.largura))
                   ? TipoLinha::Final
                   : TipoLinha::Ignorada;
    } else {
        // With the item at 132-144, lines of 132 to 143 bytes end inside it. A shorter line has no
        // item at all and goes on to be identified by its code line.
        const qsizetype fimDoItem = RETORNO_ITEM.inicio + RETORNO_ITEM.largura - 1;
        if (bytes.size() >= RETORNO_ITEM.inicio && bytes.size() < fimDoItem && !aparado(campo(bytes, RETORNO_ITEM)).isEmpty())
            throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "A linha termina dentro do identificador do item da custódia "
                                               "(posições %1 a %2): pode ter sido cortada. Linha: %3")
                                    .arg(RETORNO_ITEM.inicio)
                                    .arg(fimDoItem)
                                    .arg(numero));
        // An identifier of zeros only counts as absent: "0000000012345" gives "12345", while
        // thirteen zeros leave nothing and the code line is used instead.
        QByteArrayView item = aparado(campo(bytes, RETORNO_ITEM));
        while (!item.isEmpty() && item.front() == '0')
            item = item.sliced(1);
        tipo = item.isEmpty() ? TipoLinha::PorLinhaDeCodigo : TipoLinha::PorItem;
        if (linha && tipo == TipoLinha::PorItem)
            linha->item = texto(item);
        else if (linha)
            linha->texto = texto(aparado(campo(bytes, RETORNO_LINHA_CODIGO)));
    }
    if (linha)
        linha->tipo = tipo;
    return tipo;
}

// Reads on to the end even after the trailer: every line has to be classified, and the hash must
// see every byte.
QByteArray verificarArquivo(ArquivoRetorno& arquivo, const ContaRetorno& conta, std::vector<LinhaCheque>* cheques)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    arquivo.voltarAoInicio(&hash);
    QByteArrayView linha;
    // An empty file becomes an empty header line, which verificarCabecalho refuses as another
    // layout.
    if (!arquivo.lerLinha(linha))
        linha = {};
    verificarCabecalho(linha, conta);
    // A CR inside a line: lines ended by CR alone, which end no line here.
    bool crSozinho = linha.contains('\r');
    bool final = false;
    // Room for a line of each record of the bank's size (250 characters and
    // CR LF), so that a large return is kept without spare room; beyond a
    // million lines the room grows as they come.
    if (cheques)
        cheques->reserve(cheques->size() + size_t(qMin<qint64>(arquivo.tamanho() / 252 + 1, 1'000'000)));
    while (arquivo.lerLinha(linha)) {
        crSozinho = crSozinho || linha.contains('\r');
        LinhaCheque cheque;
        const TipoLinha tipo = classificarLinha(linha, arquivo.linha(), cheques ? &cheque.linha : nullptr);
        // Stays true once the trailer was seen, whatever lines follow it.
        final = tipo == TipoLinha::Final || final;
        if (cheques && (tipo == TipoLinha::PorItem || tipo == TipoLinha::PorLinhaDeCodigo)) {
            cheque.numero = arquivo.linha();
            cheques->push_back(std::move(cheque));
        }
    }
    // Tested before the plain missing trailer, because CR line ends hide the trailer inside a
    // longer line and the general message would mislead.
    if (!final && crSozinho)
        throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "As linhas do arquivo de retorno terminam só com CR, que não é reconhecido como fim "
                                           "de linha (as do banco terminam com CR LF): peça o arquivo de novo ao banco ou "
                                           "converta o fim das linhas."));
    if (!final)
        throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "O arquivo de retorno não tem o registro final: pode estar incompleto."));
    // Called without a hash so that the file does not keep a pointer to the local one after this
    // function returns.
    arquivo.voltarAoInicio();
    return hash.result().toHex();
}

} // namespace zelta::fin::custodia_bradesco
