#pragma once
// Checks of a custody batch before its remittance is written: every cheque
// that the bank would refuse or read wrongly, with the field and the reason,
// all of them at once. They run on the rows and values the remittance reads,
// in the writer's own reading or, to check only, in their own
// (ConsultasCheque.h: sqlConferenciaDoLote), and change nothing.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace zelta {
class Dataset;
class Field;
} // namespace zelta

namespace zelta::host {

struct ProblemaRemessa {
    qint64 item = 0;  // ID_CUSTODIA_CHEQUE_ITEM; 0 for the batch as a whole
    QString cheque;   // how a person finds it: "Item 1234 (cheque 000101)"
    QString campo;    // "CMC7", "CPF/CNPJ", "Tipo de pessoa", "Valor", "Emissão", "Bom para"
    QString motivo;

    // "Item 1234 (cheque 000101) - CMC7: motivo."
    QString texto() const;
};

// One cheque of the batch as the remittance reads it.
struct ChequeRemessa {
    qint64 item = 0;           // ID_CUSTODIA_CHEQUE_ITEM
    QString codigoBarra;       // CODIGO_BARRA as stored
    QVariant valorCentavos;    // VALOR_CHEQUE, whole cents
    QDate data;                // DATA, the issue date
    QDate vencimento;          // VENCIMENTO, "bom para"
    bool emitenteInformado = false; // CODIGO_CLIENTE_EMITENTE not null
    QString tipoPessoa;        // TIPO_PESSOA as stored
    QString cgc;               // CGC as stored
};

// Digits of the amount fields of the file: the cheque's (positions 33-49
// of a detail) and the batch total's (positions 27-43 of the trailer).
inline constexpr int DIGITOS_VALOR = 17;

// The batch's situation in words: "A" Aberto, "E" Enviado.
QString situacaoDoLote(const QString& codigo);

class ConferenciaRemessa {
public:
    // The cheque of that item has a code line also in another batch whose
    // cheque the bank has not returned yet; tell before the cheques run.
    void emOutroLote(qint64 item, qint64 lote, const QString& situacao);
    // Room for the cheques of a batch of that size, told before they run.
    void reservar(qsizetype cheques);
    // Checks one cheque, in the order of the batch.
    void conferir(const ChequeRemessa& cheque);
    // Checks the batch total the trailer carries.
    void conferirTotal(const QVariant& totalCentavos);

    const QList<ProblemaRemessa>& problemas() const { return problemas_; }

    // A code line of 30 digits as two numbers of 15.
    struct LinhaNumerica {
        quint64 inicio = 0;
        quint64 fim = 0;
        friend bool operator==(const LinhaNumerica& a, const LinhaNumerica& b)
        {
            return a.inicio == b.inicio && a.fim == b.fim;
        }
        friend size_t qHash(const LinhaNumerica& l, size_t seed = 0) { return qHashMulti(seed, l.inicio, l.fim); }
    };

private:
    void problema(const ChequeRemessa& cheque, const QString& campo, const QString& motivo);
    void conferirCodigoBarra(const ChequeRemessa& cheque);
    void conferirDocumento(const ChequeRemessa& cheque);
    void conferirValorEDatas(const ChequeRemessa& cheque);

    struct OutroLote {
        qint64 lote;
        QString situacao;
    };
    QHash<qint64, QList<OutroLote>> outrosLotes_;
    // Code line without separators -> the first item with it: those of 30
    // digits by their number, any other by its text.
    QHash<LinhaNumerica, std::optional<qint64>> primeiroItemDaLinhaNumerica_;
    QHash<QString, std::optional<qint64>> primeiroItemDaLinha_;
    QList<ProblemaRemessa> problemas_;
};

// The code lines of a batch (:ID_CUSTODIA_CHEQUE) that another batch also
// holds, for a cheque the bank has not returned yet: item, the other batch
// and its situation, by item.
QStringList sqlLinhasEmOutrosLotes();

// Runs the checks on a batch through the database of that name, in a
// reading of their own.
QList<ProblemaRemessa> conferirLote(const QString& databaseName, qint64 lote);

// The checks of one batch fed row by row by whoever reads its cheques, so
// that a remittance checks the batch in the same reading that writes it. The
// code lines in other batches are asked once, when it is made; each row of a
// statement with the remittance's columns (ID_CUSTODIA_CHEQUE_ITEM,
// CODIGO_BARRA, VALOR_CHEQUE, DATA, VENCIMENTO, CODIGO_CLIENTE_EMITENTE,
// TIPO_PESSOA, CGC, VALOR_TOTAL) is checked as it comes, in the batch's order.
class ConferenciaDoLote {
public:
    ConferenciaDoLote(const QString& databaseName, qint64 lote);
    // Checks the current row of cheques (always the same dataset).
    void conferirLinha(Dataset& cheques);
    // Every problem found, the batch total's among them.
    QList<ProblemaRemessa> problemas();

private:
    ConferenciaRemessa conferencia_;
    Dataset* cheques_ = nullptr;
    const Field* item_ = nullptr;
    const Field* codigoBarra_ = nullptr;
    const Field* valor_ = nullptr;
    const Field* data_ = nullptr;
    const Field* vencimento_ = nullptr;
    const Field* emitente_ = nullptr;
    const Field* tipoPessoa_ = nullptr;
    const Field* cgc_ = nullptr;
    const Field* valorTotal_ = nullptr;
    QVariant total_;
    bool algum_ = false;
};

} // namespace zelta::host
