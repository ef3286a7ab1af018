#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

// The panel on which the player writes a name during the opening. It only judges the text;
// the dialogue layer stores an accepted name and removes the panel.
class NameEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text NOTIFY text_written_back)
  Q_PROPERTY(bool accept_enabled READ accept_enabled NOTIFY changed)
  Q_PROPERTY(bool hint_visible READ hint_visible NOTIFY changed)
  Q_PROPERTY(bool preview_visible READ preview_visible NOTIFY changed)
  Q_PROPERTY(QString preview READ preview NOTIFY changed)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString hint READ hint NOTIFY changed)
  Q_PROPERTY(QString preview_caption READ preview_caption CONSTANT)
  Q_PROPERTY(QString accept_text READ accept_text CONSTANT)

 public:
  using QObject::QObject;

  const QString& text() const { return text_; }
  bool accept_enabled() const { return accept_enabled_; }
  bool hint_visible() const { return hint_visible_; }
  bool preview_visible() const { return preview_visible_; }
  const QString& preview() const { return preview_; }
  QString title() const { return QStringLiteral("簿上无名，报上名来"); }
  QString hint() const {
    return too_long_ ? QStringLiteral("名字至多六个字") : QStringLiteral("名字不可为空");
  }
  QString preview_caption() const { return QStringLiteral("记作"); }
  QString accept_text() const { return QStringLiteral("落笔"); }

  // The field's text after the player changed it.
  Q_INVOKABLE void edit(const QString& text);
  // The accept button: the cleaned name goes back into the field, and a name that is left
  // and shows something is announced with accepted().
  Q_INVOKABLE void accept();
  // The panel went out of view without a name (the back key, or its window closing).
  Q_INVOKABLE void hide();

 signals:
  void changed();
  // The field must show text() now (after accept() cleaned it).
  void text_written_back();
  void accepted(const QString& name);
  void hidden();

 private:
  QString text_;
  QString preview_;
  bool accept_enabled_ = true;
  bool hint_visible_ = false;
  bool preview_visible_ = false;
  bool too_long_ = false;
  bool done_ = false;
};

}  // namespace wuxin
