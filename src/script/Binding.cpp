#include "script/Binding.h"

#include "script/core/Classes.h"

namespace mivella::script {

namespace {
int readOnly(Call&) { raise("Forbidden to assign to this key"); }
}  // namespace

ClassBuilder::ClassBuilder(State& state, Value classRecord)
    : state_(state), record_(std::move(classRecord)) {}

ClassBuilder& ClassBuilder::methods(std::span<const Method> list) {
  addFunctions(state_, record_, list);
  return *this;
}

ClassBuilder& ClassBuilder::properties(std::span<const Property> list) {
  for (const Property& p : list) {
    Value set;
    if (p.set == kReadOnly) {
      // The read-only error is the class system's, so a script sees one message for every such key.
      Value kq = state_.global("KQ");
      Value forbidden = kq.isTable() ? kq.rawget("errorFunction") : Value();
      set = forbidden.isFunction() ? forbidden : state_.function(readOnly);
    } else {
      set = state_.function(p.set);
    }
    accessor(p.name, state_.function(p.get), set);
  }
  return *this;
}

ClassBuilder& ClassBuilder::accessor(std::string_view name, const Value& get, const Value& set) {
  // Written with ordinary assignments, so the class system sees each new accessor and drops
  // whatever it had worked out from the old ones.
  Value getters = record_.rawget("__getters");
  Value setters = record_.rawget("__setters");
  if (!getters.isTable() || !setters.isTable()) raise("the class record has no accessor maps");
  getters.set(name, get);
  setters.set(name, set);
  return *this;
}

const Value& ClassBuilder::record() const { return record_; }

void addFunctions(State& state, const Value& table, std::span<const Method> list) {
  for (const Method& m : list) table.set(m.name, state.function(m.fn));
}

ClassBuilder State::deriveClass(std::string_view name, std::string_view base) {
  return ClassBuilder(*this, core::defineClass(*this, name, base));
}

ClassBuilder State::getClass(std::string_view name) {
  Value classes = global("classes");
  Value record = classes.isTable() ? classes.rawget(name) : Value();
  if (!record.isTable()) raise("no class named '" + std::string(name) + "'");
  return ClassBuilder(*this, std::move(record));
}

}  // namespace mivella::script
