// The module "engine/json": the global table `json` with `json.encode(value)` and
// `json.decode(text)`, over nlohmann::json.
//
// Decoded text may come from outside the game, so nesting is bounded on both sides by one
// limit: a deep document must not exhaust the C++ or the script stack, and what encode writes
// decode reads.
#include <nlohmann/json.hpp>
#include <string>

#include "script/Binding.h"
#include "script/JsonWriter.h"
#include "script/NativeModule.h"
#include "script/State.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::State;
using script::Value;

// Values that fit an Arg are handed over directly; tables are built in place.
void store(State& state, const Value& table, const nlohmann::json& j, const std::string* key, double index);

Value tableFrom(State& state, const nlohmann::json& j) {
  Value table = state.newTable();
  if (j.is_array()) {
    double i = 0;
    for (const auto& item : j) store(state, table, item, nullptr, ++i);
  } else {
    for (const auto& [k, item] : j.items()) store(state, table, item, &k, 0);
  }
  return table;
}

script::Arg scalar(const nlohmann::json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get_ref<const std::string&>();
  return script::Nil{};
}

void store(State& state, const Value& table, const nlohmann::json& j, const std::string* key, double index) {
  if (j.is_structured()) {
    Value inner = tableFrom(state, j);
    key ? table.set(*key, inner) : table.set(index, inner);
  } else {
    // null leaves the key absent, as a script table cannot hold nil.
    script::Arg value = scalar(j);
    key ? table.set(*key, value) : table.set(index, value);
  }
}

int encode(Call& call) {
  // Text that is not UTF-8 has no JSON form: it raises rather than being written altered.
  script::JsonStyle style;
  style.nonFiniteAsNull = false;
  style.caller = "json.encode";
  return call.push(script::writeJson(call.state(), call.value(1), style));
}

int decode(Call& call) {
  Value arg = call.value(1);
  if (!arg.isString()) script::raise("json.decode: expects a JSON text, got " + arg.typeName());
  std::string text = arg.toString();
  // A byte-order mark is no part of JSON text; a reader that skips it would take text that
  // other readers refuse.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    script::raise("json.decode: the text starts with a byte-order mark, which JSON does not allow");
  nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t event,
                                                 nlohmann::json&) {
    // The depth the callback reports counts from 0 at the outermost value; a container's
    // start already stands at its own level.
    bool opens = event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth + 1 > script::kJsonMaxDepth)
      throw std::runtime_error("json.decode: nested deeper than " + std::to_string(script::kJsonMaxDepth));
    return true;
  };
  nlohmann::json j = nlohmann::json::parse(text, bounded);
  if (!j.is_structured()) return call.push(scalar(j));
  return call.push(tableFrom(call.state(), j));
}

const script::Method kJson[] = {{"encode", encode}, {"decode", decode}};

void install(State& state) {
  Value json = state.global("json");
  if (!json.isTable()) {
    json = state.newTable();
    state.setGlobal("json", json);
  }
  script::addFunctions(state, json, kJson);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/json", mivella::engine::install);
