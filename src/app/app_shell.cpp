#include "app/app_shell.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "foundation/record_store.h"
#include "game/game.h"

namespace wuxin {

AppShell::AppShell(Game& game, SceneRouter& router) : host_(game, router) {
  // A suspended or hidden application may be killed without another word: what waits in the
  // write window is written before it goes. Losing the focus only starts the writes.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::applicationStateChanged, &host_,
                     [&game](Qt::ApplicationState state) {
                       if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                         game.records().flush();
                       else if (state == Qt::ApplicationInactive)
                         game.records().write_now();
                     });
  }
}

AppShell::~AppShell() = default;

QQuickWindow* AppShell::load() {
  engine_.setInitialProperties({{QStringLiteral("host"), QVariant::fromValue<QObject*>(&host_)}});
  engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/Main.qml")));
  const auto roots = engine_.rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

}  // namespace wuxin
