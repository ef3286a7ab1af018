#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include <QString>

#include "foundation/clock.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "platform/ad_plugin.h"
#include "platform/tap_plugin.h"

namespace wuxin {

class Ad;
class AudioPort;
class AllEventInGame;
class FightInfo;
class FightRecords;
struct FightPurse;
class FileOps;
class Global;
class GoodsInfo;
class SignalBus;
class LogGame;
class PlayerInfo;
class PlayStats;
class TapLink;
class TapPlugin;

struct GameOptions {
  std::filesystem::path data_dir;         // must exist
  std::uint64_t seed = 0;                 // used when random is not given
  std::unique_ptr<Random> random;         // a test's ScriptedRandom, or none for SeededRandom
  std::shared_ptr<FileOps> file_ops;      // a test's failing file system, or none
  std::unique_ptr<TapPlugin> tap_plugin;  // the store plugin; none on desktop
  std::unique_ptr<AdPlugin> ad_plugin;    // the rewarded-video plugin; none on desktop
  // Makes the sound output on the game's clock; none gives the silent port.
  std::function<std::unique_ptr<AudioPort>(Clock&)> make_audio;
  // Where the dialogue scripts are read from: the bundled resources, or a folder in tests.
  QString dialogue_root = QStringLiteral(":/");
  bool is_android = false;
  std::string pass_phrase;  // empty: the build's save pass phrase
  // Where the date of the daily rules is asked for; empty: the device's own date.
  QString time_service_url;
  // The device's time in milliseconds since the epoch; none: the system's.
  std::function<std::int64_t()> device_clock;
  // How long saves may wait to go to disk together (real time, the steady clock). Saves the
  // rules make at once end the window early.
  std::chrono::milliseconds write_window = std::chrono::seconds(5);
};

// The context that owns every process-wide object of one game. Tests make a fresh Game on a
// fresh data directory; two Games never share state.
class Game {
 public:
  explicit Game(GameOptions options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();  // flushes the records

  Clock& clock() { return clock_; }
  Random& random() { return *random_; }
  RecordStore& records() { return *records_; }
  SignalBus& signal_bus() { return *signal_bus_; }
  LogGame& log_game() { return *log_game_; }
  TapLink& tap_link() { return *tap_link_; }
  Global& global() { return *global_; }
  // Makes events anew from their records, without registering them.
  AllEventInGame& all_event_in_game() { return *all_event_in_game_; }
  FightInfo& fight_info() { return *fight_info_; }
  PlayerInfo& player_info() { return *player_info_; }
  // The last fights, for the log's replays.
  FightRecords& fight_records() { return *fight_records_; }
  GoodsInfo& goods_info() { return *goods_info_; }
  PlayStats& play_stats() { return *play_stats_; }
  Ad& ad() { return *ad_; }
  AudioPort& audio() { return *audio_; }
  const QString& dialogue_root() const { return dialogue_root_; }
  const QString& time_service_url() const { return time_service_url_; }
  const std::function<std::int64_t()>& device_clock() const { return device_clock_; }
  // The goods a fight's outcome pays into and takes an ad coin from.
  FightPurse fight_purse();

  // Text of the one notice shown when a damaged record is set aside.
  static const QString& damaged_record_notice();
  // ... and when it could not be moved aside (a read-only folder): it is left as it is.
  static const QString& damaged_record_kept_notice();
  static const QString& write_failed_notice();
  // The notice of a record that cannot be read now, naming why.
  static QString unreadable_record_notice(const std::string& rel, std::error_code why);
  static QString read_error_reason(std::error_code why);

 private:
  Clock clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<RecordStore> records_;
  std::unique_ptr<SignalBus> signal_bus_;
  std::unique_ptr<LogGame> log_game_;
  std::unique_ptr<Global> global_;
  std::unique_ptr<AllEventInGame> all_event_in_game_;
  std::unique_ptr<FightInfo> fight_info_;    // after global_: it may hold one of its events
  std::unique_ptr<PlayerInfo> player_info_;  // after fight_info_: the fight's player side
  std::unique_ptr<TapLink> tap_link_;
  std::unique_ptr<FightRecords> fight_records_;
  std::unique_ptr<GoodsInfo> goods_info_;
  std::unique_ptr<Ad> ad_;            // after goods_info_: it grants ad coins into it
  std::unique_ptr<AudioPort> audio_;  // after clock_: it may run timers on it
  // After the parts whose signals it counts, so it lets go of them first.
  std::unique_ptr<PlayStats> play_stats_;
  QString dialogue_root_;
  QString time_service_url_;
  std::function<std::int64_t()> device_clock_;
  FrameSubscription record_poll_;
  bool damage_told_ = false;
  bool unreadable_told_ = false;
  bool write_failure_told_ = false;
  std::set<std::string> write_failures_logged_;
};

}  // namespace wuxin
