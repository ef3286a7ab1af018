#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "app/qt_audio_port.h"

namespace wuxin {
namespace {

// The real Qt Multimedia path on a machine without a sound device (CI has none): a one-shot
// plays, or fails quietly, and either way reports its end without crashing or hanging; the
// music can be started and stopped.
TEST(QtAudioPortWithoutDevice, AShortSoundEndsAndTheMusicStartsAndStops) {
  QtAudioPort port;
  QSignalSpy ended(&port, &AudioPort::one_shot_ended);
  port.play_once(QStringLiteral("art/sound/wind.mp3"));
  EXPECT_TRUE(ended.wait(10'000)) << "the one-shot never reported its end";
  ASSERT_EQ(ended.size(), 1);
  EXPECT_EQ(ended.at(0).at(0).toString(), QStringLiteral("art/sound/wind.mp3"));

  port.play_music(QStringLiteral("art/sound/daoju_bgm.wav"));
  QTest::qWait(200);
  port.pause_music();
  port.resume_music();
  port.stop_music();

  port.play_once(QStringLiteral("art/sound/no_such_sound.mp3"));  // missing: plays nothing
  EXPECT_TRUE(ended.wait(2'000));
  EXPECT_EQ(ended.size(), 2);
}

}  // namespace
}  // namespace wuxin
