#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace wuxin {

// Which of our own sound files plays for each sound path the game asks for. The table is the
// one scripts/make-sounds writes next to the files; both are bundled under qrc:/sound/.
class SoundTable {
 public:
  // The battle music: the game names no path for it, so it goes by this key of ours.
  static inline const QString battle_music = QStringLiteral("battle_bgm");

  // Reads the bundled table; if it cannot be read every sound is silent.
  SoundTable();

  // The bundled file for a game path (":/sound/hell_drone.wav"), or empty when there is none.
  QString resource(const QString& game_path) const;
  // The same as a URL for a media player (qrc:/sound/...), or an empty URL.
  QUrl url(const QString& game_path) const;
  // Game path to our file name, as the table reads.
  const QHash<QString, QString>& files() const { return files_; }

 private:
  QHash<QString, QString> files_;
};

}  // namespace wuxin
