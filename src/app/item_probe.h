#pragma once

#include <vector>

#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace wuxin {

// Finding controls the way a player would: by name, and only when they can be seen and hit.
namespace item_probe {

std::vector<QQuickItem*> named(QQuickWindow& window, const QString& name);

// Visible and not faded out, itself and every item it lies in.
bool shown(const QQuickItem& item);

// Visible, not faded out, inside the window, and the topmost thing at its centre is the item
// itself or one of its children: nothing is drawn over its middle.
bool on_top(QQuickWindow& window, QQuickItem& item);

// On top and enabled.
bool can_be_hit(QQuickWindow& window, QQuickItem& item);

QQuickItem* first_hittable(QQuickWindow& window, const QStringList& names);

}  // namespace item_probe
}  // namespace wuxin
