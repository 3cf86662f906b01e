#pragma once
// Shared query functions of the library. Each database function runs one
// statement in a query of its own on "Data_Base" and keeps nothing.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

namespace zelta {
class Dataset;
class PreparedStatement;
}

namespace zelta::fin {

// Name of a company in capitals (a to z only); "<Todas>" for 0 or less.
QString NomeDaEmpresa(double codigoEmpresa);
// Logo of the current company, or a null image; never fails.
QImage LogotipoEmpresa();
// First column of the first row of "SELECT column FROM table WHERE keyColumn
// = :1 [AND (condition)]", the key bound as text; null when there is no row.
// Table, columns and condition are fixed texts of the calling code.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, const QString& condicao,
                    const QVariant& valorChave);
// A column of the configuration row, or null.
QVariant ValorConfiguracao(const QString& campo);
// Company of the current connection, as a 32-bit integer.
QVariant EmpresaAtual();
// Next value of a schema-qualified sequence; any failure becomes
// "Sequence <name> não existe!".
double ProximoSequencial(const QString& sequence);

// The values of one sequence, one after the other, from a statement prepared
// once: for a job that takes a value per line of a file. Failures read as
// ProximoSequencial's.
class Sequencia {
public:
    explicit Sequencia(const QString& sequence);
    ~Sequencia();
    double proximo();
    // The next quantidade values in one statement, smallest first.
    QVector<qint64> proximos(int quantidade);

private:
    QString name_;
    std::unique_ptr<PreparedStatement> query_;
};
// The database server's clock, to the second.
QDateTime DataHoraServidor();
// Whether the current row of a query holds a change not yet saved.
bool RegistroAlterado(Dataset* query);
// n spaces; empty for 0 or less.
QString Espacos(int n);

} // namespace zelta::fin
