#pragma once

#include "linecalc/calc/mode_table.hpp"

#include <QAbstractTableModel>

#include <vector>

namespace linecalc {

// A waveguide's modes as a table a view shows: a row a mode by its cutoff,
// the columns of modeHeadings.
class ModeTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<ModeRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::vector<QString>> texts_;
};

} // namespace linecalc
