#pragma once

#include <QString>

namespace wuxin::testing {

// Scripted play of a new game from the start screen through the opening, the naming (测试), the
// first exploration and the workshop's dialogue, up to the bottom bar.
inline const QString opening_to_the_bar = QStringLiteral(
    "wait 2.5\n"
    "click start_game\n"
    "until response_1 try click dialogue_box\n"
    "click response_1\n"
    "until name_input try click dialogue_box\n"
    "click name_input\n"
    "type 测试\n"
    "click name_accept\n"
    "until response_0 try click dialogue_box\n"
    "click response_0\n"
    "until explore_button try click dialogue_box\n"
    "click explore_button\n"
    "wait 36.2\n"
    "click found_刀锯坊\n"
    "click card_view\n"
    "until response_1 try click dialogue_box\n"
    "click response_1\n"
    "until tab_探索 try click dialogue_box\n");

}  // namespace wuxin::testing
