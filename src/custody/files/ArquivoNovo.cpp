#include "custody/files/ArquivoNovo.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelta::fin {

namespace {

QByteArray nativo(const QString& caminho) { return QFile::encodeName(caminho); }

} // namespace

int sincronizarPasta(const QString& caminho)
{
    const int fd = ::open(nativo(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int erro = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return erro;
}

QString motivoDoSistema(int erro)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("disco cheio");
    case EDQUOT: return QStringLiteral("cota de disco esgotada");
    case EFBIG: return QStringLiteral("o arquivo passou do tamanho permitido");
    case EROFS: return QStringLiteral("o sistema de arquivos é somente leitura");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão");
    case ENOENT: return QStringLiteral("a pasta ou o arquivo não existe");
    case ENOTDIR: return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("é uma pasta");
    case EIO: return QStringLiteral("erro de entrada e saída no disco");
    case ENAMETOOLONG: return QStringLiteral("nome longo demais");
    case ELOOP: return QStringLiteral("o caminho passa por ligações simbólicas demais");
    case EEXIST: return QStringLiteral("já existe um arquivo com esse nome");
    default: return QStringLiteral("%1 (erro %2)").arg(QString::fromLocal8Bit(std::strerror(erro))).arg(erro);
    }
}

QString caminhoAoLado(const QString& caminho, const char* sufixo)
{
    const QFileInfo info(caminho);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + QLatin1String(sufixo));
}

ArquivoNovo::ArquivoNovo(const QString& caminho) : caminho_(caminho)
{
    auto recusar = [&](const QString& motivo) {
        throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2.").arg(caminho, motivo));
    };
    struct stat alvo {};
    const bool existe = ::stat(nativo(caminho).constData(), &alvo) == 0;
    if (existe && S_ISCHR(alvo.st_mode)) {
        // A device (/dev/null, /dev/full) cannot be replaced: written as it is.
        fd_ = ::open(nativo(caminho).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            recusar(motivoDoSistema(errno));
        return;
    }
    if (existe && S_ISDIR(alvo.st_mode))
        recusar(QStringLiteral("é uma pasta"));
    if (existe && !S_ISREG(alvo.st_mode))
        recusar(QStringLiteral("não é um arquivo comum"));
    if (existe)
        caminho_ = QFileInfo(caminho).canonicalFilePath(); // a link keeps pointing to the new file

    temporario_ = caminhoAoLado(caminho_, "gravando");
    const QByteArray temporario = nativo(temporario_);
    // A leftover of an interrupted run is replaced; the new name is created
    // here and nowhere else (a link put in its place is not followed).
    if (::unlink(temporario.constData()) != 0 && errno != ENOENT)
        recusar(motivoDoSistema(errno));
    fd_ = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0)
        recusar(motivoDoSistema(errno));
    if (existe)
        ::fchmod(fd_, alvo.st_mode & 07777); // the new file keeps the earlier one's permissions
}

ArquivoNovo::~ArquivoNovo()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!concluido_ && !temporario_.isEmpty())
        ::unlink(nativo(temporario_).constData());
}

void ArquivoNovo::falhar(int erro)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporario_.isEmpty())
        ::unlink(nativo(temporario_).constData());
    concluido_ = true; // nothing left to remove
    throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2.").arg(caminho_, motivoDoSistema(erro)));
}

void ArquivoNovo::gravar(const char* dados, qsizetype tamanho)
{
    while (tamanho > 0) {
        const ssize_t gravados = ::write(fd_, dados, size_t(tamanho));
        if (gravados < 0) {
            if (errno == EINTR)
                continue;
            falhar(errno);
        }
        dados += gravados;
        tamanho -= gravados;
    }
}

void ArquivoNovo::concluir()
{
    if (::fsync(fd_) != 0 && !(temporario_.isEmpty() && (errno == EINVAL || errno == EROFS || errno == ENOTSUP)))
        falhar(errno); // a device that cannot sync is no failure
    const int fechado = ::close(fd_);
    fd_ = -1;
    if (fechado != 0 && errno != EINTR)
        falhar(errno);
    if (!temporario_.isEmpty()) {
        if (::rename(nativo(temporario_).constData(), nativo(caminho_).constData()) != 0)
            falhar(errno);
        concluido_ = true;
        if (const int erro = sincronizarPasta(caminho_))
            throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2.").arg(caminho_, motivoDoSistema(erro)));
    }
    concluido_ = true;
}

} // namespace zelta::fin
