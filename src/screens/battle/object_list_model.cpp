/*
 * Holds a flat list of object pointers and turns a wanted list into row removals and insertions.
 * sync() works in two passes: it first drops what is gone, then walks the new list and fills the
 * gaps. From [A, B, C] to [A, C, D] it removes row 1 and inserts D at row 2, leaving A and C
 * untouched.
 */
#include "screens/battle/object_list_model.h"

#include <algorithm>

namespace wuxin {

void ObjectListModel::sync(const std::vector<QObject*>& items) {
  const auto before = items_.size();
  // Runs backwards so that an erase does not shift the rows still to be checked.
  for (int row = count() - 1; row >= 0; --row) {
    QObject* o = items_[static_cast<std::size_t>(row)];
    if (std::find(items.begin(), items.end(), o) != items.end()) continue;
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < items_.size() && items_[i] == items[i]) continue;
    // Rows before i already match, so the search starts at i. A hit further on means the kept
    // objects changed order.
    const auto it =
        std::find(items_.begin() + static_cast<std::ptrdiff_t>(i), items_.end(), items[i]);
    if (it != items_.end()) {
      // Out of order: a whole new list is simpler than moves, and never happens in a hand.
      beginResetModel();
      items_ = items;
      endResetModel();
      break;
    }
    const int row = static_cast<int>(i);
    beginInsertRows({}, row, row);
    items_.insert(items_.begin() + row, items[i]);
    endInsertRows();
  }
  // Compares sizes only: swapping one object for another does not signal count_changed.
  if (items_.size() != before) emit count_changed();
}

QObject* ObjectListModel::at(int row) const {
  if (row < 0 || row >= count()) return nullptr;
  return items_[static_cast<std::size_t>(row)];
}

int ObjectListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
  if (role != item_role) return {};
  return QVariant::fromValue(at(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const { return {{item_role, "item"}}; }

}  // namespace wuxin
