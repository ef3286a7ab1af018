#include "app/script_player.h"

#include <cmath>
#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/item_probe.h"
#include "app/monkey.h"
#include "app/qt_messages.h"

namespace wuxin {

namespace {

// Lets through only the draws scripted play asks for. Qt asks for a frame whenever an item
// changes; drawn at wall-clock moments, such frames would also polish at moments no script
// can repeat.
class DrawGate : public QObject {
 public:
  bool open = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && !open) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class ScriptPlayer::Hands final : public MonkeyHands {
 public:
  explicit Hands(ScriptPlayer& player) : p_(player) {}
  Micros now() const override { return p_.clock_.now(); }
  void frames(std::int64_t n) override { p_.frames(n); }
  void look() override { p_.look(); }
  void click(QQuickItem& item) override { p_.click_item(item); }
  void drag(QQuickItem& item, QPointF canvas_delta) override { p_.drag_item(item, canvas_delta); }
  void key(const QString& name) override { p_.key(name); }
  void type(const QString& text) override { p_.type(text); }

 private:
  ScriptPlayer& p_;
};

ScriptPlayer::ScriptPlayer(QQuickWindow& window, Clock& clock, QString file_name, Game* game)
    : window_(window),
      clock_(clock),
      file_name_(std::move(file_name)),
      game_(game),
      start_(clock.now()),
      draw_gate_(std::make_unique<DrawGate>()),
      window_alive_(&window) {
  window_.installEventFilter(draw_gate_.get());
  animation_.engage();
}

ScriptPlayer::~ScriptPlayer() {
  animation_.disengage();
  // Tests may close the window before the player goes.
  if (window_alive_) window_.removeEventFilter(draw_gate_.get());
}

void ScriptPlayer::report(int line, const QString& what) const {
  std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file_name_), line, qPrintable(what));
}

bool ScriptPlayer::load() {
  QFile f(file_name_);
  if (!f.open(QIODevice::ReadOnly)) {
    report(0, QStringLiteral("cannot read the script"));
    return false;
  }
  script_ = parse_script(QString::fromUtf8(f.readAll()));
  if (!script_.error.isEmpty()) {
    report(script_.error_line, script_.error);
    return false;
  }
  return true;
}

int ScriptPlayer::run() {
  window_.show();
  // The window needs its first expose before anything can be rendered or hit.
  for (int i = 0; i < 1000 && !window_.isExposed(); ++i) pump();
  frame();
  look();
  const int warnings = qt_messages::warnings();
  for (const ScriptCommand& c : script_.commands) {
    const Outcome o = execute(c);
    if (!o.ok) {
      report(c.line, o.what);
      return 1;
    }
    // A warning of Qt or QML is a fault of the views, whatever the script expected.
    if (qt_messages::warnings() != warnings) {
      report(c.line, QStringLiteral("Qt warned: ") + qt_messages::last_warning());
      return 1;
    }
    if (quit_) break;
  }
  return 0;
}

ScriptPlayer::Outcome ScriptPlayer::execute(const ScriptCommand& c) {
  const QString& v = c.verb;
  if (v == QLatin1String("wait")) {
    frames(std::llround(c.seconds * frames_per_second));
    return {};
  }
  if (v == QLatin1String("click")) return click(c.words);
  if (v == QLatin1String("drag")) return drag(c);
  if (v == QLatin1String("type")) return type(c.rest);
  if (v == QLatin1String("key")) return key(c.words[0]);
  if (v == QLatin1String("shot")) return shot(c.rest);
  if (v == QLatin1String("until")) return run_until(c, true);
  if (v == QLatin1String("until-not")) return run_until(c, false);
  if (v == QLatin1String("try")) {
    execute(c.body.front());
    return {};
  }
  if (v == QLatin1String("monkey")) return monkey(c);
  if (v == QLatin1String("quit")) {
    quit_ = true;
    return {};
  }
  return {false, QStringLiteral("unknown command '%1'").arg(v)};
}

ScriptPlayer::Outcome ScriptPlayer::run_until(const ScriptCommand& c, bool want_visible) {
  const QString& name = c.words[0];
  for (int round = 0; round < until_rounds; ++round) {
    if (visible(name) == want_visible) return {};
    for (const ScriptCommand& sub : c.body) {
      const Outcome o = execute(sub);
      if (!o.ok || quit_) return o;
    }
    frames(frames_per_second / 10);
  }
  if (visible(name) == want_visible) return {};
  return {false,
          QStringLiteral("%1 still %2 after %3 rounds")
              .arg(name, want_visible ? QStringLiteral("not visible") : QStringLiteral("visible"))
              .arg(until_rounds)};
}

bool ScriptPlayer::visible(const QString& name) {
  look();
  return item_probe::first_hittable(window_, QStringList{name}) != nullptr;
}

void ScriptPlayer::send_mouse(int type, const QPointF& pos) {
  const auto t = static_cast<QEvent::Type>(type);
  const Qt::MouseButton button = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(t, pos, window_.mapToGlobal(pos), button, held, Qt::NoModifier);
  e.setTimestamp(static_cast<quint64>(frame_ * 1000 / frames_per_second));
  QCoreApplication::sendEvent(&window_, &e);
}

