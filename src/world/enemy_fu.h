#pragma once

#include <array>

#include <QString>

namespace wuxin {

// The three talismans a player uses on an enemy: reveal its figures, delay it, freeze it.
enum class EnemyFu { tancha, qusan, zhenhun };

inline constexpr std::array<EnemyFu, 3> all_enemy_fu = {EnemyFu::tancha, EnemyFu::qusan,
                                                        EnemyFu::zhenhun};

// "探查符", "驱散符", "镇魂符"
QString enemy_fu_name(EnemyFu fu);
// The enemy card's button that uses it: "探查", "驱散", "镇魂"
QString enemy_fu_button(EnemyFu fu);

}  // namespace wuxin
