#include "server/Installation.h"

#include "server/InstallationText.h"

#include "platform/Errors.h"
#include "platform/PrivateFolder.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/LockWait.h"
#include "server/ClosingConnection.h"
#include "server/DemoData.h"
#include "server/Maintenance.h"
#include "server/Passwords.h"
#include "server/PostgresInstallation.h"
#include "server/Schema.h"
#include "server/SqliteRoutines.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace zelta::server {

namespace {

const char* const loginUser = "ZELTA";

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("zelta_%1").arg(counter.fetchAndAddRelaxed(1));
}

QString schemaFile(const QString& dir, const QString& schema) { return QDir(dir).filePath(schema + QStringLiteral(".db")); }

// An in-memory main database with the three schema files attached.
QSqlDatabase openSqliteFiles(const QString& dir)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
        const QString text = db.lastError().text();
        const QString name = db.connectionName();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw Error(InstallationText::tr("Não foi possível abrir o banco de dados: ") + text);
    }
    ClosingConnection connection(db);
    for (const QString& schema : schemaNames())
        execSql(db, QStringLiteral("ATTACH DATABASE ? AS ") + schema, {schemaFile(dir, schema)});
    execSql(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    execSql(db, QStringLiteral("PRAGMA case_sensitive_like = ON"));
    // Several desks: one writes at a time and the others wait for it (and
    // say so); readers are never held up by a writer (write-ahead log).
    installLockWait(db);
    for (const QString& schema : schemaNames()) {
        if (scalarSql(db, QStringLiteral("PRAGMA %1.journal_mode").arg(schema)).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            execSql(db, QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(schema));
        execSql(db, QStringLiteral("PRAGMA %1.synchronous = FULL").arg(schema));
    }
    execSql(db, QStringLiteral("CREATE TABLE main.dual (DUMMY VARCHAR(1))"));
    execSql(db, QStringLiteral("INSERT INTO main.dual (DUMMY) VALUES ('X')"));
    connection.keep();
    return db;
}

const QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The files of a folder installation in the order they are put in place:
// the configuration first, zelta.db last, so that zelta.db completes it.
QStringList installationFileNames()
{
    return {QStringLiteral("zelta.conf"), QStringLiteral("zelta_fin.db"), QStringLiteral("zelta_fis.db"),
            QStringLiteral("zelta.db")};
}

// A folder with part of an installation, or a schema file without its
// tables. What is left may hold the only copy of the finance's data: the
// advice never has anything deleted, it says what is damaged and how to
// restore the whole installation from a copy.
[[noreturn]] void throwHalfInstallation(const QString& dir, const QString& what)
{
    QStringList present;
    for (const QString& name : installationFileNames())
        if (QFileInfo::exists(QDir(dir).filePath(name)))
            present << name;
    const QString kept =
        present.isEmpty() ? QString()
                          : InstallationText::tr(" Não apague os arquivos que estão nela (%1): podem guardar os dados.")
                                .arg(present.join(QStringLiteral(", ")));
    throw Error(InstallationText::tr("A instalação em %1 está danificada ou incompleta (%2).%3 Restaure a instalação inteira de "
                               "uma cópia, numa pasta nova: zelta-host init --db NOVA_PASTA --de ARQUIVO_DA_COPIA (uma "
                               "cópia feita por zelta-host copia), ou os quatro arquivos de um mesmo backup. Se ela nunca "
                               "foi usada (a criação foi interrompida), crie outra numa pasta nova com zelta-host init.")
                    .arg(shown(dir), what, kept));
}

// Opens only a folder that holds every schema file. A folder with some of
// the installation's files only is a half installation, reported as such.
void requireDirectoryInstallation(const QString& dir)
{
    // A folder that is there but closed to this user hides what it holds.
    if (QFileInfo(dir).isDir() && ::access(QFile::encodeName(dir).constData(), R_OK | X_OK) != 0)
        throw Error(InstallationText::tr("Sem permissão para abrir a pasta da instalação %1: peça ao dono dela (ou ao "
                                   "administrador) o acesso, ou use uma instalação sua.")
                        .arg(shown(dir)));
    QStringList missing;
    for (const QString& schema : schemaNames())
        if (!QFileInfo::exists(schemaFile(dir, schema)))
            missing << schema + QStringLiteral(".db");
    if (missing.isEmpty())
        return;
    if (missing.size() == schemaNames().size() && !QFileInfo::exists(QDir(dir).filePath(QStringLiteral("zelta.conf"))))
        throw Error(InstallationText::tr("Instalação do banco de dados não encontrada em %1 (falta zelta.db).").arg(shown(dir)));
    throwHalfInstallation(dir, (missing.size() == 1 ? InstallationText::tr("falta ") : InstallationText::tr("faltam "))
                                   + missing.join(QStringLiteral(", ")));
}

// Every table of the installation is in its schema file: files whose
// creation was interrupted hold fewer, or none.
void requireSchema(QSqlDatabase& db, const QString& dir)
{
    for (const QString& schema : schemaNames()) {
        QStringList marks;
        QVariantList names;
        for (const Table& t : schemaTables())
            if (t.schema == schema && !t.addedByUpgrade) {
                marks << QStringLiteral("?");
                names << t.storageName().toUpper();
            }
        const int found = scalarSql(db,
                                    QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' "
                                                   "AND UPPER(name) IN (%2)")
                                        .arg(schema, marks.join(QLatin1Char(','))),
                                    names)
                              .toInt();
        if (found < names.size())
            throwHalfInstallation(dir, InstallationText::tr("%1.db está vazio ou danificado: faltam tabelas nele").arg(schema));
    }
}

