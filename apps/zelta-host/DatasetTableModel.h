#pragma once
// A read-only table over a dataset for the host's custody screens: the
// dataset's fields as columns, its rows fetched page by page as the view
// scrolls.
#include <QAbstractTableModel>
#include <QPointer>

namespace zelta {
class Dataset;
}

namespace zelta::host {

class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetTableModel(Dataset& dataset, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QPointer<Dataset> dataset_;
    int shown_ = 0; // rows the view was told of
};

} // namespace zelta::host
