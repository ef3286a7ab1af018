/*
 * Searches a window's item tree by object name and tells which items can be seen and clicked. The
 * tests build on one another: first_hittable asks can_be_hit for each named item, that asks
 * on_top, and on_top compares the item with what top_at finds at its centre. Nothing is kept
 * between calls, so an answer holds only for the tree as it is at that moment.
 */
#include "app/item_probe.h"

#include <algorithm>

#include <QQuickItem>
#include <QQuickWindow>

namespace wuxin::item_probe {

namespace {

// Parents come before their children, hidden items are included, and several items may share the
// name.
void collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
  if (item->objectName() == name) out.push_back(item);
  for (QQuickItem* child : item->childItems()) collect(child, name, out);
}

// Plain containers neither draw nor take clicks, so they cover nothing.
bool solid(const QQuickItem& item) {
  return (item.flags() & QQuickItem::ItemHasContents) ||
         item.acceptedMouseButtons() != Qt::NoButton;
}

// Children in paint order, topmost first: a higher z paints later, equal z keeps child order.
std::vector<QQuickItem*> topmost_first(const QQuickItem& item) {
  const QList<QQuickItem*> children = item.childItems();
  std::vector<QQuickItem*> kids(children.begin(), children.end());
  // Sorting upwards and then reversing puts the later of two equal children first. A, B, C with z
  // 0, 1, 0 sort to A, C, B and end as B, C, A.
  std::stable_sort(kids.begin(), kids.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  std::reverse(kids.begin(), kids.end());
  return kids;
}

QQuickItem* top_at(QQuickItem* item, const QPointF& scene) {
  if (!item->isVisible() || item->opacity() <= 0.0) return nullptr;
  const bool inside = item->contains(item->mapFromScene(scene));
  // Without clipping a child may reach outside its parent, so the search goes on even when the
  // point is not inside.
  if (item->clip() && !inside) return nullptr;
  for (QQuickItem* child : topmost_first(*item))
    if (QQuickItem* hit = top_at(child, scene)) return hit;
  return inside && solid(*item) ? item : nullptr;
}

double shown_opacity(const QQuickItem* item) {
  double o = 1.0;
  // Opacities multiply: an opaque item within 0.1 within 0.05 comes to 0.005 and counts as faded
  // out.
  for (; item; item = item->parentItem()) o *= item->opacity();
  return o;
}

}  // namespace

std::vector<QQuickItem*> named(QQuickWindow& window, const QString& name) {
  std::vector<QQuickItem*> out;
  collect(window.contentItem(), name, out);
  return out;
}

bool shown(const QQuickItem& item) { return item.isVisible() && shown_opacity(&item) > 0.01; }

bool on_top(QQuickWindow& window, QQuickItem& item) {
  if (!item.isVisible() || shown_opacity(&item) <= 0.01) return false;
  const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  if (!QRectF(0, 0, window.width(), window.height()).contains(centre)) return false;
  // The hit may be a part of the item, such as a label on a button, so its parents are tried as
  // well.
  for (QQuickItem* hit = top_at(window.contentItem(), centre); hit; hit = hit->parentItem())
    if (hit == &item) return true;
  return false;
}

bool can_be_hit(QQuickWindow& window, QQuickItem& item) {
  return item.isEnabled() && on_top(window, item);
}

QQuickItem* first_hittable(QQuickWindow& window, const QStringList& names) {
  // The order of the names is the order of preference.
  for (const QString& name : names)
    for (QQuickItem* item : named(window, name))
      if (can_be_hit(window, *item)) return item;
  return nullptr;
}

}  // namespace wuxin::item_probe
