// The module "engine/json": the global table `json` with `json.encode(value)` and
// `json.decode(text)`, over nlohmann::json.
//
// Decoded text may come from outside the game, so nesting is bounded on both sides: a deep
// document must not exhaust the C++ or the script stack.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "script/NativeModule.h"
#include "script/State.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr int kMaxDepth = 100;

// Whole numbers that a double holds exactly are written without a fraction ("3", not "3.0").
nlohmann::json number(double x) {
  if (!std::isfinite(x)) script::raise("json.encode: a number that is not finite has no JSON form");
  if (std::floor(x) == x && std::fabs(x) <= 9007199254740992.0) return static_cast<std::int64_t>(x);
  return x;
}

// A table whose keys are exactly 1..n is an array; an empty table too, as the serialiser has it.
bool isArray(const std::vector<Value>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!keys[i].isNumber() || keys[i].toNumber() != static_cast<double>(i + 1)) return false;
  return true;
}

nlohmann::json toJson(const Value& v, int depth) {
  if (v.isNil()) return nullptr;
  if (v.isBoolean()) return v.toBool();
  if (v.isNumber()) return number(v.toNumber());
  if (v.isString()) return v.toString();
  if (!v.isTable()) script::raise("json.encode: a value of type " + v.typeName() + " has no JSON form");
  if (depth >= kMaxDepth)
    script::raise("json.encode: tables nested deeper than " + std::to_string(kMaxDepth) +
                  " (a table that holds itself?)");
  // Keys in natural order, so the same table always gives the same text.
  std::vector<Value> keys = v.sortedKeys();
  if (isArray(keys)) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 1; i <= keys.size(); ++i) out.push_back(toJson(v.get(static_cast<double>(i)), depth + 1));
    return out;
  }
  nlohmann::json out = nlohmann::json::object();
  for (const Value& key : keys) {
    if (!key.isString())
      script::raise("json.encode: a key of type " + key.typeName() + " (" + key.toString(key.typeName()) +
                    ") in a table that is not a list");
    out[key.toString()] = toJson(v.get(key.toString()), depth + 1);
  }
  return out;
}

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
  return call.push(toJson(call.value(1), 0).dump());
}

int decode(Call& call) {
  std::string text = call.string(1);
  nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) throw std::runtime_error("json.decode: nested deeper than " + std::to_string(kMaxDepth));
    return true;
  };
  nlohmann::json j = nlohmann::json::parse(text, bounded);
  if (!j.is_structured()) return call.push(scalar(j));
  return call.push(tableFrom(call.state(), j));
}

void install(State& state) {
  Value json = state.global("json");
  if (!json.isTable()) {
    json = state.newTable();
    state.setGlobal("json", json);
  }
  state.bind(json, "encode", encode);
  state.bind(json, "decode", decode);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/json", mivella::engine::install);
