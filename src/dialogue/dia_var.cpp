/*
 * Maps each DiaVarId to its script name and to its DiaVar field through two tables indexed by the
 * id's value.
 */
#include "dialogue/dia_var.h"

namespace wuxin {

const std::array<QStringView, DiaVar::count>& DiaVar::names() {
  static constexpr std::array<QStringView, count> table = {
      u"JHW", u"MJG", u"npc_3", u"npc_4", u"bixumen", u"shendu", u"yunshui"};
  return table;
}

std::optional<DiaVarId> DiaVar::id_of(QStringView name) {
  const auto& table = names();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == name) return static_cast<DiaVarId>(i);
  return std::nullopt;
}

// The table must keep the order of DiaVarId and names(); otherwise a script name would read and
// write another variable's field.
int DiaVar::*DiaVar::member(DiaVarId id) {
  static constexpr std::array<int DiaVar::*, count> table = {
      &DiaVar::JHW,     &DiaVar::MJG,    &DiaVar::npc_3,  &DiaVar::npc_4,
      &DiaVar::bixumen, &DiaVar::shendu, &DiaVar::yunshui};
  return table[static_cast<std::size_t>(id)];
}

}  // namespace wuxin
