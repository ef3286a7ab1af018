/*
 * Loads a JSON object of game paths and file names into a hash once, at construction, and answers
 * every lookup from it; a path with no entry gives an empty string, which becomes an empty URL.
 */
#include "app/sound_table.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace wuxin {

SoundTable::SoundTable() {
  QFile file(QStringLiteral(":/sound/sounds.json"));
  if (!file.open(QIODevice::ReadOnly)) return;
  // Malformed JSON yields an empty object, so it ends like an unreadable file: no entries.
  const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
  for (auto it = table.begin(); it != table.end(); ++it)
    if (it.value().isString()) files_.insert(it.key(), it.value().toString());
}

QString SoundTable::resource(const QString& game_path) const {
  const auto it = files_.constFind(game_path);
  return it == files_.constEnd() ? QString() : QStringLiteral(":/sound/") + *it;
}

QUrl SoundTable::url(const QString& game_path) const {
  const QString res = resource(game_path);
  return res.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + res);
}

}  // namespace wuxin
