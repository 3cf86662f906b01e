#pragma once
// Whether a screen still shows Portuguese in another language: every text a
// person reads in the visible windows is looked up among the Portuguese
// originals of the catalogues in the tree (translations/*.ts) that have a
// different text in that language. Names from the data are never there;
// texts kept in Portuguese on purpose are the quoted ones of the section
// "Kept in Portuguese on purpose" of translations/README.md ("WINDOW: text"
// for a text kept in one window only).
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zelta::tour {

class VerificaIdioma {
public:
    // Reads the catalogues of that language ("es", "en") in the folder.
    VerificaIdioma(const QString& pastaCatalogos, const QString& idioma);

    int originais() const { return int(exatos_.size() + padroes_.size()); }
    // The Portuguese original a shown text is, or an empty text.
    QString original(const QString& mostrado) const;
    // The Portuguese texts the visible windows show now, each as
    // "WINDOW: text".
    QStringList emPortugues() const;

private:
    void acrescentar(const QString& origem, const QString& traducao);
    QSet<QString> exatos_;
    QSet<QString> iguais_; // kept as they are by some catalogue
    QList<QRegularExpression> padroes_;
    QSet<QString> mantidos_;
};

// Every text a person reads in the visible windows, each as "WINDOW: text":
// titles, captions, group and tab titles, column titles, tips, placeholders,
// list and grid texts, menus, the status line, message texts.
QStringList textosVisiveis();

// A text as compared: accelerators and surrounding blanks, colons and
// ellipses removed.
QString normalizado(const QString& texto);

} // namespace zelta::tour
