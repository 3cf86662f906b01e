#pragma once
// Writing a bank file so that a failure never leaves a half-written file at
// its path: the bytes go to a temporary file beside the target, every write
// is checked, the data is synced to the disk, and only then the temporary
// file takes the target's name (and the folder is synced, so that the new
// name survives a crash). Until then an earlier file of that name stays as
// it was. Only a regular file is written: a symbolic link at the target is
// never followed, and a device, a folder or a FIFO is refused (a file that
// goes nowhere is no file sent).
#include <QString>

namespace zelta::fin {

// The reason of a failed system call in words ("disco cheio" for ENOSPC).
QString motivoDoSistema(int erro);

// Syncs the folder of a file, so that a name given in it survives a crash;
// 0, or the error. Folders that cannot be synced (EINVAL) count as synced.
int sincronizarPasta(const QString& caminho);

// Name beside a file: "." + the file's name + "." + sufixo, in its folder.
QString caminhoAoLado(const QString& caminho, const char* sufixo);

// Why a path cannot take a new bank file (a symbolic link, a folder, any
// file that is not a regular one, a path that cannot be looked at); empty
// when it can (a regular file, or nothing there yet).
QString motivoDoAlvo(const QString& caminho);

class ArquivoNovo {
public:
    // Creates the temporary file beside caminho (named by caminhoAoLado with
    // "gravando"), its owner's alone (0600) whatever the umask, or with the
    // permissions of the regular file it replaces. A target that motivoDoAlvo
    // refuses is refused. Throws Error with the reason.
    explicit ArquivoNovo(const QString& caminho);
    // Removes the temporary file unless concluir() ran.
    ~ArquivoNovo();
    ArquivoNovo(const ArquivoNovo&) = delete;
    ArquivoNovo& operator=(const ArquivoNovo&) = delete;

    // Writes all the bytes or throws Error ("Não foi possível gravar o
    // arquivo …: disco cheio.").
    void gravar(const char* dados, qsizetype tamanho);
    // Syncs and closes the file, gives it the target's name and syncs the
    // folder; throws Error on any failure, and the target is then untouched.
    void concluir();

    QString caminho() const { return caminho_; }

private:
    [[noreturn]] void falhar(int erro);

    QString caminho_;    // the target
    QString temporario_;
    int fd_ = -1;
    bool concluido_ = false;
};

} // namespace zelta::fin
