#pragma once
// The one way C++ gives a class or a library table its script surface: a method table and a
// property table per class, handed over in one call at the bottom of the file that implements it.

#include <span>
#include <string_view>
#include <type_traits>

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

// Properties over a field of the C++ record an object stands for. Find(call) answers the record
// of the object in argument 1, or nullptr for one that is gone: its getter then answers nil
// and its setter, after checking the value, does nothing.
//   const Property kProperties[] = {field<&selfButton, &Button::maxStock>("maxStock"),
//                                   readOnlyField<&selfButton, &Button::displayStock>("displayStock")};
namespace fields {
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Type = T;
};

template <auto Find, auto Member>
int get(Call& c) {
  auto* record = Find(c);
  return record ? c.push(record->*Member) : c.pushNil();
}

template <auto Find, auto Member>
int set(Call& c) {
  using T = typename MemberOf<decltype(Member)>::Type;
  T value;
  if constexpr (std::is_same_v<T, bool>)
    value = c.boolean(2);
  else if constexpr (std::is_arithmetic_v<T>)
    value = static_cast<T>(c.number(2));
  else
    value = c.string(2);
  if (auto* record = Find(c)) record->*Member = value;
  return 0;
}
}  // namespace fields

template <auto Find, auto Member>
constexpr Property field(const char* name) {
  return {name, &fields::get<Find, Member>, &fields::set<Find, Member>};
}
template <auto Find, auto Member>
constexpr Property readOnlyField(const char* name) {
  return {name, &fields::get<Find, Member>, kReadOnly};
}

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
