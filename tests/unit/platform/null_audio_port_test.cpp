/*
 * Checks the audio port that plays nothing but still reports when one-shot sounds end. play_once()
 * sets up an end that comes with a later clock advance, and the fixture writes each reported path
 * into ended. Music calls report nothing. A new one-shot or stop_once() drops the end that was
 * still waiting.
 */
#include "platform/null_audio_port.h"

#include <gtest/gtest.h>
#include <QStringList>

#include "foundation/clock.h"

namespace wuxin {
namespace {

// A silent port on a clock of its own, with every end it reports written down.
struct NullAudio : ::testing::Test {
  // Declared before the port, which is built on it and must be destroyed first.
  Clock clock;
  NullAudioPort port{clock};
  QStringList ended;

  NullAudio() {
    QObject::connect(&port, &AudioPort::one_shot_ended, [this](const QString& p) { ended << p; });
  }
};

TEST_F(NullAudio, TakesEveryMusicCallInAnyOrderAndStaysQuiet) {
  // Pausing, resuming and stopping before anything has played must be harmless, and so must a
  // repeated play or pause.
  port.pause_music();
  port.resume_music();
  port.stop_music();
  port.play_music(QStringLiteral("art/sound/daoju_bgm.wav"));
  port.play_music(QStringLiteral("art/sound/daoju_bgm.wav"));
  port.pause_music();
  port.pause_music();
  port.play_music(QString());
  port.resume_music();
  port.stop_music();
  port.stop_once();
  clock.advance(seconds(1));
  EXPECT_TRUE(ended.isEmpty());
  // No timer is left running by music calls, or by a stop_once() with no sound to stop.
  EXPECT_EQ(clock.active_timer_count(), 0u);
}

TEST_F(NullAudio, AOneShotEndsOnTheNextTickNeverInsideTheCall) {
  port.play_once(QStringLiteral("art/sound/wind.mp3"));
  EXPECT_TRUE(ended.isEmpty())
      << "a caller that pauses the music after play_once must not miss the end";
  // Advancing by zero is enough: the end waits for a tick and not for a length of time.
  clock.advance(0);
  EXPECT_EQ(ended, QStringList{QStringLiteral("art/sound/wind.mp3")});
  clock.advance(seconds(5));
  EXPECT_EQ(ended.size(), 1) << "reported once";

  port.play_once(QStringLiteral("no/such/sound.mp3"));  // unknown paths end all the same
  // Replaces the sound before it has ended, so the tick reports this empty path and not the
  // earlier one.
  port.play_once(QString());
  clock.advance(seconds(1.0 / 60));
  EXPECT_EQ(ended, (QStringList{QStringLiteral("art/sound/wind.mp3"), QString()}))
      << "the one cut short says nothing; the last one ends";
}

TEST_F(NullAudio, StopOnceSilencesTheEndAndAnEndCanStartTheNext) {
  port.play_once(QStringLiteral("art/sound/shop/shop1.mp3"));
  port.stop_once();
  // A full second passes, so an end that was merely delayed would show up.
  clock.advance(seconds(1));
  EXPECT_TRUE(ended.isEmpty());

  // What the main card area does: a sound ending leads straight into another.
  QObject::connect(&port, &AudioPort::one_shot_ended, [this](const QString& p) {
    // Reacts to the first sound alone; without this condition the second sound would start itself
    // again at each end.
    if (p == u"art/sound/bgm/tiandaoqiju_welcome.mp3")
      port.play_once(QStringLiteral("art/sound/xiaogong.mp3"));
  });
  port.play_once(QStringLiteral("art/sound/bgm/tiandaoqiju_welcome.mp3"));
  // The first tick ends the welcome sound, and its handler starts the next one. That one ends on a
  // tick of its own, hence the second call.
  clock.advance(0);
  clock.advance(0);
  EXPECT_EQ(ended, (QStringList{QStringLiteral("art/sound/bgm/tiandaoqiju_welcome.mp3"),
                                QStringLiteral("art/sound/xiaogong.mp3")}));
}

}  // namespace
}  // namespace wuxin
