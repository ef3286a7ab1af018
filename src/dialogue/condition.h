#pragma once

#include <variant>
#include <vector>

#include "dialogue/dia_var.h"

namespace wuxin {

// A condition over the dialogue variables, kept as a flat tree (root last) so that scripts
// copy cheaply and evaluation needs no allocation.
class Condition {
 public:
  using Operand = std::variant<DiaVarId, int>;
  enum class Compare { eq, ne, lt, le, gt, ge };

  struct Node {
    enum class Kind { compare, truthy, both, either, negate };
    Kind kind = Kind::truthy;
    Compare compare = Compare::ne;
    Operand left = 0, right = 0;  // compare: left OP right; truthy: left != 0
    int a = -1, b = -1;           // child nodes for both, either, negate
  };

  // Builders used by the parser; each returns the new node's index.
  int add_compare(Operand left, Compare op, Operand right);
  int add_truthy(Operand value);
  int add_both(int a, int b);
  int add_either(int a, int b);
  int add_negate(int a);

  bool eval(const DiaVar& vars) const;
  bool empty() const { return nodes_.empty(); }
  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  int add(Node n);
  bool eval_node(int index, const DiaVar& vars) const;
  std::vector<Node> nodes_;
};

}  // namespace wuxin
