#pragma once

#include <array>
#include <optional>

#include <QStringView>

namespace wuxin {

// Names a dialogue variable; the order is that of DiaVar::names.
enum class DiaVarId { JHW, MJG, npc_3, npc_4, bixumen, shendu, yunshui };

// The dialogue scripts' own whole-number variables. The game never reads them, and they are
// not saved: a run of the program starts them all at 0.
class DiaVar {
 public:
  static constexpr std::size_t count = 7;
  static const std::array<QStringView, count>& names();
  static std::optional<DiaVarId> id_of(QStringView name);
  static QStringView name_of(DiaVarId id) { return names()[static_cast<std::size_t>(id)]; }

  int get(DiaVarId id) const { return this->*member(id); }
  void set(DiaVarId id, int value) { this->*member(id) = value; }
  void reset() { *this = DiaVar{}; }

  int JHW = 0;
  int MJG = 0;
  int npc_3 = 0;
  int npc_4 = 0;
  int bixumen = 0;
  int shendu = 0;
  int yunshui = 0;

 private:
  static int DiaVar::*member(DiaVarId id);
};

}  // namespace wuxin
