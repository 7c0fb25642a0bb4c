#include "script/Binding.h"

#include <optional>

#include "script/Boundary.h"
#include "script/Lua.h"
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
  if (list.empty()) return *this;
  // Written with ordinary assignments, so the class system sees each new accessor (see accessor).
  Value getters = record_.rawget("__getters");
  Value setters = record_.rawget("__setters");
  if (!getters.isTable() || !setters.isTable()) raise("the class record has no accessor maps");
  // The read-only error is the class system's, so a script sees one message for every such key.
  std::optional<Value> forbidden;
  lua_State* L = state_.L();
  for (const Property& p : list) {
    getters.pushOnto(L);
    lua_pushstring(L, p.name);
    pushBinding(L, p.get);
    lua_settable(L, -3);
    lua_pop(L, 1);
    setters.pushOnto(L);
    lua_pushstring(L, p.name);
    if (p.set != kReadOnly) {
      pushBinding(L, p.set);
    } else {
      if (!forbidden) {
        Value kq = state_.global("KQ");
        forbidden = kq.isTable() ? kq.rawget("errorFunction") : Value();
      }
      if (forbidden->isFunction())
        forbidden->pushOnto(L);
      else
        pushBinding(L, readOnly);
    }
    lua_settable(L, -3);
    lua_pop(L, 1);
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
  // The same assignments as table.set(name, state.function(fn)), without a reference made and
  // given back for each function.
  lua_State* L = state.L();
  table.pushOnto(L);
  for (const Method& m : list) {
    lua_pushstring(L, m.name);
    pushBinding(L, m.fn);
    lua_settable(L, -3);
  }
  lua_pop(L, 1);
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
