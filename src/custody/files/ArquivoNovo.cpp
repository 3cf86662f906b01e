/*
 * Writes a bank file under a temporary name and moves it onto the target only once its data is on
 * disk. The constructor checks the target and opens the temporary file, gravar appends bytes to
 * the open descriptor, and concluir syncs, closes, renames and then syncs the folder. An object
 * that goes away without concluir removes its temporary file. fd_ and concluido_ carry this state
 * between the calls: a negative fd_ means nothing is left to close, and a true concluido_ means
 * nothing is left to remove. System errors become Portuguese reasons inside the Error thrown.
 */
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
#include <QCoreApplication>

namespace zelta::fin {

namespace {

QByteArray nativo(const QString& caminho) { return QFile::encodeName(caminho); }

} // namespace

// Opens the folder that holds the file, not the file itself, because a new or renamed entry is
// data of the folder.
int sincronizarPasta(const QString& caminho)
{
    const int fd = ::open(nativo(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The error is taken before close, which may overwrite errno.
    const int erro = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return erro;
}

QString motivoDoSistema(int erro)
{
    switch (erro) {
    case ENOSPC: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "disco cheio");
    case EDQUOT: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "cota de disco esgotada");
    case EFBIG: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "o arquivo passou do tamanho permitido");
    case EROFS: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "o sistema de arquivos é somente leitura");
    case EACCES:
    case EPERM: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "sem permissão");
    case ENOENT: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "a pasta ou o arquivo não existe");
    case ENOTDIR: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "parte do caminho não é uma pasta");
    case EISDIR: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "é uma pasta");
    case EIO: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "erro de entrada e saída no disco");
    case ENAMETOOLONG: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "nome longo demais");
    case ELOOP: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "o caminho passa por ligações simbólicas demais");
    case EEXIST: return QCoreApplication::translate("zelta::fin::ArquivoNovo", "já existe um arquivo com esse nome");
    // An error without a sentence of its own gets the system's text followed by its number, so it
    // can still be identified.
    default: return QStringLiteral("%1 (erro %2)").arg(QString::fromLocal8Bit(std::strerror(erro))).arg(erro);
    }
}

// For "/dados/ret.txt" and "gravando" the result is "/dados/.ret.txt.gravando". Staying in the
// same folder matters: rename cannot move a file across file systems.
QString caminhoAoLado(const QString& caminho, const char* sufixo)
{
    const QFileInfo info(caminho);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + QLatin1String(sufixo));
}

QString motivoDoAlvo(const QString& caminho)
{
    // lstat describes a link itself, where stat would describe what it points to and hide the link
    // from the test below.
    struct stat alvo {};
    if (::lstat(nativo(caminho).constData(), &alvo) != 0)
        return errno == ENOENT ? QString() : motivoDoSistema(errno);
    if (S_ISLNK(alvo.st_mode))
        return QCoreApplication::translate("zelta::fin::ArquivoNovo", "é uma ligação simbólica, que não é seguida (informe o caminho do próprio arquivo)");
    if (S_ISDIR(alvo.st_mode))
        return QCoreApplication::translate("zelta::fin::ArquivoNovo", "é uma pasta");
    if (!S_ISREG(alvo.st_mode))
        return QCoreApplication::translate("zelta::fin::ArquivoNovo", "não é um arquivo comum");
    return {};
}

// Nothing on disk is touched until the target has been accepted, so a refused path leaves even an
// old temporary file in place.
ArquivoNovo::ArquivoNovo(const QString& caminho) : caminho_(caminho)
{
    auto recusar = [&](const QString& motivo) {
        throw Error(QCoreApplication::translate("zelta::fin::ArquivoNovo", "Não foi possível criar o arquivo %1: %2.").arg(caminho, motivo));
    };
    if (const QString motivo = motivoDoAlvo(caminho); !motivo.isEmpty())
        recusar(motivo);
    // Looked up again for the permission bits. If the target has vanished since the check, existe
    // is false and the new file gets 0600.
    struct stat alvo {};
    const bool existe = ::lstat(nativo(caminho).constData(), &alvo) == 0 && S_ISREG(alvo.st_mode);

    temporario_ = caminhoAoLado(caminho_, "gravando");
    const QByteArray temporario = nativo(temporario_);
    // A leftover of an interrupted run is replaced; the new name is created
    // here and nowhere else (a link put in its place is not followed).
    if (::unlink(temporario.constData()) != 0 && errno != ENOENT)
        recusar(motivoDoSistema(errno));
    // The mode given to open is reduced by the umask, so the fchmod that follows sets the final
    // bits: a target of mode 0640 gives a new file of 0640.
    fd_ = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        recusar(motivoDoSistema(errno));
    // The owner's alone whatever the umask; a file replaced keeps its
    // permissions (how a folder's files are shared with a group).
    if (::fchmod(fd_, existe ? alvo.st_mode & 0777 : 0600) != 0)
        falhar(errno);
}

// The descriptor is still open here only when neither concluir nor falhar closed it, for instance
// when the caller left early between two writes.
ArquivoNovo::~ArquivoNovo()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!concluido_)
        ::unlink(nativo(temporario_).constData());
}

// Cleans up by itself because the constructor calls it too, and a constructor that throws gets no
// destructor call. The error comes as an argument since close and unlink may change errno before
// the message is built.
void ArquivoNovo::falhar(int erro)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ::unlink(nativo(temporario_).constData());
    concluido_ = true; // nothing left to remove
    throw Error(QCoreApplication::translate("zelta::fin::ArquivoNovo", "Não foi possível gravar o arquivo %1: %2.").arg(caminho_, motivoDoSistema(erro)));
}

void ArquivoNovo::gravar(const char* dados, qsizetype tamanho)
{
    // write may take fewer bytes than asked: if 4 of 10 are taken, the pointer moves by 4 and the
    // next turn offers the remaining 6. An interrupted call is repeated with nothing advanced.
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
    if (::fsync(fd_) != 0)
        falhar(errno);
    const int fechado = ::close(fd_);
    // Cleared before the result is examined, so that falhar does not close the same number twice.
    // On Linux the descriptor is gone even when close reports EINTR, and the data was already
    // synced.
    fd_ = -1;
    if (fechado != 0 && errno != EINTR)
        falhar(errno);
    // The name is given to the new file whatever is there now: a link put
    // at the target meanwhile is replaced, never followed.
    if (::rename(nativo(temporario_).constData(), nativo(caminho_).constData()) != 0)
        falhar(errno);
    // Set before the folder is synced: after the rename the temporary name no longer exists, so
    // the destructor has nothing to remove even if the next step throws.
    concluido_ = true;
    if (const int erro = sincronizarPasta(caminho_))
        throw Error(QCoreApplication::translate("zelta::fin::ArquivoNovo", "Não foi possível gravar o arquivo %1: %2.").arg(caminho_, motivoDoSistema(erro)));
}

} // namespace zelta::fin
