#pragma once

// What the fuzz targets of the record owners share: a whole game on a fresh data folder whose
// one record is the fuzzer's bytes, sealed with the game's key, so the bytes pass the
// authentication and reach the owner's reader as a real save would.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include <QtGlobal>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "foundation/file_ops.h"
#include "foundation/save_cipher.h"
#include "game/game.h"
#include "support/plain_player.h"
#include "world/events/enemy_base.h"

namespace wuxin::fuzz {

// Names the failed check, so that a failing input says what it broke.
inline void check(bool ok, int line = __builtin_LINE(), const char* file = __builtin_FILE()) {
  if (ok) return;
  std::fprintf(stderr, "%s:%d: check failed\n", file, line);
  __builtin_trap();
}

inline constexpr char pass_phrase[] = "fuzz-pass-phrase-0123456789a";

// Real files without the fsyncs: thousands of inputs would otherwise wait on the disk.
class NoSyncFileOps final : public FileOps {
 public:
  std::error_code sync(int) override { return {}; }
  std::error_code sync_dir(const std::filesystem::path&) override { return {}; }
};

// The warnings a hostile record sets off would bury the driver's own report.
inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// In memory where the system has a tmpfs: each input writes a few files, and on a busy disk
// the replacing renames wait on the disk even without an fsync.
inline std::filesystem::path scratch_root() {
  static const std::filesystem::path root = [] {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
  }();
  return root;
}

class FreshDir {
 public:
  FreshDir() {
    std::string pattern = (scratch_root() / "wuxin-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  FreshDir(const FreshDir&) = delete;
  FreshDir& operator=(const FreshDir&) = delete;
  ~FreshDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A game on a fresh folder that holds `text` as the record `rel`, sealed as the game seals it.
class GameWithRecord {
 public:
  GameWithRecord(const std::string& rel, std::string_view text, std::uint64_t seed = 1) {
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    static const SaveCipher cipher(pass_phrase);
    const auto file = dir_.path() / std::filesystem::u8path(rel);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << cipher.seal(rel, text);
    GameOptions options;
    options.data_dir = dir_.path();
    options.seed = seed;
    options.pass_phrase = pass_phrase;
    options.file_ops = std::make_shared<NoSyncFileOps>();
    game_ = std::make_unique<Game>(std::move(options));
  }
  ~GameWithRecord() { game_.reset(); }  // flushed before the folder goes

  Game& game() { return *game_; }

 private:
  FreshDir dir_;
  std::unique_ptr<Game> game_;
};

// A short fight of the plain player against the enemy, at virtual time: what a fight does with
// figures read from a record must neither crash nor overflow.
inline void short_fight(Game& game, const std::shared_ptr<EnemyBase>& enemy) {
  if (!enemy) return;
  FightInfo& fight = game.fight_info();
  fight.begin_fight(enemy, QStringLiteral("enemy"));
  BattleCore core(game.clock(), game.random(), fight, game.player_info());
  core.start();
  for (int i = 0; i < 200 && !core.is_over(); ++i) {
    (void)testing::plain_move(core, fight);
    game.clock().advance(seconds(0.25));
  }
}

}  // namespace wuxin::fuzz
