#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

// What the game asks of sound: one looping music track at a time, plus short one-shot effects
// that play over it. Paths are the game's asset paths (e.g. "art/sound/wind.mp3"); the
// implementation maps them to its own files. Calls never block and never fail loudly: a
// missing file is simply silent, but one_shot_ended still follows play_once so callers that
// wait on it are not left hanging.
class AudioPort : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~AudioPort() override = default;

  // Starts path looping from its beginning, replacing whatever music was playing; the same
  // track asked for again starts over too.
  virtual void play_music(const QString& path) = 0;
  virtual void stop_music() = 0;
  // Pause keeps the position; resume continues from it. Both are no-ops without music.
  virtual void pause_music() = 0;
  virtual void resume_music() = 0;

  // Plays path once over the music, cutting short a one-shot still playing (which then ends
  // without one_shot_ended). Emits one_shot_ended(path) when it has finished.
  virtual void play_once(const QString& path) = 0;
  // Silences the one-shot playing, if any; no one_shot_ended follows.
  virtual void stop_once() = 0;

 signals:
  void one_shot_ended(const QString& path);
};

}  // namespace wuxin
