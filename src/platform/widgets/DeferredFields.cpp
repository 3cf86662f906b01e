#include "DeferredFields.h"

#include "platform/Errors.h"

#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

namespace zelta {

DeferredFields::DeferredFields(Dataset& rows, QString keyField, QStringList fields, Prepare prepare, QObject* parent)
    : QObject(parent), rows_(rows), keyField_(std::move(keyField)), fields_(std::move(fields)), prepare_(std::move(prepare))
{
    reading_.setObjectName(rows.objectName() + QStringLiteral("_Depois"));
    connect(&rows_, &Dataset::dataReset, this, [this] {
        rowsRead_ = 0;
        failed_ = false;
    });
}

void DeferredFields::readAfterPaintOf(QWidget* view) { view->installEventFilter(this); }

bool DeferredFields::pending() const
{
    return !failed_ && rows_.active() && rowsRead_ < rows_.fetchedCount();
}

bool DeferredFields::eventFilter(QObject* watched, QEvent* event)
{
    // Paints come often: this only looks whether a row waits.
    if (event->type() == QEvent::Paint && pending())
        scheduleRead();
    return QObject::eventFilter(watched, event);
}

void DeferredFields::scheduleRead()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    // After the paint under way, so that the rows show first.
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        try {
            read();
        } catch (const std::exception& e) {
            if (onError)
                onError(e);
            else
                qWarning("%s", qUtf8Printable(errorText(e)));
        }
    });
}

void DeferredFields::read()
{
    if (!pending())
        return;
    const int ate = rows_.fetchedCount();
    if (!rows_.findField(fields_.value(0))) {
        rowsRead_ = ate; // a statement without those fields
        return;
    }
    const int chave = rows_.fieldByName(keyField_).index();
    QStringList chaves;
    QHash<QString, int> linhaDaChave;
    for (int linha = rowsRead_; linha < ate; ++linha) {
        const QString valor = rows_.valueAt(linha, chave).toString();
        chaves << valor;
        linhaDaChave.insert(valor, linha);
    }
    QVector<int> destino;
    for (const QString& nome : fields_)
        destino << rows_.fieldByName(nome).index();
    try {
        reading_.close();
        reading_.setDatabaseName(rows_.databaseName());
        prepare_(reading_, chaves);
        reading_.open();
        reading_.fetchAll();
    } catch (...) {
        failed_ = true;
        reading_.close();
        throw;
    }
    const int chaveLida = reading_.fieldByName(keyField_).index();
    QVector<int> origem;
    for (const QString& nome : fields_)
        origem << reading_.fieldByName(nome).index();
    for (int i = 0; i < reading_.fetchedCount(); ++i) {
        const auto linha = linhaDaChave.constFind(reading_.valueAt(i, chaveLida).toString());
        if (linha == linhaDaChave.constEnd())
            continue;
        QVector<QPair<int, QVariant>> valores;
        for (int c = 0; c < destino.size(); ++c)
            valores.append({destino[c], reading_.valueAt(i, origem[c])});
        rows_.setReadValues(*linha, valores);
    }
    reading_.close();
    rowsRead_ = ate;
    Q_EMIT fieldsRead();
}

} // namespace zelta
