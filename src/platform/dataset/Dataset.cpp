#include "platform/dataset/Dataset.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/SqlParams.h"
#include "platform/ui/Format.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <QCoreApplication>

namespace zelta {

namespace {

// Prepares a statement (unless it is prepared already), binds its
// parameters by name and executes it. The statement's lines are joined only
// for the error.
void prepareBindExec(QSqlQuery& q, const PositionalSql& ps, const QStringList& lines, bool prepared,
                     const SqlDialect& dialect, const std::function<QVariant(int placeholder)>& valueOf)
{
    auto fail = [&] { throwDatabaseError(q.lastError(), lines.join(QLatin1Char('\n'))); };
    if (ps.names.isEmpty()) {
        // Nothing to bind: run as it stands (some servers prepare only DML).
        if (!q.exec(ps.text))
            fail();
        return;
    }
    if (!prepared && !q.prepare(ps.text))
        fail();
    for (int i = 0; i < ps.names.size(); ++i)
        q.bindValue(i, dialect.toDatabase(valueOf(i)));
    if (!q.exec())
        fail();
}

// A statement for a text on the database component: one kept prepared from
// an earlier run of the same text, or a new one.
std::unique_ptr<QSqlQuery> statementFor(Database& db, const PositionalSql& ps, bool forwardOnly, bool& prepared)
{
    std::unique_ptr<QSqlQuery> q = ps.names.isEmpty() ? nullptr : db.takeStatement(ps.text, forwardOnly);
    prepared = q != nullptr;
    if (!q) {
        q = std::make_unique<QSqlQuery>(db.connection());
        q->setForwardOnly(forwardOnly);
    }
    return q;
}

// Gives a statement that ran back to its component for the next run; one
// without parameters ran unprepared and is not kept.
void keepStatementOf(Database& db, const PositionalSql& ps, std::unique_ptr<QSqlQuery> q)
{
    if (!q || ps.names.isEmpty())
        return;
    const bool forwardOnly = q->isForwardOnly();
    db.keepStatement(ps.text, forwardOnly, std::move(q));
}

// The values of a row, all null, in a block of exactly their size (a
// dataset may hold many rows).
QVector<QVariant> blankValues(int count)
{
    QVector<QVariant> values;
    values.reserve(count);
    values.resize(count);
    return values;
}

// Every open gives the dataset's fields a new serial number.
quint64 lastFieldsSerial = 0;

Error uniDirectionalError()
{
    return Error(QCoreApplication::translate("zelta::Dataset", "Operação não permitida em um conjunto de dados unidirecional."));
}

} // namespace

// ================================================================ Field

Field::Field(Dataset* dataset, int index, QString name, FieldType type, QString serverName, bool dateOnly)
    : dataset_(dataset), index_(index), name_(std::move(name)), type_(type), serverName_(std::move(serverName)),
      dateOnly_(dateOnly)
{
}

QVariant Field::value() const { return current(); }

const QVariant& Field::current() const
{
    // The readers below look at the value in place: a value copied for
    // each field of each row costs a writer reading a large batch.
    static const QVariant none;
    const auto* row = dataset_->currentRowPtr();
    return row && index_ >= 0 && index_ < row->values.size() ? row->values[index_] : none;
}

QVariant Field::oldValue() const
{
    const auto* row = dataset_->currentRowPtr();
    return row ? row->original.value(index_) : QVariant();
}

bool Field::isNull() const { return current().isNull(); }

QString Field::asString() const { return valueToText(current()); }

double Field::asFloat() const
{
    const QVariant& v = current();
    if (v.isNull())
        return 0.0;
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().trimmed().toDouble();
    return v.toDouble();
}

qint64 Field::asInteger() const
{
    const QVariant& v = current();
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::Double)
        return qRound64(v.toDouble());
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const qint64 i = v.toString().trimmed().toLongLong(&ok);
        return ok ? i : qRound64(v.toString().trimmed().toDouble());
    }
    return v.toLongLong();
}

QDateTime Field::asDateTime() const
{
    const QVariant& v = current();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return parseDateTime(v.toString());
}

