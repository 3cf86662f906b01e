#pragma once
// The host's reconciliation subcommand:
//   zelta-host conciliacao [--lote ID] [--csv] [session options]
// Without --lote: the company's batches, one line each (account, situation,
// send date, days since, cheques, value, confirmed, pending, pending value,
// attention), then the summary (open batches, batches awaiting confirmation,
// pending cheques and their value, the last return imported). With --lote:
// that batch and its cheques, each confirmed (in which return, when) or
// pending. --csv prints only the table, separated by semicolons, with a
// header line. Nothing is written; the plug-in is not loaded.
#include <QList>
#include <QString>
#include <QStringList>

namespace zelta::host {

// A table printed as aligned text or as CSV.
class TabelaTexto {
public:
    struct Coluna {
        QString titulo;
        bool aDireita = false; // numbers and amounts
    };

    explicit TabelaTexto(QList<Coluna> colunas) : colunas_(std::move(colunas)) {}

    void adicionar(const QStringList& linha) { linhas_.append(linha); }
    qsizetype linhas() const { return linhas_.size(); }

    // The titles and the rows in columns as wide as their widest text, two
    // spaces apart, with no blanks at the end of a line.
    QString texto() const;
    // A header line with the titles, then the rows; fields separated by
    // semicolons, quoted when they hold a semicolon, a quote or a line break.
    QString csv() const;

private:
    QList<Coluna> colunas_;
    QList<QStringList> linhas_;
};

int conciliacaoCommand(const QStringList& args);

} // namespace zelta::host
