#pragma once

#include <memory>
#include <vector>

namespace wuxin {

class HoldCard;

// A row of held cards as the fight's state names it: the rules read it, the row owns the
// slots. It may name slots already gone; readers drop them with remove_null_in_array.
using HoldList = std::vector<std::weak_ptr<HoldCard>>;
using HoldSlots = std::vector<std::shared_ptr<HoldCard>>;

}  // namespace wuxin
