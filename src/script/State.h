#pragma once
// The script host: one LuaJIT state and the typed wrapper the game's C++ code uses.
// Raw lua_* calls stay in src/script/; everything else goes through State, Value and Call.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "script/SmallBlocks.h"

struct lua_State;

namespace mivella::script {

class State;
class Value;
class Answer;
class ClassBuilder;

// A script error carried through C++: the message already names file and line.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, std::string traceback = {})
      : std::runtime_error(message), traceback_(std::move(traceback)) {}
  const std::string& traceback() const { return traceback_; }

 private:
  std::string traceback_;
};

struct Nil {};

// A value handed from C++ into the script state. Texts and Values are held by reference:
// Args live only for the call expression they are written in.
class Arg {
 public:
  enum Kind { kNil, kBool, kNumber, kString, kValue };
  Arg() : kind_(kNil) {}
  Arg(Nil) : kind_(kNil) {}
  Arg(bool b) : kind_(kBool), number_(b) {}
  Arg(double d) : kind_(kNumber), number_(d) {}
  Arg(int i) : kind_(kNumber), number_(i) {}
  Arg(const char* s) : kind_(kString), string_(s) {}
  Arg(const std::string& s) : kind_(kString), string_(s) {}
  Arg(std::string_view s) : kind_(kString), string_(s) {}
  Arg(const Value& v) : kind_(kValue), value_(&v) {}
  Kind kind() const { return kind_; }
  double number() const { return number_; }
  std::string_view string() const { return string_; }
  const Value& value() const { return *value_; }

 private:
  Kind kind_;
  double number_ = 0;
  std::string_view string_;
  const Value* value_ = nullptr;
};

// A reference to a script value, kept alive in the registry while the Value lives.
class Value {
 public:
  Value() = default;
  Value(const Value& other);
  Value& operator=(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value&& other) noexcept;
  ~Value();

  bool isNil() const;
  bool isTable() const;
  bool isFunction() const;
  bool isString() const;
  bool isNumber() const;
  bool isBoolean() const;
  explicit operator bool() const;  // script truthiness
  std::string typeName() const;

  double toNumber(double fallback = 0) const;
  std::string toString(std::string fallback = {}) const;
  bool toBool() const { return static_cast<bool>(*this); }

  // Field access through the object's class (getters and the read steps apply).
  Value get(std::string_view key) const;
  Value get(double index) const;
  template <class T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, const Arg& value) const;
  void set(double index, const Arg& value) const;
  Value rawget(std::string_view key) const;
  // The same two reads with a key made once and kept (State::string), for reads every frame.
  Value get(const Value& key) const;
  Value rawget(const Value& key) const;
  Value rawget(int index) const;
  // The table under key, made and stored there first when the key holds none.
  Value tableAt(std::string_view key) const;
  // The raw field when self is a table and the field a number; nothing otherwise. One trip to
  // the state, for checks the engine makes many times a frame (an object's handle).
  std::optional<double> rawNumber(std::string_view key) const;
  // The same with a key text made once and kept, for reads made every frame.
  std::optional<double> rawNumber(const Value& key) const;
  // The value's identity, as Call::pointer answers it.
  const void* pointer() const;
  // Whether self[key], read raw, is v (raw equality), with no reference made: for a check every
  // frame that a value found before still stands where it was found.
  bool rawIs(const Value& key, const Value& v) const;
  // self[index][key] (both through metamethods) when it is a function, with self[index] in
  // holder; nothing otherwise. Answering nothing keeps no reference, which makes asking every
  // object of a frame for a hook that most of them lack cheap.
  std::optional<Value> functionIn(double index, std::string_view key, Value& holder) const;
  std::size_t length() const;
  // How many keys a table holds, counted raw and in no order; 0 for a non-table.
  std::size_t entryCount() const;

  // Calls. A call answers its first result; a function that gave none answers absent.
  Answer call(std::initializer_list<Arg> args = {}) const;
  // self:name(args): looks the hook up through the object every time; an absent hook answers absent.
  Answer callMethod(std::string_view name, std::initializer_list<Arg> args = {}) const;

  // Natural key order, so that walking a table never depends on the process's string hashing.
  std::vector<Value> sortedKeys() const;
  // The raw fields under text keys that hold a number or a boolean, in no order (sort with
  // naturalKeyLess for sortedKeys' order): no reference made per field.
  struct ScalarField {
    std::string key;
    bool isBoolean;
    double number;  // a boolean's as 0 or 1
  };
  std::vector<ScalarField> scalarFields() const;
  // The items of a list, 1 to its length, read through the class rules; none for a non-table.
  std::vector<Value> items() const;

  State* state() const { return state_; }
  void pushOnto(lua_State* L) const;

 private:
  friend class State;
  friend class Answer;
  explicit Value(State* state) : state_(state) {}  // nil, in state
  void release();
  // Nil, booleans and numbers are held inline; everything else by a registry reference,
  // so a hook that answers a flag or a number costs no reference.
  State* state_ = nullptr;
  int type_ = 0;  // LUA_TNIL
  int ref_ = -2;  // LUA_NOREF
  double number_ = 0;
};

