/*
 * Assembles one running game: record store, world, events, fights, goods, platform links, audio
 * and statistics, joined by listeners and signals. Storage trouble arrives through three
 * RecordStore listeners, goes to the log and reaches the player through the signal bus, with flags
 * in Game limiting the repeats. The clock's advance hook polls the store, while signals from
 * Global start retries and load the fight records. Order matters in the constructor, since later
 * objects take references to earlier ones. The destructor saves and flushes while the members
 * still exist.
 */
#include "game/game.h"

#include <QDateTime>
#include <QDebug>

#include <wuxin/build_settings.h>
#include "battle/fight_info.h"
#include "battle/fight_outcome.h"
#include "battle/fight_records.h"
#include "battle/player_info.h"
#include "game/all_event_in_game.h"
#include "game/play_stats.h"
#include "game/play_stats_hooks.h"
#include "goods/goods_info.h"
#include "goods/qiju_base.h"
#include "platform/ad.h"
#include "platform/audio_port.h"
#include "platform/null_audio_port.h"
#include "platform/tap_link.h"
#include "platform/tap_plugin.h"
#include "world/events/qiju1_event.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

const QString& Game::damaged_record_notice() {
  static const QString text = QStringLiteral("存档文件损坏，已另存备份，相关进度从头开始");
  return text;
}

const QString& Game::damaged_record_kept_notice() {
  static const QString text =
      QStringLiteral("存档文件损坏，且无法另存备份，已原样保留，相关进度本次从头开始");
  return text;
}

const QString& Game::write_failed_notice() {
  static const QString text = QStringLiteral("存档写入失败，请检查存储空间");
  return text;
}

// Comparing with std::errc matches by meaning, so a platform's own error codes map to these cases
// too. What matches none falls back to the system's message.
QString Game::read_error_reason(std::error_code why) {
  if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted)
    return QStringLiteral("没有读取权限");
  if (why == std::errc::io_error) return QStringLiteral("读写出错");
  if (why == std::errc::too_many_files_open || why == std::errc::too_many_files_open_in_system)
    return QStringLiteral("打开的文件过多");
  if (why == std::errc::not_enough_memory) return QStringLiteral("内存不足");
  if (why == std::errc::not_a_directory) return QStringLiteral("存档文件夹被同名文件占用");
  if (why == std::errc::too_many_symbolic_link_levels) return QStringLiteral("链接层数过多");
  return QStringLiteral("系统错误：%1").arg(QString::fromStdString(why.message()));
}

// The two texts mirror the unreadable listener: trouble with Global's file stops writing for the
// whole run, trouble with another file concerns that file alone.
QString Game::unreadable_record_notice(const std::string& rel, std::error_code why) {
  // Without the world's own record a new game would replace every other one piece by piece.
  return rel == Global::file_name
             ? QStringLiteral("存档无法读取（%1），本次游戏不会保存").arg(read_error_reason(why))
             : QStringLiteral("存档无法读取（%1），本次游戏不会覆盖它").arg(read_error_reason(why));
}

