#include "game/game.h"

#include <QDebug>

#include <wuxin/build_settings.h>
#include "battle/fight_info.h"
#include "battle/fight_outcome.h"
#include "battle/player_info.h"
#include "game/all_event_in_game.h"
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

const QString& Game::write_failed_notice() {
  static const QString text = QStringLiteral("存档写入失败，请检查存储空间");
  return text;
}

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
  global_->set_event_factory(all_event_in_game_.get());
  dialogue_root_ = options.dialogue_root;
  time_service_url_ = options.time_service_url;
  device_clock_ = std::move(options.device_clock);
  // The player hears of damaged saves once a run; every case goes to the program's log.
  records_->set_damage_listener([this](const std::string& rel) {
    qWarning("damaged record set aside: %s", rel.c_str());
    if (damage_told_) return;
    damage_told_ = true;
    emit signal_bus_->show_info_dia(damaged_record_notice(), QStringLiteral("T9"));
  });
  records_->set_failure_listener([this](const std::string& rel, const std::string& what) {
    qWarning("record write failed: %s: %s", rel.c_str(), what.c_str());
    emit signal_bus_->show_info_dia(write_failed_notice(), QStringLiteral("T9"));
  });
  record_poll_ = clock_.on_frame([this] { records_->poll(); });

  tap_link_ =
      std::make_unique<TapLink>(*signal_bus_, std::move(options.tap_plugin), options.is_android);
  tap_link_->start();

  goods_info_ = std::make_unique<GoodsInfo>(*records_, *signal_bus_, *global_);
  ad_ = std::make_unique<Ad>(*signal_bus_, std::move(options.ad_plugin), options.is_android,
                             [this] { goods_info_->add_ad_coin(); });
  ad_->start();
  all_event_in_game_->set_body_maker([this](const EventPtr& event) {
    if (auto* chess = dynamic_cast<Qiju1Event*>(event.get()))
      chess->set_board(std::make_shared<Qiju_base>(1, *records_, *global_, *random_, *goods_info_,
                                                   *player_info_));
  });

  audio_ = options.make_audio ? options.make_audio(clock_) : nullptr;
  if (!audio_) audio_ = std::make_unique<NullAudioPort>(clock_);
}

FightPurse Game::fight_purse() {
  GoodsInfo& goods = *goods_info_;
  return {[&goods](std::int64_t suipian, std::int64_t gold) {
            goods.suipian += suipian;
            goods.change_gold_coin(QStringLiteral("add"), gold);  // saves both
          },
          [&goods] { return goods.ad_coin; }, [&goods] { goods.less_ad_coin(1); }};
}

Game::~Game() {
  record_poll_.reset();
  if (!records_->flush()) records_->poll();
}

}  // namespace wuxin
