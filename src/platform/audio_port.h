#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

// What the game asks of sound: one looping music track at a time, plus short one-shot effects
// that play over it. Paths are the game's resource paths (e.g. "art/sound/wind.mp3"); the
// implementation maps them to its own assets. Calls never block and never fail loudly: a
// missing file is simply silent, but one_shot_ended still follows play_once so callers that
// wait on it are not left hanging.
class AudioPort : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~AudioPort() override = default;

  // Starts path looping from its beginning, replacing whatever music was playing. Asking for
  // the track that is already playing (or paused) restarts nothing and resumes it.
  virtual void play_music(const QString& path) = 0;
  virtual void stop_music() = 0;
  // Pause keeps the position; resume continues from it. Both are no-ops without music.
  virtual void pause_music() = 0;
  virtual void resume_music() = 0;

  // Plays path once over the music. Emits one_shot_ended(path) when it has finished.
  virtual void play_once(const QString& path) = 0;

 signals:
  void one_shot_ended(const QString& path);
};

}  // namespace wuxin
