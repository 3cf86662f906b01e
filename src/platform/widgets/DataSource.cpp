/*
 * Connects controls to one field of a dataset's current row. A FieldDataLink listens to its source
 * for a new dataset, editing rule or display kind, and to that dataset for row, field and state
 * changes, and passes them on as two callbacks, onStateChange and onDataChange. In the other
 * direction, valueFromInput turns typed text into a value, and FieldDataLink::write checks that
 * the field can take a value before setting it. Source and dataset are held in guarded pointers
 * that turn null when the object is destroyed.
 */
#include "platform/widgets/DataSource.h"

#include "platform/Errors.h"
#include "platform/ui/Format.h"

#include <cmath>
#include <QCoreApplication>

namespace zelta {

// ================================================================ DataSource

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(Dataset* dataset, QObject* parent) : QObject(parent), dataset_(dataset) {}

void DataSource::setDataset(Dataset* dataset)
{
    if (dataset_ == dataset)
        return;
    dataset_ = dataset;
    Q_EMIT datasetChanged();
}

void DataSource::setAutoEdit(bool on)
{
    if (autoEdit_ == on)
        return;
    autoEdit_ = on;
    Q_EMIT autoEditChanged();
}

bool DataSource::canModify() const
{
    if (!dataset_ || !dataset_->active())
        return false;
    const Dataset::State s = dataset_->state();
    // A dataset already in Edit or Insert accepts changes whatever autoEdit_ says; in other open
    // states the flag decides.
    return s == Dataset::State::Edit || s == Dataset::State::Insert || autoEdit_;
}

void DataSource::updateRecord()
{
    // Works on a copy, since a callback may attach or detach links while the loop runs; the
    // guarded pointers skip links destroyed on the way.
    const QList<QPointer<FieldDataLink>> links = links_;
    for (const auto& link : links)
        if (link && link->onUpdateData)
            link->onUpdateData();
}

DisplayKind DataSource::displayKind(const QString& fieldName) const
{
    // Names are stored and looked up in upper case, so "Price" and "PRICE" share an entry; a name
    // never set gives Auto.
    return displayKinds_.value(fieldName.toUpper(), DisplayKind::Auto);
}

void DataSource::setDisplayKind(const QString& fieldName, DisplayKind kind)
{
    displayKinds_.insert(fieldName.toUpper(), kind);
    Q_EMIT displayKindsChanged();
}

void DataSource::attach(FieldDataLink* link)
{
    if (!links_.contains(link))
        links_.append(link);
}

void DataSource::detach(FieldDataLink* link) { links_.removeAll(link); }

// ================================================================ FieldDataLink

FieldDataLink::FieldDataLink(QObject* control) : QObject(control), control_(control) {}

FieldDataLink::~FieldDataLink()
{
    // The guarded pointer in the source's list still matches this link here, because QObject's own
    // destructor has not run yet.
    if (source_)
        source_->detach(this);
}

void FieldDataLink::setDataSource(DataSource* source)
{
    if (source_ == source)
        return;
    // The old source's connections must go first, or it would go on driving this link.
    if (source_) {
        source_->detach(this);
        QObject::disconnect(sourceConnection_);
        QObject::disconnect(autoEditConnection_);
        QObject::disconnect(kindsConnection_);
    }
    source_ = source;
    if (source_) {
        source_->attach(this);
        sourceConnection_ = connect(source_, &DataSource::datasetChanged, this, [this] {
            connectDataset();
            stateChanged();
            dataChanged();
        });
        autoEditConnection_ = connect(source_, &DataSource::autoEditChanged, this, [this] { stateChanged(); });
        kindsConnection_ = connect(source_, &DataSource::displayKindsChanged, this, [this] { dataChanged(); });
    }
    // Runs for a null source too: the old dataset is dropped and the control is told to show
    // nothing. Connecting comes before the callbacks.
    connectDataset();
    stateChanged();
    dataChanged();
}

void FieldDataLink::setFieldName(const QString& name)
{
    if (fieldName_ == name)
        return;
    fieldName_ = name;
    stateChanged();
    dataChanged();
}

Dataset* FieldDataLink::dataset() const { return source_ ? source_->dataset() : nullptr; }

DisplayKind FieldDataLink::displayKind() const
{
    return displayKindOf(source_ ? source_->displayKind(fieldName_) : DisplayKind::Auto, field());
}

Field* FieldDataLink::field() const
{
    Dataset* ds = dataset();
    if (!ds || !ds->active() || fieldName_.isEmpty())
        return nullptr;
    return ds->findField(fieldName_);
}

bool FieldDataLink::active() const
{
    Dataset* ds = dataset();
    return ds && ds->active();
}

bool FieldDataLink::canModify() const { return source_ && source_->canModify() && field(); }

bool FieldDataLink::editing() const
{
    Dataset* ds = dataset();
    return ds && (ds->state() == Dataset::State::Edit || ds->state() == Dataset::State::Insert);
}

void FieldDataLink::write(const QVariant& value)
{
    // The checks go from dataset to field to editing rule, so the message names the first
    // obstacle. A dataset found here also means source_ is not null, which the later canModify
    // call relies on.
    Dataset* ds = dataset();
    if (!ds || !ds->active())
        throw Error(QCoreApplication::translate("zelta::DataSource", "O conjunto de dados não está aberto."));
    Field* f = field();
    if (!f)
        throw Error(QCoreApplication::translate("zelta::DataSource", "Campo não encontrado: ") + fieldName_);
    if (!source_->canModify())
        throw Error(QCoreApplication::translate("zelta::DataSource", "O conjunto de dados não está em modo de edição."));
    f->setValue(value);
}

void FieldDataLink::connectDataset()
{
    Dataset* ds = dataset();
    // Without this test, a new source on the same dataset would connect a second time.
    if (connectedTo_ == ds)
        return;
    for (const auto& c : connections_)
        QObject::disconnect(c);
    connections_.clear();
    connectedTo_ = ds;
    if (!ds)
        return;
    connections_ << connect(ds, &Dataset::dataReset, this, [this] { dataChanged(); });
    connections_ << connect(ds, &Dataset::currentChanged, this, [this] { dataChanged(); });
    connections_ << connect(ds, &Dataset::fieldChanged, this, [this](int index) {
        // Changes to other fields of the row are ignored: a link on the field with index 2 does
        // not react to index 5.
        const Field* f = field();
        if (f && f->index() == index)
            dataChanged();
    });
    connections_ << connect(ds, &Dataset::stateChanged, this, [this] { stateChanged(); });
    // By the time destroyed is emitted the guarded pointers are already null, so field() returns
    // null inside these callbacks and the control can clear itself.
    connections_ << connect(ds, &QObject::destroyed, this, [this] {
        connections_.clear();
        connectedTo_ = nullptr;
        stateChanged();
        dataChanged();
    });
}

void FieldDataLink::dataChanged()
{
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::stateChanged()
{
    if (onStateChange)
        onStateChange();
}

QString displayTextOf(const QVariant& value)
{
    // The stored type decides, not the field's declared type: a date held as a string goes through
    // valueToText.
    if (value.metaType().id() == QMetaType::QDateTime)
        return formatDateTime(value.toDateTime());
    if (value.metaType().id() == QMetaType::QDate)
        return formatDate(value.toDate());
    return valueToText(value);
}

QVariant valueFromInput(const QString& text, FieldType type)
{
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::DateTime: {
        if (t.isEmpty())
            return {};
        // Everything after the first space is the time. A date alone means midnight, and "14:30"
        // fails the first pattern but passes the second.
        const QString datePart = t.section(QLatin1Char(' '), 0, 0);
        const QString timePart = t.section(QLatin1Char(' '), 1).trimmed();
        const QDate d = parseShortDate(datePart);
        QTime time(0, 0);
        if (!timePart.isEmpty()) {
            time = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
            if (!time.isValid())
                time = QTime::fromString(timePart, QStringLiteral("H:mm"));
        }
        if (!d.isValid() || !time.isValid())
            throw Error(QCoreApplication::translate("zelta::DataSource", "'%1' não é uma data válida.").arg(t));
        return QDateTime(d, time);
    }
    case FieldType::Integer:
    case FieldType::Float: {
        if (t.isEmpty())
            return {};
        QString n = t;
        const qsizetype comma = n.indexOf(QLatin1Char(','));
        if (decimalSeparator() == QLatin1Char('.')) {
            // "1,250.00": commas group the thousands (Spanish and English).
            n.remove(QLatin1Char(','));
        } else if (comma >= 0 && n.count(QLatin1Char(',')) == 1 && n.indexOf(QLatin1Char('.'), comma) < 0) {
            // "1.250,00": dots group the thousands, the comma ends the whole part.
            n.remove(QLatin1Char('.'));
            n.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        bool ok = false;
        const double v = n.toDouble(&ok);
        if (!ok)
            throw Error(QCoreApplication::translate("zelta::DataSource", "'%1' não é um valor numérico válido.").arg(t));
        if (type == FieldType::Integer) {
            // Reads whole numbers directly as 64 bits, since a double loses digits above 2^53.
            // "1250.00" fails here but has no fraction, so it is returned as the double 1250;
            // "12.5" throws.
            const qint64 i = n.toLongLong(&ok);
            if (ok)
                return QVariant(i);
            if (v != std::floor(v))
                throw Error(QCoreApplication::translate("zelta::DataSource", "'%1' não é um número inteiro válido.").arg(t));
        }
        return QVariant(v);
    }
    // Other kinds keep the text as typed, outer spaces included; the trimmed copy is not used.
    default:
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
}

} // namespace zelta
