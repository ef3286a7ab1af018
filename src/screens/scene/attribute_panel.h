#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>

namespace wuxin {

class Global;
class SignalBus;

// The user attribute panel: the player's name, faction and gold. It stays hidden until the
// player has a name or a faction.
class AttributePanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool panel_visible READ panel_visible NOTIFY changed)
  Q_PROPERTY(bool name_visible READ name_visible NOTIFY changed)
  Q_PROPERTY(bool force_visible READ force_visible NOTIFY changed)
  Q_PROPERTY(bool gold_visible READ gold_visible NOTIFY changed)
  Q_PROPERTY(QString name_text READ name_text NOTIFY changed)
  Q_PROPERTY(QString force_text READ force_text NOTIFY changed)
  Q_PROPERTY(QString gold_text READ gold_text NOTIFY changed)
  Q_PROPERTY(QString gold_caption READ gold_caption CONSTANT)
 public:
  using GoldSource = std::function<std::int64_t()>;

  // Refreshes at once, and again on show_user_attr and Global's game_load_over.
  AttributePanel(Global& global, SignalBus& bus, QObject* parent = nullptr);

  // Where the gold comes from; none reads 0. The scene plugs the goods inventory in here and
  // connects its gold_coin_change to refresh().
  void set_gold_source(GoldSource source);
  void detach();

  bool panel_visible() const { return panel_visible_; }
  bool name_visible() const { return name_visible_; }
  bool force_visible() const { return force_visible_; }
  bool gold_visible() const { return gold_visible_; }
  const QString& name_text() const { return name_text_; }
  const QString& force_text() const { return force_text_; }
  const QString& gold_text() const { return gold_text_; }
  QString gold_caption() const { return QStringLiteral("金币"); }

 public slots:
  void refresh();

 signals:
  void changed();

 private:
  Global& global_;
  SignalBus& bus_;
  GoldSource gold_;
  bool panel_visible_ = false;
  bool name_visible_ = false;
  bool force_visible_ = false;
  bool gold_visible_ = false;
  QString name_text_;
  QString force_text_;
  QString gold_text_ = QStringLiteral("0");
};

}  // namespace wuxin