// Creates the tables added since the installation was made. Any desk may:
// the files are the installation's, and the first desk of a new version
// that opens it brings it up to date.
void addMissingTables(QSqlDatabase& db)
{
    auto missing = [&db](const Table& t) {
        return scalarSql(db,
                         QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND UPPER(name) = ?")
                             .arg(t.schema),
                         {t.storageName().toUpper()})
                   .toInt()
               == 0;
    };
    for (const Table& t : schemaTables()) {
        if (!t.addedByUpgrade || !missing(t))
            continue;
        execSql(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            if (missing(t)) // another desk may have been first
                execAll(db, sqliteTableDdl(t));
            execSql(db, QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }
}

// Refuses a folder that holds an installation already, whole or in part.
void refuseExistingInstallation(const QString& dir)
{
    bool any = false;
    for (const QString& name : installationFileNames())
        any = any || QFileInfo::exists(QDir(dir).filePath(name));
    if (!any)
        return;
    requireDirectoryInstallation(dir);
    QSqlDatabase db = openSqliteFiles(dir);
    ClosingConnection connection(db);
    requireSchema(db, dir);
    connection.close();
    throw Error(InstallationText::tr("Já existe uma instalação em %1.").arg(shown(dir)));
}

// Flushes what a path holds (a file's bytes, a folder's names) to the disk.
void syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw Error(InstallationText::tr("Não foi possível gravar %1 no disco: %2").arg(shown(path), qt_error_string(error)));
    }
    ::close(fd);
}

// Renames a file or folder; the reason of a failure in the error.
void renamePath(const QString& from, const QString& to, const QString& failure)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Error(failure + QStringLiteral(": ") + qt_error_string(errno));
}

// The folder in which a new installation is built, its owner's only, put in
// place when the installation is complete, so that an interrupted init
// leaves nothing at the target. It lies beside a target that does not exist
// yet and is renamed to it; inside a target that exists, and its files are
// then moved into the target, zelta.db last. Each build holds a lock file
// next to its folder; the folders of builds whose process is gone are
// removed by the next build.
class PrivateBuild {
public:
    explicit PrivateBuild(const QString& target) : target_(target), intoTarget_(QFileInfo(target).isDir())
    {
        const QFileInfo info(target);
        prefix_ = intoTarget_ ? QDir(target).filePath(QStringLiteral(".zelta-init-"))
                              : info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".zelta-init-"));
        const QString place = QFileInfo(prefix_).absolutePath();
        if (!makePrivatePath(place))
            throw Error(InstallationText::tr("Não foi possível criar a pasta ") + shown(place));
        removeAbandoned(place);
        for (int attempt = 0; attempt < 8 && path_.isEmpty(); ++attempt) {
            const QString candidate = prefix_ + QString::number(QRandomGenerator::system()->generate64(), 16);
            auto lock = std::make_unique<QLockFile>(candidate + QStringLiteral(".lock"));
            lock->setStaleLockTime(0);
            if (!lock->tryLock(0) || !QDir().mkdir(candidate, ownerOnlyFolder))
                continue;
            path_ = candidate;
            lock_ = std::move(lock);
        }
        if (path_.isEmpty())
            throw Error(InstallationText::tr("Não foi possível criar uma pasta temporária em %1.").arg(shown(place)));
    }
    ~PrivateBuild()
    {
        if (!published_)
            QDir(path_).removeRecursively();
    }
    PrivateBuild(const PrivateBuild&) = delete;
    PrivateBuild& operator=(const PrivateBuild&) = delete;

    QString path() const { return path_; }

    void publish()
    {
        const QString failure = InstallationText::tr("Não foi possível pôr a instalação em ") + shown(target_);
        if (!intoTarget_) {
            // The whole folder at once, unless the target appeared meanwhile.
            if (QFileInfo::exists(target_))
                throw Error(failure + InstallationText::tr(": a pasta foi criada durante a instalação."));
            renamePath(path_, target_, failure);
            published_ = true;
            syncToDisk(QFileInfo(target_).absolutePath());
            return;
        }
        QStringList moved;
        try {
            for (const QString& name : installationFileNames()) {
                const QString to = QDir(target_).filePath(name);
                if (QFileInfo::exists(to))
                    throw Error(failure + InstallationText::tr(": o arquivo %1 apareceu durante a instalação.").arg(name));
                renamePath(QDir(path_).filePath(name), to, failure);
                moved << name;
            }
            syncToDisk(target_);
        } catch (...) {
            // What was moved goes back: the target is left as it was.
            for (const QString& name : moved)
                std::rename(QFile::encodeName(QDir(target_).filePath(name)).constData(),
                            QFile::encodeName(QDir(path_).filePath(name)).constData());
            throw;
        }
    }

