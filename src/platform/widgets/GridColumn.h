#pragma once
// A column of a data-aware grid: the field it shows, its title, width,
// alignment and visibility; for the table view also a check-box kind and a
// footer summary.
#include "platform/widgets/DisplayKind.h"

#include <QObject>
#include <QString>

namespace zelta {

class GridColumn : public QObject {
    Q_OBJECT
public:
    enum class Summary { None, Count, Sum };

    explicit GridColumn(QObject* parent = nullptr) : QObject(parent) {}

    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name) { set(fieldName_, name, true); }
    // Title over the column (the caption of the table view).
    QString title() const { return title_; }
    void setTitle(const QString& title) { set(title_, title); }
    // Width in pixels.
    int width() const { return width_; }
    void setWidth(int width) { set(width_, width); }
    // Alignment of the values; none set means by the field's kind (numbers
    // to the right).
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a) { set(alignment_, a); }
    bool hasAlignment() const { return alignment_ != Qt::Alignment(); }
    Qt::Alignment titleAlignment() const { return titleAlignment_; }
    void setTitleAlignment(Qt::Alignment a) { set(titleAlignment_, a); }
    // What the column holds (money, a date, a document...); Auto follows
    // what the data source says of its field.
    DisplayKind displayKind() const { return displayKind_; }
    void setDisplayKind(DisplayKind kind) { set(displayKind_, kind); }
    bool visible() const { return visible_; }
    void setVisible(bool on) { set(visible_, on); }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { set(readOnly_, on); }

    // A check-box column shows a box ticked when the field holds the checked
    // value; a click stores the other value and posts the row.
    bool checkBox() const { return checkBox_; }
    void setCheckBox(bool on, const QString& checkedValue = QStringLiteral("1"),
                     const QString& uncheckedValue = QStringLiteral("0"))
    {
        checkedValue_ = checkedValue;
        uncheckedValue_ = uncheckedValue;
        set(checkBox_, on);
    }
    QString checkedValue() const { return checkedValue_; }
    QString uncheckedValue() const { return uncheckedValue_; }

    // Footer under the column: a summary of all rows written with a number
    // format such as "Total:,0".
    Summary footerSummary() const { return footerSummary_; }
    QString footerFormat() const { return footerFormat_; }
    void setFooter(Summary summary, const QString& format)
    {
        footerFormat_ = format;
        set(footerSummary_, summary);
    }

Q_SIGNALS:
    // Something shown changed; bindingChanged when the field did.
    void changed();
    void bindingChanged();

private:
    template <typename T>
    void set(T& slot, const T& value, bool binding = false)
    {
        if (slot == value)
            return;
        slot = value;
        if (binding)
            Q_EMIT bindingChanged();
        Q_EMIT changed();
    }

    QString fieldName_;
    QString title_;
    int width_ = 64;
    Qt::Alignment alignment_;
    Qt::Alignment titleAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    DisplayKind displayKind_ = DisplayKind::Auto;
    bool visible_ = true;
    bool readOnly_ = false;
    bool checkBox_ = false;
    QString checkedValue_ = QStringLiteral("1");
    QString uncheckedValue_ = QStringLiteral("0");
    Summary footerSummary_ = Summary::None;
    QString footerFormat_;
};

} // namespace zelta
