#pragma once
// The language dispatcher: languages 1 Portuguese, 2 Spanish, 3 English. Each
// screen carries a LanguageComponent holding the translations of its texts by
// object name; the texts in the code are the Portuguese originals. Qt's own
// texts (the file dialog, dialog buttons, an edit's context menu, the print
// preview) follow the same language through Qt's translation files.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace zelta {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    static LanguageDispatcher& instance();
    int language() const { return language_; }
    // Out-of-range values fall back to Portuguese. Qt's own texts switch
    // with it.
    void setLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    int language_ = Portuguese;
};

class LanguageComponent : public QObject {
    Q_OBJECT
public:
    explicit LanguageComponent(QObject* owner);

    // Texts of the object of that name (the owner itself included) in the
    // three languages.
    void add(const QString& objectName, const QString& portuguese, const QString& spanish, const QString& english);
    // Text of an object in the current language (the Portuguese text when
    // there is no translation).
    QString text(const QString& objectName, const QString& fallback = {}) const;
    void apply();

private:
    QPointer<QObject> owner_;
    QHash<QString, QStringList> texts_;
};

// Installs Qt's translation of its own texts for the current language
// (Brazilian Portuguese, Spanish or English, from Qt's translations folder),
// replacing the one installed before, and makes the language's locale Qt's
// default (date edits, calendars); the application must exist. A program
// calls it once before it builds its first window; the language dispatcher
// calls it whenever the language is set. Returns false when the translation
// file is missing: Qt's texts then stay in English.
bool installQtTranslations();
// Folder of Qt's translation files (Qt's own unless replaced, for tests).
void setQtTranslationsPath(const QString& folder);

// Texts that the platform's own widgets show (grid messages, preview
// captions, ...), translatable by the optional file "traducaodevexpress.ini".
QString builtinText(const QString& key, const QString& fallback);
// Loads the translations of the language at that index (0-based, in the
// order the file defines its sections; clamped to the last one). Throws when
// the file cannot be read.
void loadBuiltinTranslations(const QString& iniPath, int languageIndex);
void clearBuiltinTranslations();

} // namespace zelta
