#include "app/app_shell.h"

#include <QQuickWindow>

namespace wuxin {

AppShell::AppShell(Game& game, SceneRouter& router) : host_(game, router) {}

AppShell::~AppShell() = default;

QQuickWindow* AppShell::load() {
  engine_.setInitialProperties({{QStringLiteral("host"), QVariant::fromValue<QObject*>(&host_)}});
  engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/Main.qml")));
  const auto roots = engine_.rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

}  // namespace wuxin
