#include "battle/fight_info.h"

namespace wuxin {

FightInfo::~FightInfo() = default;

}  // namespace wuxin
