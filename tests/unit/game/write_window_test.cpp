// The write window as the game uses it: the saves the rules make at once reach the disk
// without waiting for the window, whatever else waits in it.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "battle/player_info.h"
#include "foundation/record_store.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "goods/shop_base.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

constexpr char pass[] = "test-pass-phrase-0123456789a";

// The record as a restart would read it.
Json on_disk(const testing::TempDir& dir, const std::string& rel) {
  return RecordStore::read_file(dir.path(), rel, pass).value;
}

// Whether done() comes true within ten seconds (the writer works on its own thread).
bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(WriteWindow, GoodsCardsPointsAndTheShopStockAreWrittenAtOnce) {
  const struct {
    const char* name;
    std::string rel;
    std::function<void(Game&)> change;
    std::function<bool(const Json&)> landed;
  } cases[] = {
      {"gold paid", GoodsInfo::file_name,
       [](Game& g) { g.goods_info().change_gold_coin(QStringLiteral("add"), 37); },
       [](const Json& r) { return get_whole(r, "gold_coin", 0) == 37; }},
      {"an ad coin", GoodsInfo::file_name, [](Game& g) { g.goods_info().add_ad_coin(); },
       [](const Json& r) { return get_whole(r, "ad_coin", 0) >= 1; }},
      {"a point spent", PlayerInfo::file_name,
       [](Game& g) {
         g.player_info().level = 4;
         g.player_info().save_player_info();
       },
       [](const Json& r) { return get_whole(r, "level", 0) == 4; }},
      {"a card bought from the stock", "info/shop1.sav",
       [](Game& g) {
         ShopBase shop(1, g.records(), g.random());
         const auto stock = shop.load_shop_card();
         shop.less_shop_card(stock.front());
       },
       [](const Json& r) { return r.is_array() && r.size() == 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    GameOptions options;
    options.data_dir = dir.path();
    options.pass_phrase = pass;
    options.write_window = std::chrono::hours(1);
    Game game(std::move(options));
    game.records().write("刀锯狱.sav", Json{{"waits", 1}});  // a periodic save, in the window
    c.change(game);
    EXPECT_TRUE(eventually([&] { return c.landed(on_disk(dir, c.rel)); }));
  }
}

}  // namespace
}  // namespace wuxin