// An empty pass phrase in the options selects the build's own, and a missing random source selects
// one seeded from options.seed. The parts moved out of options here must not be read again in the
// body.
Game::Game(GameOptions options)
    : random_(options.random ? std::move(options.random)
                             : std::make_unique<SeededRandom>(options.seed)),
      records_(std::make_unique<RecordStore>(
          options.data_dir,
          options.pass_phrase.empty() ? std::string(build::save_pass_phrase) : options.pass_phrase,
          std::move(options.file_ops))),
      signal_bus_(std::make_unique<SignalBus>()),
      log_game_(std::make_unique<LogGame>(*records_)),
      global_(std::make_unique<Global>(*records_, *signal_bus_, *log_game_, *random_, clock_)),
      all_event_in_game_(std::make_unique<AllEventInGame>(global_->context())),
      fight_info_(std::make_unique<FightInfo>()),
      player_info_(std::make_unique<PlayerInfo>(*records_, *random_, *fight_info_, *global_)) {
  records_->set_write_window(options.write_window);
  global_->set_event_factory(all_event_in_game_.get());
  dialogue_root_ = options.dialogue_root;
  time_service_url_ = options.time_service_url;
  device_clock_ = std::move(options.device_clock);
  // The player hears of damaged and of unreadable saves once a run each; every case goes to the
  // program's log.
  records_->set_damage_listener([this](const SetAside& d) {
    // not_moved holds an error when the backup could not be made; the file then still lies under
    // its own name, and the player gets the other notice.
    if (d.not_moved) {
      qWarning("damaged record left in place, not set aside (%s): %s: %s",
               d.not_moved.message().c_str(), d.rel.c_str(), d.what.c_str());
    } else {
      qWarning("damaged record set aside as %s: %s", d.kept_as.c_str(), d.what.c_str());
    }
    // One flag serves both notices: after a first damaged record that was set aside, a second that
    // could not be moved is only logged.
    if (damage_told_) return;
    damage_told_ = true;
    emit signal_bus_->show_info_dia(
        d.not_moved ? damaged_record_kept_notice() : damaged_record_notice(), QStringLiteral("T9"));
  });
  records_->set_unreadable_listener([this](const std::string& rel, std::error_code why) {
    qWarning("record cannot be read, left alone for this run: %s: %s", rel.c_str(),
             why.message().c_str());
    // Comes before the return below, so writing stops even when the player was already told about
    // another unreadable file.
    if (rel == Global::file_name) records_->stop_writing();
    if (unreadable_told_) return;
    unreadable_told_ = true;
    emit signal_bus_->show_info_dia(unreadable_record_notice(rel, why), QStringLiteral("T9"));
  });
  // The player hears once when writes start failing, and again only if they fail anew after
  // every file was saved once more; the retries in between are quiet.
  records_->set_failure_listener([this](const std::string& rel, const std::string& what) {
    // Retries fail again every period while the fault lasts: each file is logged once a spell.
    if (write_failures_logged_.insert(rel).second)
      qWarning("record write failed: %s: %s", rel.c_str(), what.c_str());
    if (write_failure_told_) return;
    write_failure_told_ = true;
    emit signal_bus_->show_info_dia(write_failed_notice(), QStringLiteral("T9"));
  });
  record_poll_ = clock_.on_advance([this] {
    records_->poll();
    // The spell ends only when no write is failing any more. If two files fail and one recovers,
    // flag and log set stay; once both are saved they are cleared, and a new failure is told and
    // logged again.
    if (write_failure_told_ && !records_->writes_failing()) {
      write_failure_told_ = false;
      write_failures_logged_.clear();
    }
  });
  // What could not be saved is tried again with the periodic save, so a disk that has room
  // again gets the latest of every record, changed since or not.
  QObject::connect(global_.get(), &Global::save_total_game, global_.get(),
                   [this] { records_->retry_failed(); });

  fight_records_ = std::make_unique<FightRecords>(
      *records_, [] { return QDateTime::currentMSecsSinceEpoch(); });
  // Global as the context object ends the connection when it is destroyed.
  QObject::connect(global_.get(), &Global::game_load_over, global_.get(),
                   [this] { fight_records_->load(); });

  tap_link_ =
      std::make_unique<TapLink>(*signal_bus_, std::move(options.tap_plugin), options.is_android);
  tap_link_->start();

  goods_info_ =
      std::make_unique<GoodsInfo>(*records_, *signal_bus_, *global_, *player_info_, *random_);
  // Built after goods_info_, which its callback uses to credit the coin.
  ad_ = std::make_unique<Ad>(*signal_bus_, std::move(options.ad_plugin), options.is_android,
                             [this] { goods_info_->add_ad_coin(); });
  ad_->start();
  // Set only now because the board takes references to goods_info_ and player_info_. Events other
  // than Qiju1Event pass through unchanged.
  all_event_in_game_->set_body_maker([this](const EventPtr& event) {
    if (auto* chess = dynamic_cast<Qiju1Event*>(event.get()))
      chess->set_board(std::make_shared<Qiju_base>(1, *records_, *global_, *random_, *goods_info_,
                                                   *player_info_));
  });

  audio_ = options.make_audio ? options.make_audio(clock_) : nullptr;
  // Covers both a missing factory and one that returns null, so audio_ is set from here on.
  if (!audio_) audio_ = std::make_unique<NullAudioPort>(clock_);

  play_stats_ = std::make_unique<PlayStats>(*records_);
  // Last, because it is handed the whole Game and needs its parts in place.
  hook_play_stats(*this);
}

// The callbacks hold a reference to the goods and the Game pointer, so the purse must not be used
// after this Game is gone.
FightPurse Game::fight_purse() {
  GoodsInfo& goods = *goods_info_;
  return {[&goods](std::int64_t suipian, std::int64_t gold) {
            // Added before the gold, because the save that change_gold_coin() makes has to include
            // it.
            goods.suipian += suipian;
            goods.change_gold_coin(QStringLiteral("add"), gold);  // saves both
          },
          [&goods] { return goods.ad_coin; }, [&goods] { goods.less_ad_coin(1); },
          [this](const QString& enemy, bool won) { play_stats_->count_fight(enemy, won); }};
}

// Statistics are saved first so that the flush can include them, and the clock hook is released
// before the final flush. Members are destroyed only after this body, so listeners called from it
// can still use the signal bus.
Game::~Game() {
  play_stats_->save_if_timed();
  record_poll_.reset();
  if (!records_->flush()) records_->poll();
}

}  // namespace wuxin
