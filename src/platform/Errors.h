#pragma once
// Errors of the platform: an error with a text for the user, a database error
// that also carries the statement that failed, and the silent abort that ends
// an operation after its own message was shown.
#include <QByteArray>
#include <QString>
#include <exception>

namespace zelta {

// The error classes have their virtual functions defined out of line, so that
// their type information lives here alone: an error thrown by a plug-in and
// caught by the host stays valid after the plug-in is unloaded.
class Error : public std::exception {
public:
    explicit Error(QString text);
    ~Error() override;
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

// A failure reported by the database: text is the server's own message, sql
// the statement that ran, kind what the failure means for the caller.
class DatabaseError : public Error {
public:
    enum class Kind {
        Other,
        Duplicate,    // a unique key or index refused the row
        Busy,         // another connection holds the lock and did not let go in time
        NoPermission, // the login may not do that
    };

    DatabaseError(QString text, QString sql, Kind kind = Kind::Other);
    ~DatabaseError() override;
    const QString& sql() const { return sql_; }
    Kind kind() const { return kind_; }

private:
    QString sql_;
    Kind kind_;
};

// Ends an operation without any message; exception handlers never show it.
class SilentAbort : public std::exception {
public:
    ~SilentAbort() override;
    const char* what() const noexcept override;
};

[[noreturn]] void abortSilently();

// Text of any exception, for handlers that receive std::exception.
QString errorText(const std::exception& e);

} // namespace zelta
