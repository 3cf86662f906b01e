#pragma once
// A remittance file and its batch's record as sent, as one. The host writes
// the file (through the plug-in) and then commits the batch as sent; this
// object makes the pair all or nothing:
//
//   RemessaPendente pendente(caminho, lote, envio, envioRegistrado, aviso);
//   ... start the transaction, record the batch, write the file, commit ...
//   pendente.confirmar();            // after the commit
//   pendente.desfazer();             // on any failure, before rethrowing
//
// Before the run it notes the batch and the moment in a file beside the
// target ("." + name + ".pendente", locked while the run lasts) and keeps the
// earlier file under another name ("." + name + ".anterior"). Confirmed, both
// go away; undone, the earlier file is back (or the new one removed when
// there was none). When a run dies between the two, the next run for the
// same path finds its note, asks the database whether that batch was
// recorded as sent at that moment and settles it: keeps the file when it
// was, else puts the earlier file back; then it reports what it found.
#include <QDateTime>
#include <QString>
#include <functional>

namespace zelta::fin {

class RemessaPendente {
public:
    // Whether the database holds the batch as sent at that moment.
    using EnvioRegistrado = std::function<bool(qint64 lote, const QDateTime& envio)>;
    // Receives the report of a leftover that was settled.
    using Aviso = std::function<void(const QString& texto)>;

    // Throws Error when the note cannot be written beside the target (no
    // such folder, no permission) or another run is writing the same file.
    // The note is created new (O_EXCL|O_NOFOLLOW); one left there must be a
    // regular file of this user's. A target that cannot take a new file (a
    // symbolic link, a device, a folder: see motivoDoAlvo) has nothing to
    // keep and is never looked through: the object then does nothing, and
    // the writer (ArquivoNovo) refuses it.
    RemessaPendente(const QString& caminho, qint64 lote, const QDateTime& envio, const EnvioRegistrado& envioRegistrado,
                    const Aviso& aviso);
    // Settles what an interrupted run left beside caminho (its note and the
    // earlier file), as the constructor does, without starting a run: for a
    // run that stops before writing (a batch sent already). True when there
    // was something; throws Error when it cannot be settled.
    static bool acertarSobras(const QString& caminho, const EnvioRegistrado& envioRegistrado, const Aviso& aviso);

    // Undoes the run unless it was confirmed or undone.
    ~RemessaPendente();
    RemessaPendente(const RemessaPendente&) = delete;
    RemessaPendente& operator=(const RemessaPendente&) = delete;

    // The batch is recorded as sent: the earlier file and the note go.
    void confirmar();
    // Puts the earlier file back, or removes the new file when there was
    // none. Never throws; when the earlier file cannot be put back the note
    // stays, and the next run settles it.
    void desfazer();

private:
    explicit RemessaPendente(const QString& caminho);
    // Opens and locks the note (creating it when criar) and settles what it
    // holds from an interrupted run.
    void tomarNota(bool criar, const EnvioRegistrado& envioRegistrado, const Aviso& aviso);
    void acertarSobra(const QByteArray& nota, const EnvioRegistrado& envioRegistrado, const Aviso& aviso);
    bool restaurar(bool haviaAnterior);
    void encerrar(bool apagarNota);

    QString caminho_;
    QString nota_;
    QString anterior_;
    bool haviaAnterior_ = false;
    int fd_ = -1; // the note, locked; -1 when there is nothing to do
};

} // namespace zelta::fin
