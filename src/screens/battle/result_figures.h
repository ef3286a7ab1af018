#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "foundation/json_record.h"

namespace wuxin {

// What the result panel of a fight showed, kept with the fight's record so that its replay ends
// on the same panel: after a win the spoils, the reward cards offered and the one chosen, the
// levels the count went through and where the two bars stopped; after a loss nothing more.
struct ResultFigures {
  static constexpr std::size_t max_levels = 1000;  // more than any count reaches

  bool won = false;
  std::int64_t add_exp = 0;  // as the summary shows it
  std::int64_t add_gold = 0;
  std::int64_t add_suipian = 0;
  QStringList cards;  // offered
  std::int64_t chosen = -1;
  std::vector<std::int64_t> levels;  // the first, then each one the count reached
  std::int64_t exp = 0, exp_max = 1, hp = 0, hp_max = 1;

  Json to_json() const;
  // Nothing from a record that holds no figures: a fight left before its panel showed any.
  static std::optional<ResultFigures> from_json(const Json& j);

  // The panel's texts of these figures.
  QString summary() const;
  QString level_text() const;
  QString exp_text() const;
  QString hp_text() const;

  bool operator==(const ResultFigures&) const = default;
};

}  // namespace wuxin
