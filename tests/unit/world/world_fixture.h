/*
 * Sets up the store, log and Global that world tests run on, with a fixed time for the log and a
 * scripted source of random numbers. Signals sent over the bus end up in lists and counters that
 * tests compare. The bus, random source and clock live as long as the fixture, while restart()
 * replaces the store, log and Global; so the lists and counters run on across a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include "foundation/clock.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin::testing {

// The world's services on a fresh data directory, with what the hub announces written down.
// restart() ends the run (records flushed) and starts the next one on the same files.
struct WorldFixture : ::testing::Test {
  static constexpr const char* pass = "test-pass-phrase-0123456789a";

  TempDir dir;
  SignalBus bus;
  ScriptedRandom random;
  Clock clock;
  std::unique_ptr<RecordStore> store;
  std::unique_ptr<LogGame> log;
  std::unique_ptr<Global> global;

  std::vector<std::pair<QString, QString>> notices;    // show_info_dia (info, type)
  std::vector<std::pair<QString, QString>> dialogues;  // show_dialogue (script, title)
  QStringList sounds;                                  // play_temp_bgm
  int rows_rebuilt = 0, stack_pushed = 0, stack_popped = 0, scene_changed = 0;

  WorldFixture() {
    // The first run begins before the signals are connected, so what is announced while it is set
    // up is not noted.
    begin_run();
    QObject::connect(&bus, &SignalBus::show_info_dia,
                     [this](const QString& i, const QString& t) { notices.emplace_back(i, t); });
    QObject::connect(&bus, &SignalBus::show_dialogue,
                     [this](const QString& d, const QString& s) { dialogues.emplace_back(d, s); });
    QObject::connect(&bus, &SignalBus::play_temp_bgm, [this](const QString& s) { sounds << s; });
    QObject::connect(&bus, &SignalBus::restart_main_card_has_event, [this] { ++rows_rebuilt; });
    QObject::connect(&bus, &SignalBus::add_a_main_event, [this] { ++stack_pushed; });
    QObject::connect(&bus, &SignalBus::remove_a_main_event, [this] { ++stack_popped; });
    QObject::connect(&bus, &SignalBus::change_main_event, [this] { ++scene_changed; });
  }

  virtual void restart() {
    // Taken down in reverse order of making: Global is built on the log and the store, the log on
    // the store.
    global.reset();
    log.reset();
    store.reset();  // flushes
    begin_run();
  }

  const WorldContext& ctx() const { return global->context(); }

  template <typename T>
  std::shared_ptr<T> make_event() {
    auto e = std::make_shared<T>(ctx());
    // A separate step after construction, so a test that makes an event by hand has to call it
    // too.
    e->init_event_data();
    return e;
  }

  Json record(const std::string& rel) {
    const RecordRead r = store->read(rel);
    EXPECT_TRUE(r.found()) << rel;
    return r.value;
  }
  bool has_record(const std::string& rel) { return store->exists(rel); }
  void write_raw(const std::string& rel, std::string json_text) {
    // Does not start a new run; call restart() when the game should read the record afresh.
    store->write_text(rel, std::move(json_text));
  }

  QStringList log_texts() const {
    QStringList out;
    for (const auto& [n, e] : log->read_all()) out << e.log_main;
    return out;
  }
  // Needs at least one entry: the optional is dereferenced without a check.
  LogEntry last_log() const { return *log->entry(log->logNum() - 1); }

 private:
  void begin_run() {
    store = std::make_unique<RecordStore>(dir.path(), pass);
    log = std::make_unique<LogGame>(*store,
                                    [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
    global = std::make_unique<Global>(*store, bus, *log, random, clock);
  }
};

}  // namespace wuxin::testing