ScriptPlayer::Outcome ScriptPlayer::click(const QStringList& names) {
  look();
  QQuickItem* item = item_probe::first_hittable(window_, names);
  if (!item)
    return {false, QStringLiteral("no visible %1").arg(names.join(QStringLiteral(" or ")))};
  click_item(*item);
  return {};
}

// The press lands where the items stand now, as on a screen that shows every frame; once
// pressed, the item has the mouse wherever it moves.
void ScriptPlayer::click_item(QQuickItem& item) {
  look();
  const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  send_mouse(QEvent::MouseButtonPress, centre);
  frame();
  send_mouse(QEvent::MouseButtonRelease, centre);
  frame();
}

ScriptPlayer::Outcome ScriptPlayer::drag(const ScriptCommand& c) {
  look();
  QQuickItem* item = item_probe::first_hittable(window_, QStringList{c.words[0]});
  if (!item) return {false, QStringLiteral("no visible %1").arg(c.words[0])};
  drag_item(*item, QPointF(c.words[1].toDouble(), c.words[2].toDouble()));
  return {};
}

void ScriptPlayer::drag_item(QQuickItem& item, QPointF d) {
  look();
  const QPointF from = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  // The move is in design-canvas pixels; the canvas is scaled into the window.
  // Found among the items as drawn: a QML window's items are not QObject children of its
  // content item.
  const auto canvases = item_probe::named(window_, QStringLiteral("canvas"));
  QQuickItem* canvas = canvases.empty() ? nullptr : canvases.front();
  const QPointF by = canvas ? canvas->mapToScene(d) - canvas->mapToScene(QPointF(0, 0)) : d;
  constexpr int steps = 12;
  send_mouse(QEvent::MouseButtonPress, from);
  frame();
  for (int i = 1; i <= steps; ++i) {
    send_mouse(QEvent::MouseMove, from + by * (static_cast<double>(i) / steps));
    frame();
  }
  send_mouse(QEvent::MouseButtonRelease, from + by);
  frame();
}

ScriptPlayer::Outcome ScriptPlayer::type(const QString& text) {
  QObject* target = QGuiApplication::focusObject();
  if (!target) return {false, QStringLiteral("no control has the focus")};
  QInputMethodEvent e;
  e.setCommitString(text);
  QCoreApplication::sendEvent(target, &e);
  frame();
  return {};
}

ScriptPlayer::Outcome ScriptPlayer::key(const QString& name) {
  const int k = *script_key(name);
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &release);
  frame();
  return {};
}

ScriptPlayer::Outcome ScriptPlayer::monkey(const ScriptCommand& c) {
  Hands hands(*this);
  const std::uint64_t seed = c.words.size() > 1 ? c.words[1].toULongLong() : 1;
  Monkey m(window_, hands, game_, seed);
  const bool held = m.play(c.seconds);
  std::printf("%s\n", qPrintable(m.summary()));
  std::fflush(stdout);
  if (held) return {};
  return {false, QStringLiteral("the monkey broke an invariant (seed %1)").arg(seed)};
}

ScriptPlayer::Outcome ScriptPlayer::shot(const QString& file) {
  look();
  const QImage image = window_.grabWindow();
  if (image.isNull()) return {false, QStringLiteral("the window could not be captured")};
  if (!image.save(file, "PNG")) return {false, QStringLiteral("cannot write %1").arg(file)};
  return {};
}

void ScriptPlayer::frames(std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) frame();
}

// One frame: rules first, then the animations at the same instant. It is drawn when looked at.
void ScriptPlayer::frame() {
  ++frame_;
  const Micros target = start_ + frame_ * 1'000'000 / frames_per_second;
  clock_.advance(target - clock_.now());
  animation_.step_to(frame_ * 1000 / frames_per_second);
  pump();
  drawn_ = false;
  if (draw_every_frame_) look();
}

namespace {

void polish_all(QQuickItem& item) {
  item.ensurePolished();
  for (QQuickItem* child : item.childItems()) polish_all(*child);
}

}  // namespace

// Only the layout is brought up to date: the positions of items placed by rows, columns and
// lists are computed when they are polished. Every minute of game time the window is really
// drawn, so that what the scene graph keeps of removed items is let go.
void ScriptPlayer::look() {
  if (drawn_) return;
  drawn_ = true;
  if (frame_ < next_draw_ && !draw_every_frame_) {
    // Twice: a layout can grow an item that another layout places.
    polish_all(*window_.contentItem());
    polish_all(*window_.contentItem());
    return;
  }
  next_draw_ = frame_ + 60 * frames_per_second;
  auto& gate = static_cast<DrawGate&>(*draw_gate_);
  gate.open = true;
  QEvent render(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &render);
  gate.open = false;
}

void ScriptPlayer::pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Views torn down by a change of screen go now, not at some later turn of the loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace wuxin