private:
    // Folders of builds whose lock nobody holds: their process is gone.
    void removeAbandoned(const QString& place)
    {
        const QString pattern = QFileInfo(prefix_).fileName() + QLatin1Char('*');
        for (const QString& name : QDir(place).entryList({pattern}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString folder = QDir(place).filePath(name);
            QLockFile lock(folder + QStringLiteral(".lock"));
            lock.setStaleLockTime(0);
            if (lock.tryLock(0)) {
                QDir(folder).removeRecursively();
                lock.unlock();
            }
        }
    }

    QString target_;
    bool intoTarget_;
    QString prefix_;
    QString path_;
    std::unique_ptr<QLockFile> lock_; // released, and its file removed, last
    bool published_ = false;
};

// The configuration of a folder installation: its user, that user's
// password and the role's.
void writeFolderConfiguration(const QString& folder, const InstallationSettings& settings)
{
    writeConfiguration(configurationFile(folder), {{QStringLiteral("usuario"), settings.user},
                                                   {QStringLiteral("senha"), settings.password},
                                                   {QStringLiteral("senha_papel"), settings.rolePassword}});
}

// The folder a new installation goes to; refused when it is a file or holds
// an installation already.
QString newInstallationTarget(const QString& location)
{
    const QString target = QDir::cleanPath(QDir(location).absolutePath());
    if (QFileInfo::exists(target) && !QFileInfo(target).isDir())
        throw Error(InstallationText::tr("%1 não é uma pasta.").arg(shown(target)));
    if (QFileInfo::exists(target))
        refuseExistingInstallation(target);
    return target;
}

void createSqliteInstallation(const QString& location, bool demo)
{
    const QString target = newInstallationTarget(location);

    PrivateBuild build(target);
    InstallationSettings settings;
    settings.location = build.path();
    settings.user = QString::fromLatin1(loginUser);
    settings.password = randomPassword(20);
    settings.rolePassword = randomPassword(29);

    // The schema files exist, for their owner only, before the database
    // writes a byte into them; their journals take the same permissions.
    for (const QString& schema : schemaNames()) {
        QFile file(schemaFile(build.path(), schema));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnlyFile))
            throw Error(InstallationText::tr("Não foi possível criar %1: %2").arg(shown(file.fileName()), file.errorString()));
    }
    QSqlDatabase db = openSqliteFiles(build.path());
    ClosingConnection connection(db);
    registerSqliteRoutines(db, settings.user);
    execSql(db, QStringLiteral("BEGIN"));
    execAll(db, sqliteDdl());
    execAll(db, sqliteServerObjects());
    const QByteArray roleSalt = newSalt();
    execSql(db, QStringLiteral("INSERT INTO zelta.PAPEL_BANCO (PAPEL, SENHA_HASH, SAL) VALUES (?, ?, ?)"),
         {QString::fromLatin1(applicationRole), hashPassword(settings.rolePassword, roleSalt),
          QString::fromLatin1(roleSalt.toHex())});
    addDatabaseUser(db, settings.user, settings.password, true);
    execSql(db, QStringLiteral("INSERT INTO zelta.CONFIG_ZELTA (ID_CONFIG, UTILIZA_COOPERADO, NOME_INSTALACAO) "
                            "VALUES (1, 0, 'ZELTA Financeiro')"));
    if (demo)
        insertDemoData(db);
    execSql(db, QStringLiteral("COMMIT"));
    connection.close();
    writeFolderConfiguration(build.path(), settings);
    build.publish();
}