// What a call into the script state answers. A data file may replace any hook with one that
// answers nothing, nil or anything else, so absent, nil and false stay apart and every read
// has an answer for each of them.
class Answer {
 public:
  Answer() = default;  // absent: for a hook that is not there

  bool absent() const { return !present_; }  // no hook, no result, or an error already reported
  bool isNil() const { return present_ && value_.isNil(); }                // a nil given
  bool isFalse() const { return value_.isBoolean() && !value_.toBool(); }  // exactly false
  bool truthy() const { return static_cast<bool>(value_); }                // script truthiness; absent is not
  // The number (or numeric text) answered; fallback for anything else.
  double number(double fallback) const { return value_.toNumber(fallback); }
  // The text (or number) answered; fallback for anything else.
  std::string text(std::string fallback) const { return value_.toString(std::move(fallback)); }
  // The answer as a value: nil when absent.

  const Value& value() const& { return value_; }
  Value value() && { return std::move(value_); }

 private:
  friend class State;
  friend class Value;
  explicit Answer(State* state) : value_(state) {}
  Answer(Value value, bool present) : value_(std::move(value)), present_(present) {}
  Value value_;
  bool present_ = false;
};

// The arguments of a C++ function called from scripts.
class Call {
 public:
  explicit Call(lua_State* L) : L_(L) {}
  lua_State* L() const { return L_; }
  State& state() const;
  int count() const;
  bool isNil(int i) const;
  double number(int i) const;  // raises a script error naming the argument when not a number
  double number(int i, double fallback) const;
  // A number that becomes an integer (toward zero); NaN or one outside int's range raises a
  // script error naming the argument.
  int integer(int i) const;
  int integer(int i, int fallback) const;
  std::string string(int i) const;
  std::string string(int i, std::string fallback) const;
  bool boolean(int i) const;  // script truthiness
  Value value(int i) const;
  // Value::rawNumber of argument i, read in place: no reference made for the argument.
  std::optional<double> rawNumber(int i, const Value& key) const;
  // Whether argument i is a number (a numeric text is not), and its identity: the address of a
  // table, function, thread or userdata, null for other values. Neither converts or references
  // anything.
  bool isNumber(int i) const;
  const void* pointer(int i) const;
  // Results; each pushes one value and the binding returns the count.
  int push() const { return 0; }
  int push(const Arg& a) const;
  int push(const Value& v) const;
  int pushNil() const;

 private:
  lua_State* L_;
};

using Binding = int (*)(Call&);

// The one checked conversion of a number to an int (toward zero): nothing for NaN or a number
// outside int's range, which a cast would turn into undefined behaviour.
std::optional<int> toInt(double d);

// C++ state that belongs to one script state (the engine, for one): destroyed with the State,
// before the script state closes, so it may still release its Values.
class Attachment {
 public:
  virtual ~Attachment() = default;
};

struct Options {
  std::filesystem::path dataRoot;  // the data/ folder
  std::string language = "en";     // the language folder "<code>.lproj" searched first
  std::uint64_t seed = 1;
  bool strict = false;      // the first protected-call error fails the run
  bool tracebacks = false;  // a protected-call error prints its stack traceback (also under strict)
  std::size_t maxMemory = std::size_t{2} << 30;  // the script state's memory cap, in bytes
  double watchdogSeconds = 10;  // the longest a data-file load or a frame may run; 0: no limit
};

class State {
 public:
  explicit State(Options options);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  lua_State* L() const { return L_; }
  const Options& options() const { return options_; }
  static State& from(lua_State* L);

