#pragma once

#include <QLoggingCategory>

namespace wuxin {

// The fight's console lines. Off below warnings unless QT_LOGGING_RULES asks for them
// ("wuxin.fight.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lc_fight)

}  // namespace wuxin
