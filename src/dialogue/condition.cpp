/*
 * Stores a condition as nodes in one vector and evaluates it recursively against the dialogue
 * variables. The add functions return indexes that later both, either and negate nodes take as
 * children. Children must therefore be added before their parent, and the root last, because
 * eval() starts from the last node.
 */
#include "dialogue/condition.h"

namespace wuxin {

namespace {

long long value_of(const Condition::Operand& o, const DiaVar& vars) {
  if (const auto* id = std::get_if<DiaVarId>(&o)) return vars.get(*id);
  return std::get<int>(o);
}

}  // namespace

int Condition::add(Node n) {
  nodes_.push_back(n);
  return static_cast<int>(nodes_.size()) - 1;
}

int Condition::add_compare(Operand left, Compare op, Operand right) {
  return add({Node::Kind::compare, op, left, right});
}

int Condition::add_truthy(Operand value) {
  // Only the left operand counts here; the operator and the 0 fill the unused fields.
  return add({Node::Kind::truthy, Compare::ne, value, 0});
}

int Condition::add_both(int a, int b) { return add({Node::Kind::both, {}, 0, 0, a, b}); }

int Condition::add_either(int a, int b) { return add({Node::Kind::either, {}, 0, 0, a, b}); }

int Condition::add_negate(int a) { return add({Node::Kind::negate, {}, 0, 0, a}); }

bool Condition::eval(const DiaVar& vars) const {
  // A condition without nodes holds.
  return nodes_.empty() || eval_node(static_cast<int>(nodes_.size()) - 1, vars);
}

// Recursion depth is bounded by the parser's nesting limit.
bool Condition::eval_node(int index, const DiaVar& vars) const {
  const Node& n = nodes_[static_cast<std::size_t>(index)];
  switch (n.kind) {
    case Node::Kind::both:
      // The right child is evaluated only if the left one has not settled the result.
      return eval_node(n.a, vars) && eval_node(n.b, vars);
    case Node::Kind::either:
      return eval_node(n.a, vars) || eval_node(n.b, vars);
    case Node::Kind::negate:
      return !eval_node(n.a, vars);
    case Node::Kind::truthy:
      return value_of(n.left, vars) != 0;
    case Node::Kind::compare:
      break;
  }
  // Only compare nodes get here; the other kinds have returned above.
  const long long l = value_of(n.left, vars), r = value_of(n.right, vars);
  switch (n.compare) {
    case Compare::eq:
      return l == r;
    case Compare::ne:
      return l != r;
    case Compare::lt:
      return l < r;
    case Compare::le:
      return l <= r;
    case Compare::gt:
      return l > r;
    case Compare::ge:
      return l >= r;
  }
  return false;
}

}  // namespace wuxin