// A folder installation made again from a copy (zelta-host copia): built
// aside like a new one, checked whole, and given passwords of its own (the
// copy holds none), the installation's user's and the role's.
void restoreSqliteInstallation(const QString& location, const QString& copyFile)
{
    const QList<QPair<QString, QByteArray>> files = readInstallationCopy(copyFile);
    const QString target = newInstallationTarget(location);

    PrivateBuild build(target);
    for (const auto& [name, content] : files) {
        QFile file(QDir(build.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnlyFile) || file.write(content) != content.size()
            || !file.flush())
            throw Error(InstallationText::tr("Não foi possível criar %1: %2").arg(shown(file.fileName()), file.errorString()));
    }
    InstallationSettings settings;
    settings.location = build.path();
    settings.user = QString::fromLatin1(loginUser);
    settings.password = randomPassword(20);
    settings.rolePassword = randomPassword(29);
    QSqlDatabase db = openSqliteFiles(build.path());
    ClosingConnection connection(db);
    requireSchema(db, build.path());
    const QStringList problems = verifyInstallation(db);
    if (!problems.isEmpty())
        throw Error(InstallationText::tr("A cópia %1 está danificada: %2").arg(shown(copyFile), problems.join(QStringLiteral("; "))));
    execSql(db, QStringLiteral("BEGIN"));
    const QByteArray salt = newSalt(), roleSalt = newSalt();
    execSql(db, QStringLiteral("UPDATE zelta.USUARIO_BANCO SET SENHA_HASH = ?, SAL = ? WHERE UPPER(NOME) = UPPER(?)"),
            {storedPasswordHash(settings.password, salt, generatedSecretRounds), QString::fromLatin1(salt.toHex()),
             settings.user});
    if (scalarSql(db, QStringLiteral("SELECT changes()")).toInt() != 1)
        throw Error(InstallationText::tr("A cópia %1 não tem o usuário da instalação (%2).").arg(shown(copyFile), settings.user));
    execSql(db, QStringLiteral("UPDATE zelta.PAPEL_BANCO SET SENHA_HASH = ?, SAL = ? WHERE PAPEL = ?"),
            {hashPassword(settings.rolePassword, roleSalt), QString::fromLatin1(roleSalt.toHex()),
             QString::fromLatin1(applicationRole)});
    execSql(db, QStringLiteral("COMMIT"));
    connection.close();
    writeFolderConfiguration(build.path(), settings);
    build.publish();
}

// A password stored with fewer rounds than today's, stored again with
// today's once it was typed right. A sign-in that cannot write (a database
// read-only to this user, another desk writing) keeps the older hash, still
// good, and tries again next time.
void rehashPassword(QSqlDatabase& db, const QString& user, const QString& password, int rounds)
{
    const QByteArray salt = newSalt();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE zelta.USUARIO_BANCO SET SENHA_HASH = ?, SAL = ? WHERE UPPER(NOME) = UPPER(?)"));
    q.addBindValue(storedPasswordHash(password, salt, rounds));
    q.addBindValue(QString::fromLatin1(salt.toHex()));
    q.addBindValue(user);
    q.exec();
}

// Whether the user and password are the installation's own, as its
// configuration file holds them (a secret init made, not one a person chose).
bool configuredSecret(const QString& location, const QString& user, const QString& password)
{
    QSettings ini(configurationFile(location), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("banco"));
    return !password.isEmpty() && ini.value(QStringLiteral("usuario")).toString().compare(user, Qt::CaseInsensitive) == 0
           && ini.value(QStringLiteral("senha")).toString() == password;
}

void checkLogin(QSqlDatabase& db, const QString& user, const QString& password, int rounds)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT SAL, SENHA_HASH FROM zelta.USUARIO_BANCO WHERE UPPER(NOME) = UPPER(?)"));
    q.addBindValue(user);
    if (!q.exec())
        throwDatabaseError(q.lastError(), q.lastQuery());
    if (!q.next() || !passwordMatches(password, q.value(0).toString(), q.value(1).toString()))
        throw Error(InstallationText::tr("Usuário ou senha inválidos para o banco de dados (usuário %1).").arg(user));
    if (passwordNeedsRehash(q.value(1).toString(), rounds))
        rehashPassword(db, user, password, rounds);
}

