#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QObject>

namespace wuxin {

// A list of presenters for a view's Repeater. Rows are inserted and removed one by one, so
// the view keeps the delegates of the rows that stay (and their motion) when the list changes.
// It does not own the objects.
class ObjectListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY count_changed)
 public:
  enum Role { item_role = Qt::UserRole + 1 };

  using QAbstractListModel::QAbstractListModel;

  // Becomes `items`: objects no longer there leave, new ones come in at their places. Objects
  // that stay keep their order.
  void sync(const std::vector<QObject*>& items);
  int count() const { return static_cast<int>(items_.size()); }
  const std::vector<QObject*>& items() const { return items_; }
  Q_INVOKABLE QObject* at(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void count_changed();

 private:
  std::vector<QObject*> items_;
};

}  // namespace wuxin
