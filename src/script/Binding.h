#pragma once
// The one way C++ gives a class or a library table its script surface: a method table and a
// property table per class, handed over in one call at the bottom of the file that implements it.

#include <span>
#include <string_view>

#include "script/State.h"

namespace mivella::script {

struct Method {  // one script-visible function of a class or a library table
  const char* name;
  Binding fn;
};

struct Property {  // one engine property: a getter and a setter bound in C++
  const char* name;
  Binding get;
  Binding set;  // kReadOnly: assigning raises the class system's read-only error
};

inline constexpr Binding kReadOnly = nullptr;

// Wires methods and properties onto one class record; returned by State::deriveClass / State::getClass.
class ClassBuilder {
 public:
  ClassBuilder(State& state, Value classRecord);
  ClassBuilder& methods(std::span<const Method> list);       // class.name = fn for each
  ClassBuilder& properties(std::span<const Property> list);  // getters/setters of the class record
  // An accessor pair that is already a script value (engine properties read in place).
  ClassBuilder& accessor(std::string_view name, const Value& get, const Value& set);
  const Value& record() const;

 private:
  State& state_;
  Value record_;
};

// Plain function tables (KQ, math, table, string extensions): table.name = fn for each.
void addFunctions(State& state, const Value& table, std::span<const Method> list);

// The engine registered a native class: every state asks KQ.getCppClassNames afresh.
void nativeClassesChanged();

}  // namespace mivella::script