// A wait in whole seconds from a setting (0 to an hour); anything else keeps
// the value before it.
int waitSeconds(const QString& setting, int otherwise)
{
    bool ok = false;
    const int seconds = setting.trimmed().toInt(&ok);
    return ok && seconds >= 0 && seconds <= 3600 ? seconds : otherwise;
}

} // namespace

bool isPostgresLocation(const QString& location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

QString configurationFile(const QString& location)
{
    if (isPostgresLocation(location))
        return postgresConfigurationFile(location);
    return QDir(location).filePath(QStringLiteral("zelta.conf"));
}

InstallationSettings readSettings(const QString& location)
{
    InstallationSettings s;
    s.location = location;
    {
        // A server installation's user is the one its address names, else the configured one.
        const QString file = configurationFile(location);
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("banco"));
        s.user = ini.value(QStringLiteral("usuario")).toString();
        s.password = ini.value(QStringLiteral("senha")).toString();
        s.rolePassword = ini.value(QStringLiteral("senha_papel")).toString();
        s.lockWaitSeconds = waitSeconds(ini.value(QStringLiteral("espera_segundos")).toString(), s.lockWaitSeconds);
        if (isPostgresLocation(location) && !parsePostgresLocation(location).user.isEmpty())
            s.user = parsePostgresLocation(location).user;
    }
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("ZELTA_DB_USER")))
        s.user = env.value(QStringLiteral("ZELTA_DB_USER"));
    if (env.contains(QStringLiteral("ZELTA_DB_PASSWORD")))
        s.password = env.value(QStringLiteral("ZELTA_DB_PASSWORD"));
    if (env.contains(QStringLiteral("ZELTA_ROLE_PASSWORD")))
        s.rolePassword = env.value(QStringLiteral("ZELTA_ROLE_PASSWORD"));
    s.lockWaitSeconds = waitSeconds(env.value(QStringLiteral("ZELTA_ESPERA_SEGUNDOS")), s.lockWaitSeconds);
    return s;
}

void writeConfiguration(const QString& path, const QList<QPair<QString, QString>>& values)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder) && !makePrivatePath(folder))
        throw Error(InstallationText::tr("Não foi possível criar a pasta ") + shown(folder));
    // Written in a folder of the owner's alone, then renamed into place: the
    // file is never readable by anyone else, not even for a moment.
    QTemporaryDir own(QDir(folder).filePath(QStringLiteral(".zelta-conf-XXXXXX")));
    if (!own.isValid())
        throw Error(InstallationText::tr("Não foi possível gravar a configuração em %1: %2").arg(shown(path), own.errorString()));
    const QString written = own.filePath(info.fileName());
    {
        QSettings ini(written, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("banco"));
        for (const auto& [key, value] : values)
            ini.setValue(key, value);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw Error(InstallationText::tr("Não foi possível gravar a configuração em ") + shown(path));
    }
    if (!QFile::setPermissions(written, ownerOnlyFile))
        throw Error(InstallationText::tr("Não foi possível proteger a configuração em ") + shown(path));
    syncToDisk(written);
    renamePath(written, path, InstallationText::tr("Não foi possível gravar a configuração em ") + shown(path));
    syncToDisk(folder);
}

void restoreInstallation(const QString& location, const QString& copyFile)
{
    if (isPostgresLocation(location))
        throw Error(InstallationText::tr("Uma instalação num servidor PostgreSQL é restaurada com as ferramentas do servidor "
                                   "(pg_restore ou psql): veja o README."));
    restoreSqliteInstallation(location, copyFile);
}

void createInstallation(const QString& location, bool demo)
{
    if (isPostgresLocation(location))
        return createPostgresInstallation(location, demo);
    createSqliteInstallation(location, demo);
}

