/*
 * Checks the sound table against the events of the game, and checks when real audio is chosen. The
 * first test gathers the paths the events name, follows each through the table to a resource, and
 * reads the WAV header found there. It then goes the other way, so a listed file that no event
 * asks for fails too. The second test runs the audio choice over a list of cases.
 */
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include "app/qt_audio_port.h"
#include "app/sound_table.h"
#include "game/all_event_in_game.h"
#include "platform/null_audio_port.h"
#include "unit/world/world_fixture.h"
#include "world/events/qiju1_event.h"

namespace wuxin {
namespace {

// Every sound the game's events can ask for, read off the events themselves.
struct SoundTableTest : testing::WorldFixture {
  QSet<QString> game_sounds() {
    AllEventInGame factory(ctx());
    // These two are added by hand because the loop reads only each event's own event_sound. Being
    // a set, it counts a sound shared by several events once.
    QSet<QString> paths{Qiju1Event::welcome_sound, SoundTable::battle_music};
    for (const QString& name : AllEventInGame::event_names()) {
      const EventPtr e = factory.getEventByName(name);
      EXPECT_TRUE(e) << name.toStdString();
      if (e) paths.insert(e->event_sound);
    }
    return paths;
  }
  SoundTable table;
};

// Reads the header of one of our WAV files: mono, 16-bit, 22050 Hz, and how long it lasts.
double wav_seconds(const QByteArray& b) {
  // With 44 bytes present, each fixed offset read below lies inside the array. The -1 then fails
  // the caller's lower limit of 0.5 s.
  if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return -1;
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
  if (u16(20) != 1 || u16(22) != 1 || u32(24) != 22050 || u16(34) != 16) return -1;
  // The data size divided by 44100 bytes per second: 88200 bytes give 2.0 s. Offset 40 holds that
  // size only when the data chunk directly follows a 16-byte fmt chunk.
  return static_cast<double>(u32(40)) / (22050 * 2);
}

TEST_F(SoundTableTest, EverySoundTheGameAsksForIsABundledWavOfOurs) {
  const QSet<QString> wanted = game_sounds();
  ASSERT_EQ(wanted.size(), 13);
  qint64 total = 0;
  for (const QString& path : wanted) {
    const QString res = table.resource(path);
    ASSERT_FALSE(res.isEmpty()) << path.toStdString() << " has no file";
    QFile f(res);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << res.toStdString();
    const QByteArray bytes = f.readAll();
    const double s = wav_seconds(bytes);
    EXPECT_GT(s, 0.5) << res.toStdString();
    EXPECT_LT(s, 8.0) << res.toStdString();
    total += bytes.size();
    // QFile takes the ":/" form of a resource path and a URL the "qrc:/" form, so the two differ
    // only by the prefix.
    EXPECT_EQ(table.url(path).toString(), QStringLiteral("qrc") + res);
  }
  EXPECT_LT(total, 2 * 1024 * 1024) << "the sounds stay small";
  for (auto it = table.files().begin(); it != table.files().end(); ++it)
    EXPECT_TRUE(wanted.contains(it.key())) << it.key().toStdString() << " is asked for by nothing";
  EXPECT_TRUE(table.resource(QStringLiteral("art/sound/none.mp3")).isEmpty());
  EXPECT_TRUE(table.url(QString()).isEmpty());
}

TEST(AudioChoice, RealSoundOnlyWithADeviceInAWindowAndNotTurnedOff) {
  struct Case {
    bool no_audio;
    const char* platform;
    bool device;
    bool real;
  };
  // Each row that expects false differs in one thing from a row that expects true: the switch, the
  // device or the platform.
  for (const Case c : {Case{false, "xcb", true, true}, Case{false, "wayland", true, true},
                       Case{false, "android", true, true}, Case{true, "xcb", true, false},
                       Case{false, "xcb", false, false}, Case{false, "offscreen", true, false},
                       Case{false, "minimal", true, false}}) {
    EXPECT_EQ(wants_real_audio(c.no_audio, QString::fromLatin1(c.platform), c.device), c.real)
        << c.platform << " no_audio=" << c.no_audio << " device=" << c.device;
  }
  Clock clock;
  const std::unique_ptr<AudioPort> port = make_audio_port(clock, false);
  EXPECT_NE(dynamic_cast<NullAudioPort*>(port.get()), nullptr) << "offscreen tests make no sound";
}

}  // namespace
}  // namespace wuxin