QByteArray Field::asBytes() const
{
    const QVariant& v = current();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::displayText() const
{
    const QVariant& v = current();
    if (v.metaType().id() == QMetaType::QDateTime)
        return formatDateTime(v.toDateTime());
    return valueToText(v);
}

void Field::setValue(const QVariant& value) { dataset_->setFieldValue(index_, value); }

bool Field::blobModified() const
{
    const auto* row = dataset_->currentRowPtr();
    return row && row->blobModified.size() > index_ && row->blobModified.testBit(index_);
}

void Param::setValue(const QVariant& v)
{
    value = v;
    if (dataType == FieldType::Unknown && !v.isNull())
        dataType = typeOfValue(v);
}

// ================================================================ Dataset

Dataset::Dataset(QObject* parent) : QObject(parent) {}

Dataset::~Dataset()
{
    if (openedOn_)
        openedOn_->unregisterDataset(this);
}

Database& Dataset::database() const
{
    if (openedOn_ && active())
        return *openedOn_;
    return Database::byName(databaseName_);
}

QString Dataset::sqlText() const
{
    QString text;
    for (const QString& line : sql_)
        text += line + QLatin1Char('\n');
    return text;
}

void Dataset::setSql(const QStringList& lines)
{
    if (active())
        close();
    sql_ = lines;
    positional_ = toPositional(sqlText());
    params_.clear();
    paramOf_.clear();
    for (const QString& name : positional_.names) {
        const Param* p = findParam(name);
        if (!p)
            params_.push_back(Param{name, {}, FieldType::Unknown});
        paramOf_.push_back(p ? int(p - params_.data()) : int(params_.size()) - 1);
    }
}

void Dataset::setUniDirectional(bool on)
{
    if (active())
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados precisa estar fechado para mudar a leitura unidirecional."));
    if (on && cachedUpdates_)
        throw Error(QCoreApplication::translate("zelta::Dataset", "Um conjunto de dados com atualizações em cache não pode ser unidirecional."));
    uniDirectional_ = on;
}

void Dataset::keepStatement(std::unique_ptr<QSqlQuery> query)
{
    if (openedOn_)
        keepStatementOf(*openedOn_, statement(), std::move(query));
}

// Runs the page of the statement that starts after the rows the server gave.
void Dataset::runPage(QSqlQuery& query, bool prepared, int rows)
{
    Database& db = openedOn_ ? *openedOn_ : Database::byName(databaseName_);
    const int own = int(positional_.names.size());
    prepareBindExec(query, pagedSql_, sql_, prepared, db.dialect(), [this, own, rows](int i) {
        if (i < own)
            return params_[paramOf_[i]].value;
        return QVariant(i == own ? rows : serverRows_);
    });
    pageRows_ = rows;
    pageRead_ = 0;
}

void Dataset::setSqlText(const QString& text)
{
    QString t = text;
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    setSql(t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n')));
}

void Dataset::addSql(const QString& line)
{
    QStringList lines = sql_;
    lines << line;
    // Keep the values of parameters that survive, as a statement grows line by line.
    std::vector<Param> old = std::move(params_);
    setSql(lines);
    for (Param& p : params_)
        for (const Param& o : old)
            if (o.name.compare(p.name, Qt::CaseInsensitive) == 0)
                p = o;
}

Param* Dataset::findParam(const QString& name)
{
    for (Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param& Dataset::paramByName(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    throw Error(QCoreApplication::translate("zelta::Dataset", "Parâmetro não encontrado: ") + name);
}

void Dataset::open()
{
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Database& db = Database::byName(databaseName_);
    QSqlDatabase connection = db.connection();
    const SqlDialect& dialect = db.dialect();
    bool prepared = false;
    const QString page = browsed_ && !uniDirectional_ ? dialect.pageQuery(positional_.text) : QString();
    paged_ = !page.isEmpty();
    serverRows_ = 0;
    std::unique_ptr<QSqlQuery> query;
    if (paged_) {
        pagedSql_.text = page;
        pagedSql_.names = positional_.names;
        pagedSql_.names << QStringLiteral("ZELTA_LINHAS") << QStringLiteral("ZELTA_SALTO");
        query = statementFor(db, pagedSql_, dialect.streamsRows(), prepared);
        runPage(*query, prepared, qMax(pageSize, 1));
    } else {
        query = statementFor(db, positional_, dialect.streamsRows(), prepared);
        prepareBindExec(*query, positional_, sql_, prepared, dialect, [this](int i) { return params_[paramOf_[i]].value; });
    }
    if (!query->isSelect())
        throw DatabaseError(QCoreApplication::translate("zelta::Dataset", "O comando não retorna registros."), sqlText());

    const QSqlRecord rec = query->record();
    const QVector<ResultColumn> columns = dialect.resultColumns(*query);
    fields_.clear();
    fieldsSerial_ = ++lastFieldsSerial;
    for (int i = 0; i < rec.count(); ++i) {
        const QString serverName = rec.fieldName(i);
        const ResultColumn column = columns.value(i);
        fields_.push_back(std::make_unique<Field>(this, i, dialect.columnName(serverName), column.type, serverName,
                                                  column.dateOnly));
        fields_.back()->currency = column.money;
    }
    rows_.clear();
    deleted_.clear();
    rowOffset_ = 0;
    query_ = std::move(query);
    openedOn_ = &db;
    db.registerDataset(this);
    readPage(uniDirectional_ ? 1 : pageSize);
    // Columns without a declared kind take the kind of their first value.
    for (auto& f : fields_) {
        if (f->dataType() != FieldType::Unknown)
            continue;
        FieldType t = FieldType::String;
        for (const Row& r : rows_)
            if (!r.values[f->index()].isNull()) {
                t = typeOfValue(r.values[f->index()]);
                break;
            }
        *f = Field(this, f->index(), f->fieldName(), t, f->serverName());
    }
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    state_ = State::Browse;
    notifyReset();
    Q_EMIT stateChanged();
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::readPage(int n)
{
    if (!query_)
        return;
    const int first = int(rows_.size());
    const int count = int(fields_.size());
    int got = 0;
    while (got < n) {
        Row r;
        r.values = blankValues(count);
        if (!readRow(r))
            break;
        rows_.push_back(std::move(r));
        ++got;
    }
    if (got > 0 && !controlsDisabled())
        Q_EMIT rowsFetched(first, first + got - 1);
    else if (got > 0)
        resetPending_ = true;
}

// Reads the next row of the result into row (whose values are sized);
// false at the end, when the statement is put aside for the next open.
bool Dataset::readRow(Row& row)
{
    bool more = query_->next();
    if (!more && paged_ && pageRead_ == pageRows_ && !query_->lastError().isValid()) {
        // A whole page came: the next one, three times as large as all read
        // before it.
        runPage(*query_, true, qMax(qMax(pageSize, 1), 3 * serverRows_));
        more = query_->next();
    }
    if (!more) {
        const QSqlError err = query_->lastError();
        std::unique_ptr<QSqlQuery> done = std::move(query_);
        if (err.isValid() && err.type() != QSqlError::NoError)
            throwDatabaseError(err, sqlText());
        keepStatement(std::move(done));
        return false;
    }
    row.original = QVector<QVariant>(); // the values are not shared while they are replaced
    for (int i = 0; i < row.values.size(); ++i)
        row.values[i] = normalizeValue(query_->value(i), fields_[i]->dataType());
    row.original = row.values;
    ++serverRows_;
    ++pageRead_;
    return true;
}

int Dataset::fetchMore(int n)
{
    if (uniDirectional_)
        return 0;
    const int before = int(rows_.size());
    readPage(n);
    return int(rows_.size()) - before;
}

void Dataset::fetchAll()
{
    if (uniDirectional_ && query_)
        throw uniDirectionalError();
    while (query_)
        readPage(qMax(pageSize, 1000));
}

int Dataset::recordCount()
{
    fetchAll();
    return int(rows_.size());
}

void Dataset::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    keepStatement(std::move(query_));
    rows_.clear();
    deleted_.clear();
    fields_.clear();
    current_ = -1;
    rowOffset_ = 0;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    if (openedOn_)
        openedOn_->unregisterDataset(this);
    openedOn_ = nullptr;
    notifyReset();
    Q_EMIT stateChanged();
    if (afterClose)
        afterClose(*this);
}

int Dataset::execSql()
{
    Database& db = Database::byName(databaseName_);
    const SqlDialect& dialect = db.dialect();
    bool prepared = false;
    std::unique_ptr<QSqlQuery> q = statementFor(db, positional_, dialect.streamsRows(), prepared);
    prepareBindExec(*q, positional_, sql_, prepared, dialect, [this](int i) { return params_[paramOf_[i]].value; });
    const int affected = q->numRowsAffected();
    keepStatementOf(db, positional_, std::move(q));
    return affected;
}

// ---------------------------------------------------------------- navigation

bool Dataset::isEmpty() const { return rows_.empty(); }

void Dataset::setCurrent(int row)
{
    const bool moved = row != current_;
    current_ = row;
    if (moved && !controlsDisabled())
        Q_EMIT currentChanged(current_);
    if (moved && afterScroll)
        afterScroll(*this);
}

void Dataset::first()
{
    checkBrowseMode();
    if (uniDirectional_ && rowOffset_ > 0) {
        // Back to the start: the statement runs again.
        close();
        open();
        return;
    }
    bof_ = true;
    eof_ = rows_.empty();
    setCurrent(rows_.empty() ? -1 : 0);
}

void Dataset::next()
{
    checkBrowseMode();
    if (uniDirectional_) {
        // The row read replaces the current one.
        if (!query_ || rows_.empty() || !readRow(rows_.front())) {
            eof_ = true;
            return;
        }
        ++rowOffset_;
        bof_ = false;
        eof_ = false;
        if (!controlsDisabled())
            Q_EMIT currentChanged(recNo());
        if (afterScroll)
            afterScroll(*this);
        return;
    }
    if (current_ + 1 >= int(rows_.size()))
        readPage(pageSize);
    if (current_ + 1 < int(rows_.size())) {
        bof_ = false;
        eof_ = false;
        setCurrent(current_ + 1);
    } else {
        eof_ = true;
    }
}

void Dataset::prior()
{
    checkBrowseMode();
    if (uniDirectional_ && rowOffset_ > 0)
        throw uniDirectionalError();
    if (current_ > 0) {
        eof_ = false;
        bof_ = false;
        setCurrent(current_ - 1);
    } else {
        bof_ = true;
    }
}

void Dataset::last()
{
    checkBrowseMode();
    if (uniDirectional_) {
        while (!eof_)
            next();
        return;
    }
    fetchAll();
    eof_ = true;
    bof_ = rows_.empty();
    setCurrent(int(rows_.size()) - 1);
}

void Dataset::setRecNo(int row)
{
    checkBrowseMode();
    if (uniDirectional_) {
        if (row < recNo())
            throw uniDirectionalError();
        while (row > recNo() && !eof_)
            next();
        return;
    }
    while (row >= int(rows_.size()) && query_)
        readPage(pageSize);
    if (row < 0 || row >= int(rows_.size()))
        return;
    bof_ = row == 0;
    eof_ = false;
    setCurrent(row);
}

// ---------------------------------------------------------------- fields

Field* Dataset::findField(const QString& name)
{
    for (auto& f : fields_)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& Dataset::fieldByName(const QString& name)
{
    if (Field* f = findField(name))
        return *f;
    throw Error(QCoreApplication::translate("zelta::Dataset", "Campo não encontrado: ") + name);
}

QStringList Dataset::fieldNames() const
{
    QStringList names;
    for (const auto& f : fields_)
        names << f->fieldName();
    return names;
}

QVariant Dataset::valueAt(int row, int fieldIndex) const
{
    row -= rowOffset_;
    if (row < 0 || row >= int(rows_.size()))
        return {};
    return rows_[row].values.value(fieldIndex);
}

void Dataset::setValueAt(int row, int fieldIndex, const QVariant& value)
{
    setRecNo(row);
    setFieldValue(fieldIndex, value);
    post();
}

Dataset::Row& Dataset::currentRow()
{
    if (current_ < 0 || current_ >= int(rows_.size()))
        throw Error(QCoreApplication::translate("zelta::Dataset", "Não há registro corrente."));
    return rows_[current_];
}

const Dataset::Row* Dataset::currentRowPtr() const
{
    if (current_ < 0 || current_ >= int(rows_.size()))
        return nullptr;
    return &rows_[current_];
}

void Dataset::setFieldValue(int fieldIndex, const QVariant& value)
{
    if (state_ == State::Inactive)
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados não está aberto."));
    if (state_ == State::Browse)
        edit();
    Row& row = currentRow();
    Field& f = *fields_[fieldIndex];
    const QVariant v = normalizeValue(value, f.dataType());
    if (f.dataType() == FieldType::Blob || f.dataType() == FieldType::Memo) {
        if (row.blobModified.size() < int(fields_.size()))
            row.blobModified.resize(int(fields_.size()));
        row.blobModified.setBit(fieldIndex);
    }
    QVariant& slot = row.values[fieldIndex];
    if (slot == v && slot.isNull() == v.isNull())
        return;
    slot = v;
    if (!controlsDisabled()) {
        Q_EMIT fieldChanged(fieldIndex);
        Q_EMIT rowChanged(current_);
    } else {
        resetPending_ = true;
    }
}

// ---------------------------------------------------------------- editing

void Dataset::setState(State s)
{
    if (state_ == s)
        return;
    state_ = s;
    Q_EMIT stateChanged();
}

void Dataset::checkBrowseMode()
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
}

void Dataset::beginInsert(int position)
{
    if (state_ == State::Inactive)
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados não está aberto."));
    if (uniDirectional_)
        throw uniDirectionalError();
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    Row r;
    r.values = blankValues(int(fields_.size()));
    r.status = UpdateStatus::Inserted;
    rows_.insert(rows_.begin() + position, std::move(r));
    current_ = position;
    eof_ = bof_ = false;
    setState(State::Insert);
    if (!controlsDisabled()) {
        Q_EMIT rowInserted(position);
        Q_EMIT currentChanged(current_);
    }
    if (afterInsert) {
        try {
            afterInsert(*this);
        } catch (...) {
            // The row never came to be: defaults that cannot be set leave no row.
            cancel();
            throw;
        }
    }
}

void Dataset::insert() { beginInsert(current_ < 0 ? 0 : current_); }

void Dataset::append() { beginInsert(int(rows_.size())); }

void Dataset::edit()
{
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (state_ == State::Inactive)
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados não está aberto."));
    if (uniDirectional_)
        throw uniDirectionalError();
    if (rows_.empty()) {
        append();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    editBackup_ = currentRow();
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void Dataset::post()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    if (beforePost)
        beforePost(*this);
    Row& row = currentRow();
    if (cachedUpdates_) {
        if (state_ == State::Edit && row.status == UpdateStatus::Unmodified)
            row.status = UpdateStatus::Modified;
    } else if (updateObject_) {
        const UpdateKind kind = state_ == State::Insert ? UpdateKind::Insert : UpdateKind::Modify;
        updateObject_->apply(*this, kind, row.values, row.original);
        row.status = UpdateStatus::Unmodified;
        row.original = row.values;
        row.blobModified.clear();
    }
    setState(State::Browse);
    if (!controlsDisabled())
        Q_EMIT rowChanged(current_);
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    if (state_ == State::Edit) {
        rows_[current_] = editBackup_;
        setState(State::Browse);
        if (!controlsDisabled()) {
            Q_EMIT rowChanged(current_);
            for (int i = 0; i < fieldCount(); ++i)
                Q_EMIT fieldChanged(i);
        }
    } else {
        const int removed = current_;
        rows_.erase(rows_.begin() + removed);
        if (current_ >= int(rows_.size()))
            current_ = int(rows_.size()) - 1;
        eof_ = rows_.empty();
        setState(State::Browse);
        if (!controlsDisabled()) {
            Q_EMIT rowRemoved(removed);
            Q_EMIT currentChanged(current_);
        }
    }
    if (afterCancel)
        afterCancel(*this);
}

void Dataset::remove()
{
    if (state_ == State::Inactive)
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados não está aberto."));
    if (uniDirectional_)
        throw uniDirectionalError();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    if (rows_.empty())
        throw Error(QCoreApplication::translate("zelta::Dataset", "Não há registro para excluir."));
    if (beforeDelete)
        beforeDelete(*this);
    const int position = current_;
    Row& row = rows_[position];
    if (!cachedUpdates_) {
        if (updateObject_)
            updateObject_->apply(*this, UpdateKind::Delete, row.values, row.original);
    } else if (row.status != UpdateStatus::Inserted) {
        Row gone = row;
        gone.status = UpdateStatus::Deleted;
        deleted_.push_back(DeletedRow{position, std::move(gone)});
    }
    rows_.erase(rows_.begin() + position);
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    eof_ = rows_.empty();
    if (!controlsDisabled()) {
        Q_EMIT rowRemoved(position);
        Q_EMIT currentChanged(current_);
    }
    if (afterDelete)
        afterDelete(*this);
}

// ---------------------------------------------------------------- cached updates

void Dataset::setCachedUpdates(bool on)
{
    if (on == cachedUpdates_)
        return;
    if (!on && updatesPending())
        throw Error(QCoreApplication::translate("zelta::Dataset", "Há atualizações pendentes no conjunto de dados."));
    if (on && uniDirectional_)
        throw Error(QCoreApplication::translate("zelta::Dataset", "Um conjunto de dados unidirecional não pode ter atualizações em cache."));
    cachedUpdates_ = on;
}

UpdateStatus Dataset::updateStatus() const { return updateStatusAt(current_); }

UpdateStatus Dataset::updateStatusAt(int row) const
{
    if (row < 0 || row >= int(rows_.size()))
        return UpdateStatus::Unmodified;
    return rows_[row].status;
}

bool Dataset::updatesPending() const
{
    if (!deleted_.empty())
        return true;
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

void Dataset::applyRow(UpdateKind kind, const Row& row)
{
    if (!updateObject_)
        throw Error(QCoreApplication::translate("zelta::Dataset", "O conjunto de dados não tem comandos de atualização."));
    updateObject_->apply(*this, kind, row.values, row.original);
}

void Dataset::applyUpdates()
{
    checkBrowseMode();
    if (!updatesPending())
        return;
    Database& db = database();
    const bool ownTransaction = !db.inTransaction();
    QSqlDatabase conn = db.connection();
    auto run = [&](const QString& sql) {
        QSqlQuery q(conn);
        if (!q.exec(sql))
            throwDatabaseError(q.lastError(), sql);
    };
    if (ownTransaction)
        db.startTransaction();
    else
        run(QStringLiteral("SAVEPOINT zelta_apply_updates"));
    try {
        // Each statement is prepared once for all the rows.
        struct Batch {
            UpdateSql* update;
            explicit Batch(UpdateSql* u) : update(u) { if (update) update->beginBatch(); }
            ~Batch() { if (update) update->endBatch(); }
        } batch(updateObject_);
        for (const DeletedRow& d : deleted_)
            applyRow(UpdateKind::Delete, d.row);
        // Rows inserted one after another go together, in blocks of rows
        // per statement.
        std::vector<const QVector<QVariant>*> inserted;
        auto insertPending = [&] {
            if (inserted.empty())
                return;
            if (!updateObject_)
                throw Error(QStringLiteral("O conjunto de dados não tem comandos de atualização."));
            updateObject_->applyInserts(*this, inserted);
            inserted.clear();
        };
        for (const Row& r : rows_) {
            if (r.status == UpdateStatus::Inserted) {
                inserted.push_back(&r.values);
            } else if (r.status == UpdateStatus::Modified) {
                insertPending();
                applyRow(UpdateKind::Modify, r);
            }
        }
        insertPending();
    } catch (...) {
        try {
            if (ownTransaction) {
                db.rollback();
            } else {
                run(QStringLiteral("ROLLBACK TO SAVEPOINT zelta_apply_updates"));
                run(QStringLiteral("RELEASE SAVEPOINT zelta_apply_updates"));
            }
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    if (ownTransaction)
        db.commit();
    else
        run(QStringLiteral("RELEASE SAVEPOINT zelta_apply_updates"));
}

void Dataset::commitUpdates()
{
    for (Row& r : rows_) {
        r.status = UpdateStatus::Unmodified;
        r.original = r.values;
        r.blobModified.clear();
    }
    deleted_.clear();
}

void Dataset::refreshCurrentRow(const QVector<QVariant>& values)
{
    checkBrowseMode();
    Row& row = currentRow();
    for (int i = 0; i < row.values.size() && i < values.size(); ++i)
        row.values[i] = normalizeValue(values[i], fields_[i]->dataType());
    row.original = row.values;
    row.status = UpdateStatus::Unmodified;
    row.blobModified.clear();
    if (!controlsDisabled()) {
        Q_EMIT rowChanged(current_);
        for (int i = 0; i < fieldCount(); ++i)
            Q_EMIT fieldChanged(i);
    } else {
        resetPending_ = true;
    }
}

void Dataset::setReadValues(int row, const QVector<QPair<int, QVariant>>& values)
{
    row -= rowOffset_;
    if (row < 0 || row >= int(rows_.size()))
        return;
    Row& r = rows_[row];
    for (const auto& [i, value] : values) {
        if (i < 0 || i >= r.values.size())
            continue;
        r.values[i] = normalizeValue(value, fields_[i]->dataType());
        if (i < r.original.size())
            r.original[i] = r.values[i];
    }
    if (!controlsDisabled()) {
        Q_EMIT rowChanged(row);
        if (row == current_)
            for (const auto& v : values)
                Q_EMIT fieldChanged(v.first);
    } else {
        resetPending_ = true;
    }
}

void Dataset::cancelUpdates()
{
    cancel();
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        Row& r = rows_[i];
        if (r.status == UpdateStatus::Inserted) {
            rows_.erase(rows_.begin() + i);
        } else if (r.status == UpdateStatus::Modified) {
            r.values = r.original;
            r.status = UpdateStatus::Unmodified;
            r.blobModified.clear();
        }
    }
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row r = it->row;
        r.status = UpdateStatus::Unmodified;
        const int at = qBound(0, it->position, int(rows_.size()));
        rows_.insert(rows_.begin() + at, std::move(r));
    }
    deleted_.clear();
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    if (current_ < 0 && !rows_.empty())
        current_ = 0;
    eof_ = rows_.empty();
    notifyReset();
}

// ---------------------------------------------------------------- notifications

void Dataset::notifyReset()
{
    if (controlsDisabled()) {
        resetPending_ = true;
        return;
    }
    Q_EMIT dataReset();
    Q_EMIT currentChanged(current_);
}

void Dataset::disableControls() { ++controlsDisabled_; }

void Dataset::enableControls()
{
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        resetPending_ = false;
        Q_EMIT dataReset();
        Q_EMIT currentChanged(current_);
    }
}

// ================================================================ UpdateSql


QStringList& UpdateSql::sql(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert: return insertSql;
    case UpdateKind::Delete: return deleteSql;
    case UpdateKind::Modify: break;
    }
    return modifySql;
}

void UpdateSql::apply(Dataset& dataset, UpdateKind kind, const QVector<QVariant>& values,
                      const QVector<QVariant>& original)
{
    const int k = int(kind);
    const QStringList& lines = sql(kind);
    if (parsedSql_[k] != lines) {
        const QString text = lines.join(QLatin1Char('\n'));
        parsed_[k] = toPositional(text);
        blank_[k] = text.trimmed().isEmpty();
        parsedSql_[k] = lines;
        resolvedFor_[k] = 0;
        batch_[k].reset();
    }
    if (blank_[k])
        throw Error(QCoreApplication::translate("zelta::Dataset", "O comando de atualização não foi definido."));
    const PositionalSql& ps = parsed_[k];
    // Each parameter names a field: ":FIELD" its value, ":OLD_FIELD" its value
    // as read. Resolved once for the fields of an open.
    if (resolvedFor_[k] != dataset.fieldsSerial()) {
        QVector<int> resolved;
        for (const QString& name : ps.names) {
            Field* f = nullptr;
            if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) && (f = dataset.findField(name.mid(4))))
                resolved << -1 - f->index();
            else if ((f = dataset.findField(name)))
                resolved << f->index();
            else
                throw Error(QCoreApplication::translate("zelta::Dataset", "Parâmetro sem campo correspondente: ") + name);
        }
        resolved_[k] = resolved;
        resolvedFor_[k] = dataset.fieldsSerial();
    }
    const QVector<int>& fieldOf = resolved_[k];
    auto valueOf = [&](int i) {
        const int f = fieldOf[i] < 0 ? -1 - fieldOf[i] : fieldOf[i];
        const QVariant v = (fieldOf[i] < 0 ? original : values).value(f); // a row inserted here has no original
        // A date column gets its date; a date-time column the whole value.
        if (dataset.field(f).dateOnly() && v.metaType().id() == QMetaType::QDateTime)
            return QVariant(v.toDateTime().date());
        return v;
    };
    Database& db = dataset.database();
    int affected = 0;
    if (batching_) {
        std::unique_ptr<PreparedStatement>& statement = batch_[k];
        if (!statement)
            statement = std::make_unique<PreparedStatement>(db, lines);
        for (int i = 0; i < ps.names.size(); ++i)
            statement->setValueAt(i, valueOf(i));
        statement->run();
        affected = statement->rowsAffected();
    } else {
        const SqlDialect& dialect = db.dialect();
        bool prepared = false;
        std::unique_ptr<QSqlQuery> q = statementFor(db, ps, dialect.streamsRows(), prepared);
        prepareBindExec(*q, ps, lines, prepared, dialect, valueOf);
        affected = q->numRowsAffected();
        keepStatementOf(db, ps, std::move(q));
    }
    if (affected == 0)
        throw DatabaseError(QCoreApplication::translate("zelta::Dataset", "O registro não foi encontrado no banco de dados: "
                                           "ele foi alterado ou excluído por outro usuário."),
                            lines.join(QLatin1Char('\n')));
}

// The insert statement as a head ("INSERT INTO T (A, B) VALUES ") and the
// group of one row's values ("(:A, :B)") holding all its parameters; empty
// when the statement has another form.
static std::pair<QString, QString> splitInsert(const QString& text, int placeholders)
{
    static const QRegularExpression form(QStringLiteral("^(\\s*INSERT\\s+INTO\\s[^;]*?\\sVALUES\\s*)(\\([^;]*\\))\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch() || !toPositional(m.captured(1)).names.isEmpty()
        || toPositional(m.captured(2)).names.size() != placeholders)
        return {};
    return {m.captured(1), m.captured(2)};
}

void UpdateSql::applyInserts(Dataset& dataset, const std::vector<const QVector<QVariant>*>& rows)
{
    const QStringList& lines = sql(UpdateKind::Insert);
    const QString text = lines.join(QLatin1Char('\n'));
    const int perRow = int(toPositional(text).names.size());
    // Named copies, not a structured binding: the lambda below captures them.
    const std::pair<QString, QString> parts = splitInsert(text, perRow);
    const QString& head = parts.first;
    const QString& group = parts.second;
    if (rows.size() < 2 || head.isEmpty() || perRow == 0) {
        for (const QVector<QVariant>* values : rows)
            apply(dataset, UpdateKind::Insert, *values, {});
        return;
    }
    // The fields of the parameters and the dates as apply binds them.
    apply(dataset, UpdateKind::Insert, *rows.front(), {});
    const QVector<int>& fieldOf = resolved_[int(UpdateKind::Insert)];
    if (std::any_of(fieldOf.begin(), fieldOf.end(), [](int f) { return f < 0; })) {
        for (size_t r = 1; r < rows.size(); ++r)
            apply(dataset, UpdateKind::Insert, *rows[r], {});
        return;
    }
    Database& db = dataset.database();
    // Rows per statement: few round trips, within every server's limit on
    // the parameters of one statement.
    const int block = qMax(1, qMin(1000, 30000 / perRow));
    std::unique_ptr<PreparedStatement> full, rest;
    auto statementFor = [&](int count) -> PreparedStatement& {
        std::unique_ptr<PreparedStatement>& s = count == block ? full : rest;
        if (!s || s->placeholderCount() != count * perRow) {
            QString sqlText = head;
            sqlText.reserve(head.size() + count * (group.size() + 1));
            for (int i = 0; i < count; ++i) {
                if (i)
                    sqlText += QLatin1Char(',');
                sqlText += group;
            }
            s = std::make_unique<PreparedStatement>(db, QStringList{sqlText});
        }
        return *s;
    };
    for (size_t start = 1; start < rows.size(); start += size_t(block)) {
        const int count = int(qMin(rows.size() - start, size_t(block)));
        PreparedStatement& statement = statementFor(count);
        for (int r = 0; r < count; ++r) {
            const QVector<QVariant>& values = *rows[start + size_t(r)];
            for (int i = 0; i < perRow; ++i) {
                const int f = fieldOf[i];
                QVariant v = values.value(f);
                if (dataset.field(f).dateOnly() && v.metaType().id() == QMetaType::QDateTime)
                    v = QVariant(v.toDateTime().date());
                statement.setValueAt(r * perRow + i, v);
            }
        }
        statement.run();
        if (statement.rowsAffected() != count)
            throw DatabaseError(QStringLiteral("Nem todos os registros foram gravados no banco de dados."), text);
    }
}

void UpdateSql::endBatch()
{
    batching_ = false;
    for (auto& statement : batch_)
        statement.reset();
}

} // namespace zelta
