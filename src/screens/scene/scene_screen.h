#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

// The game scene. For now it only names the place the player wakes in.
class SceneScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
 public:
  using QObject::QObject;
  QString title() const { return QStringLiteral("刀锯狱"); }
};

}  // namespace wuxin