  // Runs a chunk of text in the global environment; raises ScriptError with file and line.
  Answer run(std::string_view code, std::string_view chunkName = "=(chunk)");
  // Loads a module the way dofile does (native installer or data file), mandatory.
  Answer dofile(std::string_view module);

  Value global(std::string_view name);
  Value global(const Value& name);  // a kept text
  Value globals();                  // the global table itself
  void setGlobal(std::string_view name, const Arg& value);
  Value newTable();
  // A text as a script value: for keys read or written every frame, made once and kept.
  Value string(std::string_view text);
  Value function(Binding fn);  // a C++ function as a script value (behind the one exception boundary)
  ClassBuilder deriveClass(std::string_view name, std::string_view base);  // keeps an existing record
  ClassBuilder getClass(std::string_view name);                            // raises when absent
  // The class record by name, read raw from the registry; nil when there is none.
  Value classRecord(std::string_view name);
  // className's superInit(self, desc): the base's init run on an object of className.
  void superInit(std::string_view className, const Value& self, const Value& desc);
  bool rawEquals(const Value& a, const Value& b);
  void setMetatable(const Value& table, const Value& metatable);

  // The seeded random source, drawn as the scripts' math.Random draws: a fraction in [0, 1);
  // randomUpTo(n) from 1 (from 0 when n is below 1; n not a negative whole number) to n;
  // randomBetween(a, b) from the smaller to the larger. Whole bounds draw a whole number,
  // others a real.
  double randomFraction();
  double randomUpTo(double n);
  double randomBetween(double a, double b);

  // Calls from the frame loop: an error is printed with its traceback and play goes on
  // (under strict, the error is remembered and the run fails).
  Answer protectedCall(const Value& fn, std::initializer_list<Arg> args = {});
  const std::vector<std::string>& errors() const { return errors_; }
  // The C++ function behind object[key] (looked up through the object, as a hook is) when that
  // is a binding, for a caller that then calls it as C++; nullptr for a script function,
  // anything else or nothing.
  Binding bindingAt(const Value& object, const Value& key);
  // fn(data) run as the frame loop runs a hook: a script or C++ error it raises is reported the
  // same way (printed; fatal under strict) and play goes on. Answers whether it ran without one.
  bool callGuarded(void (*fn)(void*), void* data);

  // The frame loop's call of a per-frame hook, protected the same way: the object is
  // table[slot] (read raw), the hook is key (a kept text) looked up through the object each
  // time, called as hook(object, arg) with the handler kept at the bottom of the stack.
  // site remembers the hook last called through it (kept, so that where it is defined stays
  // known to the watchdog without asking the state again while it is the same function).
  enum class Hook { kAbsent, kNotAFunction, kCalled };
  struct HookSite {
    Value fn;
    const void* address = nullptr;  // fn's, while fn keeps it alive
    const char* source = nullptr;
    int line = 0;
  };
  // answer, when given, is set to the hook's first result's truthiness (false after an error).
  Hook callHook(const Value& table, int slot, const Value& key, double arg, HookSite& site,
                bool* answer = nullptr);
  // The same for an object held as a Value, called as hook(object, args...).
  Hook callHook(const Value& object, const Value& key, std::initializer_list<Arg> args, HookSite& site,
                bool* answer = nullptr);
  // The same answering what protectedCall answers: the hook's first result; absent when there
  // is no hook, it gave nothing or it failed.
  Answer callHookAnswer(const Value& object, const Value& key, std::initializer_list<Arg> args,
                        HookSite& site);
  // A function found through an object under a kept key, kept with the table that held it (the
  // object itself or a class record of its chain) and the C++ function behind it, if any. It
  // stands while the object model's version is the one it was found in, that table still holds
  // the same function under the key (a method replaced in place on a record moves no version)
  // and, for a record's, the object has none of its own; otherwise it is looked up anew. Kept
  // for one object: whoever reuses it for another one clears it first.
  struct KeptFunction {
    double version = -1;
    Value object, fn;  // keep the addresses below to these while kept
    const void* objectAddress = nullptr;
    const void* address = nullptr;
    Value holder;  // the record; nil for the object's own
    Binding binding = nullptr;
  };
  // callHook with the hook found through kept; version is objectModelVersion() as it stands.
  Hook callHook(const Value& table, int slot, const Value& key, double arg, HookSite& site,
                KeptFunction& kept, double version);
  // The C++ function behind object[key], found through kept the same way; null when that is no
  // function of the host's.
  Binding keptBinding(const Value& object, const Value& key, KeptFunction& kept, double version);
  // The same for a binding's argument i, read in place.
  Binding keptBinding(const Call& c, int i, const Value& key, KeptFunction& kept, double version);
  // Moves whenever a key may newly answer a function on some object: a class changed, an
  // object's class replaced, or a function stored on an object under a watched key.
  double objectModelVersion();
  void watchHookKey(const char* key);

