#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "dialogue/condition.h"

namespace wuxin {

// Whole-number literal as scripts write it: optional '-', decimal digits, within int.
std::optional<int> parse_script_int(QStringView text);

struct ConditionParse {
  std::optional<Condition> condition;
  QString error;  // set when condition is empty
};

// Grammar: or := and {"or" and}; and := unary {"and" unary};
// unary := "not" unary | "(" or ")" | operand [OP operand]; OP: == != < <= > >=;
// operand: a dialogue variable or a whole number. A lone operand means "is not 0".
ConditionParse parse_condition(QStringView text);

}  // namespace wuxin
