#pragma once
// The language dispatcher: languages 1 Portuguese, 2 Spanish, 3 English. The
// texts in the code are the Portuguese originals, written through tr() (or
// QT_TRANSLATE_NOOP for tables of texts); their Spanish and English live in
// the product's Qt Linguist catalogues (translations/*.ts in the tree,
// compiled and built in as ":/i18n/<name>_<es|en>.qm"). Setting a language
// installs the catalogues of that language in place of the previous ones and
// delivers the language change to every open window at once: a screen sets
// its texts again in its retranslate() (Form). A screen may also carry a
// LanguageComponent holding translations of some of its items by object
// name. Qt's own texts (the file dialog, dialog buttons, an edit's context
// menu, the print preview) follow the same language through Qt's translation
// files, and dates and money on screens and printed pages follow the
// language's notation (Format.h).
#include <QHash>
#include <QLocale>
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

// Texts of a screen's controls in the session's language, from the
// product's catalogues. Each text is handed over once, with the control it
// goes to, by its Portuguese source marked where it is written with
// QT_TR_NOOP (inside a member function of the screen) or QT_TRANSLATE_NOOP
// with the context given here, so that lupdate files it under that context;
// it is set at once, and again on every change of language. Only the texts
// change: the controls' contents and states stay.
class CatalogueTexts : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Text,        // caption of a label, button, check box, action or group box
        Hint,        // a tool-bar button's hint (its tool tip elsewhere)
        WindowTitle, // the window's title
        TabText,     // the tab of a page of a tab widget
        ColumnTitle, // a grid column's title
        Item,        // item number `index` of a radio group
    };
    CatalogueTexts(QObject* owner, const char* context);

    // Sets the text of the target now and after every change of language;
    // returns it as set.
    QString set(QObject* target, const char* source, Role role = Role::Text, int index = 0);
    // The same, handing the target back: textos->with(new QLabel(parent), QT_TR_NOOP("Código")).
    template <typename T>
    T* with(T* target, const char* source, Role role = Role::Text, int index = 0)
    {
        set(target, source, role, index);
        return target;
    }
    // A text of the context in the session's language.
    QString text(const char* source) const;
    void apply();

private:
    struct Entry {
        QPointer<QObject> target;
        const char* source;
        Role role;
        int index;
    };
    void applyOne(const Entry& entry) const;

    const char* context_;
    QList<Entry> entries_;
};

// The locale of a language: Brazilian Portuguese, Latin American Spanish, US
// English.
QLocale localeOf(int language);
// The product's catalogues of a language built into the running program and
// its libraries (none for Portuguese, the language of the code).
QStringList productCatalogueFiles(int language);

// Installs the product's catalogues of the current language and Qt's
// translation of its own texts for the current language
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