  // Output of print and of the engine's messages.
  void print(std::string_view text);
  void setPrintSink(std::function<void(std::string_view)> sink) { printSink_ = std::move(sink); }

  // Attachments by key (the address of a static of the owner's); the state owns them.
  Attachment* attachment(const void* key) const;
  Attachment& attach(const void* key, std::unique_ptr<Attachment> attachment);
  // A chunk of the game's own code run once per state, its first result kept under key (the
  // address of a static of the caller's): for script closures a C++ module hands out.
  const Value& runOnce(const void* key, std::string_view code, std::string_view chunkName);

  std::mt19937_64& random() { return random_; }
  int messageHandlerRef() const { return handlerRef_; }
  // Held by host code that runs many protected calls from its own level (the frame loop): while
  // one stands, the message handler is known to be at the bottom of the main stack, where the
  // state left it, and a call made from the host's own level needs no look for it. Made inside a
  // binding's frame it vouches for nothing.
  class HostLevel {
   public:
    explicit HostLevel(State& state);
    ~HostLevel() { state_.handlerAtBottom_ = previous_; }
    HostLevel(const HostLevel&) = delete;
    HostLevel& operator=(const HostLevel&) = delete;

   private:
    State& state_;
    bool previous_;
  };
  bool handlerAtBottom() const { return handlerAtBottom_; }

  // The registry's integer slots belong to the host: the top value of L goes into a free one
  // and the slot is answered; release gives it back. The free slots are a list in C++, not the
  // registry's own free list, which costs three more table reads and writes per reference, and
  // Values take and give back several references every frame. Nothing else may take integer
  // slots of the registry (no luaL_ref).
  int reference(lua_State* L);
  void unreference(int slot);
  void seed(std::uint64_t s) { random_.seed(s); }

  // Chunk loading, text only. Bytecode is refused.
  int loadText(std::string_view code,
               const std::string& chunkName);  // pushes function or error; 0 on success

  // Internal: pushes an Arg / converts the top value to a Value, on the state's main thread or
  // on the thread a binding was called on (a coroutine's stack is its own).
  void push(const Arg& a) { push(L_, a); }
  void push(lua_State* L, const Arg& a);
  Value pop() { return pop(L_); }
  Value pop(lua_State* L);
  // Internal: the first of the results a call left above index `above`, absent when it left
  // none; the stack back at base.
  Answer takeResult(int base, int above);

 private:
  lua_State* L_ = nullptr;
  Options options_;
  std::mt19937_64 random_;
  std::function<void(std::string_view)> printSink_;
  std::vector<std::string> errors_;
  bool handlerAtBottom_ = false;
  void noteError(const ScriptError& e);  // printed and remembered
  // A hook found at a new address: kept in its site with where it is defined.
  void noteHookSite(lua_State* L, HookSite& site, const void* address);
  // A failed hook call's error, reported (fatal under strict) and the stack back at base.
  [[gnu::cold]] Hook hookFailed(int base);
  // The common part of the hook calls: the object at the top of the stack, above base.
  Hook callHookOnTop(int base, int handler, const Value& key, std::initializer_list<Arg> args, HookSite& site,
                     bool* answer, Answer* result = nullptr);
  // The hook of table[slot]; with kept, found through it (see KeptFunction).
  Hook callSlotHook(const Value& table, int slot, const Value& key, double arg, HookSite& site, bool* answer,
                    KeptFunction* kept, double version);
  // Pushes object[key] for the object (a table) at the top of the stack, through kept while it
  // stands. Values the check read may stay between the object and the function. True when the
  // kept function stood, found without a lookup.
  bool pushKept(lua_State* L, const Value& key, KeptFunction& kept, double version);
  static void pushHeld(lua_State* L, const Value& v);
  int handlerRef_ = -2;
  // The object model's version, once moved out of its table (see objectModelVersion).
  bool moveObjectModelVersion();
  double version_ = 0;
  bool versionMoved_ = false;
  std::vector<int> freeSlots_;
  int nextSlot_ = 1;
  std::vector<std::pair<const void*, std::unique_ptr<Attachment>>> attachments_;