QSqlDatabase openInstallation(const InstallationSettings& settings)
{
    LockWaitSettings& wait = lockWaitSettings();
    wait.limitMs = settings.lockWaitSeconds * 1000;
    if (wait.desk.isEmpty())
        wait.desk = deskName(settings.user);
    if (isPostgresLocation(settings.location)) {
        QSqlDatabase db = openPostgres(settings);
        ClosingConnection connection(db);
        if (postgresInstallationOutdated(db))
            throw Error(InstallationText::tr("A instalação %1 é de uma versão anterior do ZELTA Financeiro e precisa ser "
                                       "atualizada: o administrador dela executa zelta-host atualizar --db %1.")
                            .arg(parsePostgresLocation(settings.location).display()));
        connection.keep();
        return db;
    }
    requireDirectoryInstallation(settings.location);
    QSqlDatabase db = openSqliteFiles(settings.location);
    ClosingConnection connection(db);
    requireSchema(db, settings.location);
    if (settings.user.trimmed().isEmpty())
        throw Error(InstallationText::tr("Falta a configuração da instalação (%1), que diz com que usuário e senha entrar: "
                                   "restaure-a de uma cópia de segurança, ou informe o usuário e a senha em "
                                   "ZELTA_DB_USER e ZELTA_DB_PASSWORD.")
                        .arg(shown(configurationFile(settings.location))));
    checkLogin(db, settings.user, settings.password,
               configuredSecret(settings.location, settings.user, settings.password) ? generatedSecretRounds
                                                                                     : passwordRounds);
    addMissingTables(db);
    registerSqliteRoutines(db, settings.user);
    connection.keep();
    return db;
}

QString deskName(const QString& user)
{
    return QStringLiteral("%1 em %2").arg(user.trimmed().toUpper(), QSysInfo::machineHostName());
}

void enableApplicationRole(QSqlDatabase& db, const QString& rolePassword)
{
    const SqlDialect& dialect = SqlDialect::forConnection(db);
    if (db.driverName() == QLatin1String("QPSQL"))
        return enablePostgresRole(db);
    QSqlQuery q(db);
    const QString sql = dialect.enableRoleSql();
    q.prepare(sql);
    q.addBindValue(QString::fromLatin1(applicationRole));
    q.addBindValue(rolePassword);
    if (!q.exec())
        throwDatabaseError(q.lastError(), sql);
}

QString upgradeInstallation(const InstallationSettings& settings)
{
    if (!isPostgresLocation(settings.location)) {
        // Opening a folder installation brings it up to date.
        QSqlDatabase db = openInstallation(settings);
        closeConnection(db);
        return InstallationText::tr("Instalação em %1 atualizada.").arg(shown(QDir(settings.location).absolutePath()));
    }
    QSqlDatabase db = openPostgres(settings);
    ClosingConnection connection(db);
    const QString shownLocation = parsePostgresLocation(settings.location).display();
    const bool outdated = postgresInstallationOutdated(db);
    if (!outdated && !postgresIndexesMissing(db))
        return InstallationText::tr("A instalação %1 já está atualizada.").arg(shownLocation);
    if (!scalarSql(db, QStringLiteral("SELECT pg_catalog.has_schema_privilege('zelta_fin', 'CREATE')")).toBool())
        throw Error(InstallationText::tr("Só o dono da instalação %1 pode atualizá-la (entre com o usuário que a criou).")
                        .arg(shownLocation));
    if (!outdated) {
        // Only what makes it faster was missing: the indexes of this version.
        addPostgresIndexes(db);
        return InstallationText::tr("Instalação %1 atualizada: índices desta versão criados.").arg(shownLocation);
    }
    upgradePostgresInstallation(db);
    // The role's password is gone from the server: it leaves the configuration too.
    const QString file = configurationFile(settings.location);
    if (QFileInfo::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("banco"));
        if (ini.contains(QStringLiteral("senha_papel"))) {
            QList<QPair<QString, QString>> kept;
            for (const QString& key : ini.childKeys())
                if (key != QLatin1String("senha_papel"))
                    kept.append({key, ini.value(key).toString()});
            writeConfiguration(file, kept);
        }
    }
    return InstallationText::tr("Instalação %1 atualizada: papéis %2 (escriturários) e %3 (auditores), sem senha de papel.")
        .arg(shownLocation, QString::fromLatin1(applicationRole), QString::fromLatin1(auditorRole));
}

void closeConnection(QSqlDatabase& db)
{
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void execAll(QSqlDatabase& db, const QStringList& statements)
{
    for (const QString& sql : statements)
        execSql(db, sql);
}

namespace {

QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    const bool ok = values.isEmpty() ? q.exec(sql) : q.prepare(sql) && [&] {
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    }();
    if (!ok)
        throwDatabaseError(q.lastError(), sql);
    return q;
}

} // namespace

void execSql(QSqlDatabase& db, const QString& sql, const QVariantList& values) { run(db, sql, values); }

QVariant scalarSql(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = run(db, sql, values);
    return q.next() ? q.value(0) : QVariant();
}

} // namespace zelta::server
