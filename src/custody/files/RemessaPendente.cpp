/*
 * Keeps a target file and a database record in step across failures and crashes, by means of a
 * locked note and the earlier file kept under a second name, both beside the target. The main
 * constructor locks the note, settles what an interrupted run left, writes the new note and only
 * then keeps the earlier file. After that, confirmar drops the kept file, while desfazer, which
 * the destructor also calls, puts it back. The descriptor fd_ carries the state: from 0 up the run
 * is open and locked, and at -1 both calls do nothing.
 */
#include "custody/files/RemessaPendente.h"

#include "custody/files/ArquivoNovo.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace zelta::fin {

namespace {

QByteArray nativo(const QString& caminho) { return QFile::encodeName(caminho); }

// Used both to write and to parse the note. It has no milliseconds, so envioRegistrado gets a
// moment in whole seconds when a leftover is settled.
const QString FORMATO_ENVIO = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

bool existe(const QString& caminho)
{
    // lstat looks at the name itself, so a symbolic link counts as existing even when its target
    // is gone.
    struct stat st {};
    return ::lstat(nativo(caminho).constData(), &st) == 0;
}

bool arquivoComum(const QString& caminho)
{
    struct stat st {};
    return ::lstat(nativo(caminho).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool mesmoArquivo(const QString& a, const QString& b)
{
    // Device and inode together identify a file, so two hard links to it compare equal whatever
    // their names.
    struct stat sa {}, sb {};
    return ::lstat(nativo(a).constData(), &sa) == 0 && ::lstat(nativo(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
}

QString anteriorSemNota(const QString& anterior, const QString& caminho)
{
    return QCoreApplication::translate("zelta::fin::RemessaPendente", "Sobrou %1 de uma gravação anterior do arquivo %2, sem a nota que diz de qual remessa ele é: "
                          "confira-o e apague-o antes de gravar de novo.")
        .arg(anterior, caminho);
}

// Opens the note beside a target: a new one is created here and nowhere
// else; one that is there already must be a regular file of this user's (a
// link or another user's file planted beside the target is never acted on).
// Returns the descriptor, or -1 with errno set (EPERM for a note that is not
// this user's).
int abrirNota(const QByteArray& nota, bool criar)
{
    if (criar) {
        // O_EXCL makes creation fail with EEXIST when the name is taken, and only that error goes
        // on to open the existing note below.
        const int fd = ::open(nota.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    const int fd = ::open(nota.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            errno = EPERM; // a symbolic link
        return -1;
    }
    struct stat st {};
    // The checks run on the open descriptor and not on the path, so the file examined is the one
    // that will be locked and written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = EPERM;
        return -1;
    }
    return fd;
}

// A second name for the earlier file; a copy where the file system has no
// links. Returns 0 or the error.
int guardarAnterior(const QString& origem, const QString& destino)
{
    const QByteArray de = nativo(origem), para = nativo(destino);
    // A stale file under the kept name would make both link and the O_EXCL open below fail with
    // EEXIST.
    if (::unlink(para.constData()) != 0 && errno != ENOENT)
        return errno;
    // The link shares the earlier file's content, so it preserves it only if the target is
    // replaced by a new file and not rewritten in place.
    if (::link(de.constData(), para.constData()) == 0)
        return 0;
    // These errors mean that a link cannot be made here, so a copy is tried; any other is a real
    // failure.
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
        return errno;
    const int in = ::open(de.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(para.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const int erro = errno;
        ::close(in);
        return erro;
    }
    int erro = 0;
    char bloco[65536];
    for (;;) {
        const ssize_t lidos = ::read(in, bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos <= 0) {
            erro = lidos < 0 ? errno : 0;
            break;
        }
        // write may take fewer bytes than asked: if 40000 of 65536 are taken, the next turn writes
        // the remaining 25536 from bloco + 40000. EINTR leaves feito as it is and tries again.
        for (ssize_t feito = 0; feito < lidos && !erro;) {
            const ssize_t n = ::write(out, bloco + feito, size_t(lidos - feito));
            if (n < 0 && errno != EINTR)
                erro = errno;
            else if (n > 0)
                feito += n;
        }
        if (erro)
            break;
    }
    if (!erro && ::fsync(out) != 0)
        erro = errno;
    ::close(in);
    if (::close(out) != 0 && !erro && errno != EINTR)
        erro = errno;
    // A partial copy must not stay, or a later restore would put it in the target's place.
    if (erro)
        ::unlink(para.constData());
    return erro;
}

} // namespace

// The order matters: the note reaches the disk before the earlier file gets its second name, so a
// crash between the two steps leaves a note that the next run can settle.
RemessaPendente::RemessaPendente(const QString& caminho, qint64 lote, const QDateTime& envio,
                                 const EnvioRegistrado& envioRegistrado, const Aviso& aviso)
    : caminho_(caminho), nota_(caminhoAoLado(caminho, "pendente")), anterior_(caminhoAoLado(caminho, "anterior"))
{
    if (!motivoDoAlvo(caminho).isEmpty())
        return; // nothing to keep: the writer refuses such a target (a link is never followed)
    // The destructor does not run for a constructor that throws, so the descriptor, and the lock
    // with it, is released here.
    auto falhar = [&](int erro) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        throw Error(QCoreApplication::translate("zelta::fin::RemessaPendente", "Não foi possível preparar a gravação do arquivo %1: %2.")
                        .arg(caminho, motivoDoSistema(erro)));
    };
    tomarNota(true, envioRegistrado, aviso);

    haviaAnterior_ = arquivoComum(caminho_);
    // For batch 42 over an existing file the note begins with "lote=42" and ends with
    // "anterior=1"; acertarSobra reads the same keys back.
    const QByteArray nota = "lote=" + QByteArray::number(lote) + "\nenvio=" + envio.toString(FORMATO_ENVIO).toLatin1()
                            + "\nanterior=" + (haviaAnterior_ ? "1" : "0") + "\n";
    // The file is emptied first because a settled note may be longer than the new one, and its
    // tail would remain.
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, nota.constData(), size_t(nota.size()), 0) != nota.size()
        || ::fsync(fd_) != 0)
        falhar(errno);
    if (haviaAnterior_)
        if (const int erro = guardarAnterior(caminho_, anterior_)) {
            ::unlink(nativo(nota_).constData());
            falhar(erro);
        }
    // Syncing the folder makes the new names themselves durable; fsync on the note covers only its
    // content.
    if (const int erro = sincronizarPasta(caminho_)) {
        restaurar(haviaAnterior_);
        ::unlink(nativo(nota_).constData());
        falhar(erro);
    }
}

// Only works out the names. With fd_ at -1 the destructor has nothing to undo until tomarNota
// succeeds.
RemessaPendente::RemessaPendente(const QString& caminho)
    : caminho_(caminho), nota_(caminhoAoLado(caminho, "pendente")), anterior_(caminhoAoLado(caminho, "anterior"))
{
}

// On return fd_ holds the locked note and any leftover is settled; on a throw fd_ is -1 again.
void RemessaPendente::tomarNota(bool criar, const EnvioRegistrado& envioRegistrado, const Aviso& aviso)
{
    fd_ = abrirNota(nativo(nota_), criar);
    if (fd_ < 0) {
        const int erro = errno;
        if (erro == EPERM)
            throw Error(QCoreApplication::translate("zelta::fin::RemessaPendente", "Não foi possível preparar a gravação do arquivo %1: %2 não é um arquivo comum "
                                       "deste usuário; confira quem o pôs ali e apague-o.")
                            .arg(caminho_, nota_));
        throw Error(QCoreApplication::translate("zelta::fin::RemessaPendente", "Não foi possível preparar a gravação do arquivo %1: %2.")
                        .arg(caminho_, motivoDoSistema(erro)));
    }
    // LOCK_NB refuses at once instead of waiting. The system drops the lock when its process dies,
    // so a note that can be locked belongs to no running writer.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int erro = errno;
        ::close(fd_);
        fd_ = -1;
        if (erro == EWOULDBLOCK)
            throw Error(QCoreApplication::translate("zelta::fin::RemessaPendente", "Outra gravação do arquivo %1 está em andamento.").arg(caminho_));
        throw Error(QCoreApplication::translate("zelta::fin::RemessaPendente", "Não foi possível preparar a gravação do arquivo %1: %2.")
                        .arg(caminho_, motivoDoSistema(erro)));
    }

    // A note left here is an interrupted run's.
    QByteArray sobra(4096, '\0');
    const ssize_t lidos = ::pread(fd_, sobra.data(), size_t(sobra.size()), 0);
    if (lidos > 0) {
        // When settling fails the note stays on disk, so the next run can try again.
        try {
            acertarSobra(sobra.left(lidos), envioRegistrado, aviso);
        } catch (...) {
            ::close(fd_);
            fd_ = -1;
            throw;
        }
    } else if (existe(anterior_)) {
        ::unlink(nativo(nota_).constData()); // empty: it tells nothing
        ::close(fd_);
        fd_ = -1;
        throw Error(anteriorSemNota(anterior_, caminho_));
    }
}

bool RemessaPendente::acertarSobras(const QString& caminho, const EnvioRegistrado& envioRegistrado, const Aviso& aviso)
{
    // This object never records a run of its own: it borrows the names, the lock and the settling
    // steps.
    RemessaPendente sobras(caminho);
    if (!existe(sobras.nota_)) {
        if (existe(sobras.anterior_))
            throw Error(anteriorSemNota(sobras.anterior_, caminho));
        return false;
    }
    sobras.tomarNota(false, envioRegistrado, aviso);
    sobras.encerrar(true); // settled: the note goes
    return true;
}

RemessaPendente::~RemessaPendente() { desfazer(); }

void RemessaPendente::acertarSobra(const QByteArray& nota, const EnvioRegistrado& envioRegistrado, const Aviso& aviso)
{
    qint64 lote = 0;
    QDateTime envio;
    bool haviaAnterior = false;
    // The offsets 5, 6 and 9 are the lengths of the keys with their equals sign: "lote=42" gives
    // 42. Lines with other keys are ignored.
    for (const QByteArray& linha : nota.split('\n')) {
        if (linha.startsWith("lote="))
            lote = linha.mid(5).toLongLong();
        else if (linha.startsWith("envio="))
            envio = QDateTime::fromString(QString::fromLatin1(linha.mid(6)), FORMATO_ENVIO);
        else if (linha.startsWith("anterior="))
            haviaAnterior = linha.mid(9) == "1";
    }
    ::unlink(nativo(caminhoAoLado(caminho_, "gravando")).constData());
    if (lote <= 0 || !envio.isValid()) {
        // Cut while the note was written: nothing had been touched yet.
        ::unlink(nativo(anterior_).constData());
        return;
    }
    const QString inicio = QCoreApplication::translate("zelta::fin::RemessaPendente", "A gravação anterior do arquivo %1 (remessa do lote %2 com envio em %3) foi interrompida")
                               .arg(caminho_)
                               .arg(lote)
                               .arg(envio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // The database decides: a batch recorded at that moment means the new file is the right one,
    // so only the kept earlier file goes.
    if (envioRegistrado(lote, envio)) {
        ::unlink(nativo(anterior_).constData());
        aviso(inicio + QCoreApplication::translate("zelta::fin::RemessaPendente", " depois de registrar o lote como enviado: o arquivo gravado foi mantido."));
        return;
    }
    // Worked out before restaurar, which changes the names it looks at. If both names still lead
    // to the same file, the target was never replaced.
    const bool substituido = haviaAnterior ? existe(anterior_) && !mesmoArquivo(anterior_, caminho_) : existe(caminho_);
    if (!restaurar(haviaAnterior))
        throw Error(inicio + QCoreApplication::translate("zelta::fin::RemessaPendente", " e o arquivo anterior não pôde ser restaurado (guardado em %1): %2.")
                                 .arg(anterior_, motivoDoSistema(errno)));
    QString desfecho = QCoreApplication::translate("zelta::fin::RemessaPendente", "o arquivo não tinha sido substituído.");
    if (substituido)
        desfecho = haviaAnterior ? QCoreApplication::translate("zelta::fin::RemessaPendente", "o arquivo anterior foi restaurado.")
                                 : QCoreApplication::translate("zelta::fin::RemessaPendente", "o arquivo gravado sem o registro do envio foi removido.");
    aviso(inicio + QCoreApplication::translate("zelta::fin::RemessaPendente", " antes de registrar o lote como enviado: ") + desfecho);
}

// Returns false with errno set when the target could not be put right; callers then leave the note
// in place.
bool RemessaPendente::restaurar(bool haviaAnterior)
{
    const QByteArray alvo = nativo(caminho_), anterior = nativo(anterior_);
    // With no earlier file the right state is no target at all, so one that is already absent
    // counts as success.
    if (!haviaAnterior)
        return ::unlink(alvo.constData()) == 0 || errno == ENOENT;
    if (!existe(anterior_))
        return true; // cut before the earlier file was kept: it never left its place
    // rename replaces the target in one step, so the path never goes missing in between.
    if (::rename(anterior.constData(), alvo.constData()) != 0)
        return false;
    // Two names of one file: rename leaves both.
    ::unlink(anterior.constData());
    return true;
}

// The note is deleted while the lock is still held; closing the descriptor then releases it.
void RemessaPendente::encerrar(bool apagarNota)
{
    if (apagarNota)
        ::unlink(nativo(nota_).constData());
    ::close(fd_);
    fd_ = -1;
}

void RemessaPendente::confirmar()
{
    if (fd_ < 0)
        return;
    // If the kept file cannot be deleted the note stays too, and the next run finds the batch
    // recorded and tries the deletion again.
    const bool guardado = ::unlink(nativo(anterior_).constData()) == 0 || errno == ENOENT;
    encerrar(guardado);
}

void RemessaPendente::desfazer()
{
    if (fd_ < 0)
        return;
    // The note goes only after a successful restore, since it is what tells the next run how to
    // finish.
    const bool restaurado = restaurar(haviaAnterior_);
    if (restaurado)
        sincronizarPasta(caminho_);
    encerrar(restaurado);
}

} // namespace zelta::fin