 public:
  // The allocator's account, and what recovering from exhaustion needs.
  struct Memory {
    std::size_t used = 0, cap = 0;
    bool refused = false;    // an allocation failed since the last recovery
    bool unlimited = false;  // while the host collects after a failure
    State* state = nullptr;  // the owner, found from the script state through its allocator
    SmallBlocks* blocks = nullptr;
  };
  // After a failed call: if memory ran out, collect so that the state can go on.
  void recoverMemory();

 private:
  SmallBlocks blocks_;  // outlives the script state: it closes in the destructor's body
  Memory memory_;
  int nativeRunnerRef_ = -2;  // callGuarded's runner
};

// Raises a script error from a binding; the one exception boundary turns it into a script error.
[[noreturn]] void raise(const std::string& message);

// Stack balance guard in debug builds. Only for code whose script calls are protected: a script
// error unwinding through an unprotected call would pass the guard with the stack unbalanced.
//
// A C function's errors unwind past its destructors, so its guard checks at its returns only:
//   StackGuard guard(L, kAtReturn, expectedDelta);  ...  return guard.results(n);
// expects the stack to end at entry + expectedDelta + n (a delta of -entry: the results replace
// the arguments).
struct AtReturn {};
inline constexpr AtReturn kAtReturn{};

class StackGuard {
 public:
#ifdef MIVELLA_STACK_GUARD
  StackGuard(lua_State* L, int expectedDelta = 0);
  StackGuard(lua_State* L, AtReturn, int expectedDelta = 0);
  ~StackGuard();
  int results(int n);

 private:
  void check(int extra) const;
  lua_State* L_;
  int top_;
  int delta_;
  bool atReturn_ = false;
#else
  StackGuard(lua_State*, int = 0) {}
  StackGuard(lua_State*, AtReturn, int = 0) {}
  int results(int n) { return n; }
#endif
};

template <>
double Value::get<double>(std::string_view key, double fallback) const;
template <>
std::string Value::get<std::string>(std::string_view key, std::string fallback) const;
template <>
bool Value::get<bool>(std::string_view key, bool fallback) const;

// Raw reads for checks the frame makes many times over, with no reference made. A table's,
// function's or text's address stays that value's while any Value holds it, so comparing it with
// the address of a value kept compares the values; nil, booleans and numbers have none (null).
struct RawField {
  bool nil = true;       // also for a read of something that is no table
  bool isFalse = false;  // exactly false
  const void* address = nullptr;
};
RawField rawField(const Value& table, const Value& key);
// rawField(*tables[i], key) into out[i] for each of n tables, in one trip.
void rawFields(const Value* const* tables, std::size_t n, const Value& key, RawField* out);
// The address of globals[key], read raw.
const void* rawGlobalAddress(State& state, const Value& key);

// For each item of list (1 to its length, each read as list.get(i) reads it), the fields under
// keys as item.get(key) reads them: the number there, nothing for anything else or for an item
// that is no table. keys.size() answers per item, in one trip into the state for the whole list
// (a table of places read at every walk's start costs no reference per field).
std::vector<std::optional<double>> itemNumbers(const Value& list,
                                               std::initializer_list<std::string_view> keys);

// The C++ function behind object[key], as bindingAt answers it, found through kept while that
// stands (see State::KeptFunction): the check a task's update makes every frame, in the fewest
// trips into the state. kept is for this object only.
Binding keptBindingAt(State& state, const Value& object, const Value& key, State::KeptFunction& kept);

// table[key] read as get reads it (through the class rules), with no reference made: for the
// checks a click makes of every node it may land on.
struct FieldKind {
  bool nil = true;       // also for a read of something that is no table
  bool isFalse = false;  // exactly false
  bool isFunction = false;
};
FieldKind fieldKind(const Value& table, const Value& key);
FieldKind fieldKind(const Value& table, double index);

}  // namespace mivella::script
