/*
 * Turns a list of modes into ready strings once, when the list arrives, and answers the views from
 * that store. The headings give the number of columns, so a row needs at least as many texts as
 * there are headings.
 */
#include "linecalc/window/mode_table_model.hpp"

namespace linecalc {

void ModeTableModel::show(std::vector<ModeRow> rows)
{
    // Between the two reset calls the views hold no old indexes, so the number of rows may change
    // freely.
    beginResetModel();
    texts_.clear();
    for (const ModeRow& row : rows) {
        std::vector<QString> texts;
        for (const std::string& text : modeTexts(row)) texts.push_back(QString::fromStdString(text));
        texts_.push_back(std::move(texts));
    }
    endResetModel();
}

int ModeTableModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist under the invalid root index alone; without this test a cell would seem to hold
    // the whole table again.
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ModeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(modeHeadings().size());
}

QVariant ModeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return texts_.at(index.row()).at(index.column());
}

QVariant ModeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers and the other roles are left to Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(modeHeadings().at(section));
}

} // namespace linecalc
