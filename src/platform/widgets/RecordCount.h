#pragma once
// The line under a list: how many records its dataset holds, and the filter
// in force beside the count. A dataset fetches its rows page by page, so
// while it has not read them all the count comes from the server (the same
// statement counted), then follows the rows added and removed here.
#include <QLabel>
#include <QPointer>

namespace zelta {

class Dataset;

class RecordCount : public QLabel {
    Q_OBJECT
public:
    explicit RecordCount(QWidget* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);

    // The filter in force ("" for none), shown beside the count.
    QString filterText() const { return filter_; }
    void setFilterText(const QString& text);

    // The records the dataset holds; -1 while closed or not yet counted.
    int count() const { return count_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void schedule();
    void recount();
    void refreshText();

    QPointer<Dataset> dataset_;
    QList<QMetaObject::Connection> connections_;
    QString filter_;
    int count_ = -1;
    bool atLeast_ = false; // the count is a lower bound (the server could not count)
    bool pending_ = false;
};

// "Nenhum registro", "1 registro", "1.234 registros".
QString recordCountText(qint64 count);

} // namespace zelta
