/*
 * Owns one LuaJIT state and carries values, calls and errors between it and C++. A Value holds
 * nil, booleans and numbers itself and anything else through a registry slot, which State::pop
 * takes and Value::release gives back. Calls into scripts share one pattern: find the message
 * handler, push function and arguments, run lua_pcall, then take the result or turn the failure
 * into a ScriptError, with the stack back at its old height. Hook calls add a remembered site and
 * a kept lookup, so that repeated calls ask the state for less.
 */
#include "script/State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/Loader.h"
#include "script/NaturalOrder.h"
#include "script/NodeView.h"
#include "script/Watchdog.h"
#include "script/core/Classes.h"

namespace mivella::script {
namespace {

constexpr const char* kTracebackKey = "mivella.traceback";
// Lies outside Lua's own type codes, so that type_ can hold either a code or this mark for a value
// kept in the registry.
constexpr int kRefType = -100;

// The state's allocator: the cap turns exhaustion into the runtime's "not enough memory"
// error instead of the machine's memory running out. Under the address sanitizer every block
// goes to the general allocator, so that the sanitizer still sees each one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// A block stays where it is while its size class does: 20 to 30 bytes are both two grains of 16.
// Large to large goes to realloc. A step across classes or between pool and general allocator,
// such as 500 to 600 bytes, takes a new block, copies the smaller of the two sizes and returns the
// old block to where it came from.
void* resize(SmallBlocks& blocks, void* ptr, size_t oldSize, size_t newSize) {
  bool wasSmall = kPooled && ptr && SmallBlocks::small(oldSize),
       small = kPooled && SmallBlocks::small(newSize);
  if (!ptr) return small ? blocks.take(newSize) : std::malloc(newSize);
  if (wasSmall && small && SmallBlocks::sameBlock(oldSize, newSize)) return ptr;
  if (!wasSmall && !small) return std::realloc(ptr, newSize);
  void* moved = small ? blocks.take(newSize) : std::malloc(newSize);
  // The old block is left as it was, since Lua goes on using it when a resize fails.
  if (!moved) return nullptr;
  std::memcpy(moved, ptr, std::min(oldSize, newSize));
  if (wasSmall)
    blocks.give(ptr, oldSize);
  else
    std::free(ptr);
  return moved;
}

// Follows Lua's allocator contract: size 0 frees, a null pointer allocates, anything else resizes.
// The account counts the bytes Lua asked for, not the rounded size of the blocks.
void* allocate(void* ud, void* ptr, size_t oldSize, size_t newSize) {
  auto& memory = *static_cast<State::Memory*>(ud);
  if (newSize == 0) {
    if (kPooled && ptr && SmallBlocks::small(oldSize))
      memory.blocks->give(ptr, oldSize);
    else
      std::free(ptr);
    memory.used -= oldSize;
    return nullptr;
  }
  // Only growth is tested, so shrinking works at the cap too. With cap 100 and 90 used, growing a
  // block from 20 to 35 asks for 15 where 10 are left and is refused. The min keeps the unsigned
  // subtraction from wrapping when an unlimited collection has taken used past the cap.
  if (newSize > oldSize && newSize - oldSize > memory.cap - std::min(memory.cap, memory.used) &&
      !memory.unlimited) {
    // Remembered for recoverMemory, which collects the garbage once the failed call is over.
    memory.refused = true;
    return nullptr;
  }
  void* grown = resize(*memory.blocks, ptr, oldSize, newSize);
  if (grown) memory.used = memory.used - oldSize + newSize;
  return grown;
}

// Lua comes here for an error raised outside any protected call, and ends the process when this
// returns.
int panic(lua_State* L) {
  std::cerr << "mivella: unprotected script error: " << (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?")
            << '\n';
  return 0;
}

int luaPrint(Call& call) {
  lua_State* L = call.L();
  int n = lua_gettop(L);
  std::string line;
  // The global is read anew for each print, so a script's own tostring is the one used; it stays
  // on the stack below the copies made for each argument.
  lua_getglobal(L, "tostring");
  for (int i = 1; i <= n; ++i) {
    lua_pushvalue(L, -1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    if (!s) return luaL_error(L, "'tostring' must return a string to 'print'");
    if (i > 1) line += '\t';
    line.append(s, len);
    lua_pop(L, 1);
  }
  State::from(L).print(line);
  return 0;
}

const Method kGlobals[] = {{"print", luaPrint}};

int messageHandler(lua_State* L) {
  StackGuard guard(L, kAtReturn);
  if (!lua_isstring(L, 1)) {
    // Errors that are not texts still get a readable message.
    lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    lua_replace(L, 1);
  }
  lua_getfield(L, LUA_REGISTRYINDEX, kTracebackKey);
  // Until the constructor has stored the traceback function, an error carries its message alone.
  if (!lua_isfunction(L, -1)) return guard.results(1);
  lua_pushvalue(L, 1);
  // Level 1 would be this handler; level 2 starts the trace at what raised the error.
  lua_pushinteger(L, 2);
  lua_call(L, 2, 1);
  return guard.results(1);
}

// The handler is made once per state (pushing a C function would allocate a closure per
// call) and kept at the bottom of the state's stack, where calls from the host's own level find
// it without a registry read. A call made inside a C function's frame pushes it.
int messageHandlerIndex(lua_State* L, const State& state) {
  // Every way from a script into host code opens a binding's frame, so with no binding's frame
  // open, index 1 of the main stack is its bottom.
  if (state.handlerAtBottom() && L == state.L() && CallDepth::atHostLevel()) {
#ifdef MIVELLA_STACK_GUARD
    if (lua_tocfunction(L, 1) != messageHandler) {
      std::cerr << "the message handler left the bottom of the stack while a host level stood\n";
      std::abort();
    }
#endif
    return 1;
  }
  // Without the shortcut, index 1 is looked at, and if it is not the handler a copy is pushed. The
  // stack may thus have grown by one, which is why callers note their base before this call and
  // measure `above` after it.
  if (lua_tocfunction(L, 1) == messageHandler) return 1;
  lua_rawgeti(L, LUA_REGISTRYINDEX, state.messageHandlerRef());
  return lua_gettop(L);
}

// Splits "message\nstack traceback:..." as the handler leaves it.
ScriptError errorFromStack(lua_State* L) {
  size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  // Copied before the pop, after which the collector may free the Lua string.
  std::string all = s ? std::string(s, len) : std::string("(error object is not a text)");
  lua_pop(L, 1);
  auto pos = all.find("\nstack traceback:");
  if (pos == std::string::npos) return ScriptError(all);
  return ScriptError(all.substr(0, pos), all.substr(pos + 1));
}

}  // namespace

[[noreturn]] void raise(const std::string& message) { throw ScriptError(message); }

// Ends a protected call made with one result slot above base: the result, or nothing when
// the call gave none or nil. Inline, with the error path out of line: hooks are called every
// frame and the wrapper must cost little beside the call itself.
[[noreturn, gnu::noinline, gnu::cold]] void throwCallError(State* state, int base);
inline Answer finishCall(State* state, int base, int above, int status);

// ---------------------------------------------------------------------------------------------
// State

State::State(Options options) : options_(std::move(options)), random_(options_.seed) {
  // The language becomes part of a folder name in dataFilePlaces, so separators and dots are
  // refused before it gets there.
  for (char c : options_.language)
    if (!std::isalnum(static_cast<unsigned char>(c)))
      throw ScriptError("Invalid language code: " + options_.language);
  // The account must be filled in before lua_newstate, which already allocates through it;
  // State::from later finds this object through the same account.
  memory_.cap = options_.maxMemory;
  memory_.state = this;
  memory_.blocks = &blocks_;
  L_ = lua_newstate(allocate, &memory_);
  if (!L_) throw ScriptError("Could not create the script state");
  lua_atpanic(L_, panic);
  lua_pushcfunction(L_, messageHandler);
  lua_pushvalue(L_, -1);
  handlerRef_ = reference(L_);  // the copy left at the bottom of the stack stays

  // The libraries for files, packages and ffi are not opened here. ffi is opened later by
  // pushViewLibrary, for host code.
  const std::pair<const char*, lua_CFunction> libs[] = {
      {"", luaopen_base},   {"table", luaopen_table}, {"string", luaopen_string}, {"math", luaopen_math},
      {"bit", luaopen_bit}, {"os", luaopen_os},       {"debug", luaopen_debug},   {"jit", luaopen_jit}};
  for (const auto& [libName, open] : libs) {
    lua_pushcfunction(L_, open);
    lua_pushstring(L_, libName);
    lua_call(L_, 1, 0);
  }
  // The host keeps the traceback for itself; scripts get no debug library.
  lua_getglobal(L_, "debug");
  lua_getfield(L_, -1, "traceback");
  lua_setfield(L_, LUA_REGISTRYINDEX, kTracebackKey);
  lua_pop(L_, 1);
  lua_pushnil(L_);
  lua_setglobal(L_, "debug");
  // Opening the jit library is what switches the compiler on; a script that could reach it
  // could switch it off or flush its traces, so the global goes.
  lua_pushnil(L_);
  lua_setglobal(L_, "jit");
  // Of os, only the clock and the calendar.
  lua_getglobal(L_, "os");
  lua_newtable(L_);
  // Index -2 changes its meaning between the two calls: it is the old os table for the read and,
  // with the value pushed, the new table for the write.
  for (const char* keep : {"time", "clock", "date"}) {
    lua_getfield(L_, -2, keep);
    lua_setfield(L_, -2, keep);
  }
  lua_setglobal(L_, "os");
  lua_pop(L_, 1);
  // Loaders that read files or accept bytecode are not for scripts.
  for (const char* name : {"load", "loadfile", "loadstring", "dofile", "module", "require", "newproxy"}) {
    lua_pushnil(L_);
    lua_setglobal(L_, name);
  }
  // Comes after the libraries are opened, since it replaces the base library's print.
  addFunctions(*this, globals(), kGlobals);
  guardLibraryRecursion(L_);
  installLoader(L_);
}

State::~State() {
  // Newest first: a later attachment may build on an earlier one.
  while (!attachments_.empty()) attachments_.pop_back();
  // Attachments may hold Values, as KeptResult does, and releasing those writes to the registry,
  // so the state has to be open until the last one is gone.
  if (L_) lua_close(L_);
}

void State::recoverMemory() {
  // An ordinary script error costs no collection; one runs only if the allocator has refused a
  // block since the last recovery.
  if (!memory_.refused) return;
  // The garbage of the failed call is freed only by a collection, and a collection may
  // itself allocate: it gets what it needs beyond the cap.
  memory_.unlimited = true;
  lua_gc(L_, LUA_GCCOLLECT, 0);
  memory_.unlimited = false;
  memory_.refused = false;
}

// Keys are compared as addresses, and null means nothing is attached. The list holds pointers, so
// an attachment does not move when others are added; the answer is good until attach replaces that
// key.
Attachment* State::attachment(const void* key) const {
  for (const auto& [k, a] : attachments_)
    if (k == key) return a.get();
  return nullptr;
}

namespace {
struct KeptResult final : Attachment {
  Value value;
};
}  // namespace

// The key alone decides: other code under a used key gets the first result back without running. A
// run that throws attaches nothing, so the next call tries again. The cast needs a key that no
// other kind of attachment shares.
const Value& State::runOnce(const void* key, std::string_view code, std::string_view chunkName) {
  if (auto* kept = attachment(key)) return static_cast<KeptResult&>(*kept).value;
  auto result = run(code, chunkName);
  auto& kept = static_cast<KeptResult&>(attach(key, std::make_unique<KeptResult>()));
  kept.value = result.value();
  return kept.value;
}

Attachment& State::attach(const void* key, std::unique_ptr<Attachment> attachment) {
  for (auto& [k, a] : attachments_)
    if (k == key) {
      // Replacing destroys the earlier attachment, so references to it end here.
      a = std::move(attachment);
      return *a;
    }
  attachments_.emplace_back(key, std::move(attachment));
  return *attachments_.back().second;
}

// Every binding asks for its State: the allocator's account, which the state hands back
// without a table read, names it.
State& State::from(lua_State* L) {
  void* account = nullptr;
  lua_getallocf(L, &account);
  return *static_cast<Memory*>(account)->state;
}

int State::loadText(std::string_view code, const std::string& chunkName) {
  // Escape is the first byte of a precompiled chunk. The refusal leaves a message on the stack and
  // a non-zero status, just as a failed luaL_loadbuffer does, so callers treat both alike.
  if (!code.empty() && code.front() == '\x1b') {
    // Drops the mark Lua chunk names start with: "@a.lua" is reported as "a.lua".
    std::string name = chunkName.empty() ? "?" : chunkName.substr(chunkName[0] == '@' || chunkName[0] == '=');
    lua_pushfstring(L_, "%s: precompiled chunks are not accepted", name.c_str());
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L_, code.data(), code.size(), chunkName.c_str());
}

Answer State::run(std::string_view code, std::string_view chunkName) {
  int base = lua_gettop(L_);
  int handler = messageHandlerIndex(L_, *this);
  int above = lua_gettop(L_);
  if (loadText(code, std::string(chunkName)) != 0) {
    // Compiling allocates as well, so a failure here may come from the memory cap.
    recoverMemory();
    auto err = errorFromStack(L_);
    lua_settop(L_, base);
    throw err;
  }
  return finishCall(this, base, above, lua_pcall(L_, 0, LUA_MULTRET, handler));
}

Answer State::dofile(std::string_view module) {
  // The constructor removed Lua's own dofile, so a function found under this name was set
  // afterwards.
  Value fn = global("dofile");
  if (!fn.isFunction()) {
    // Before "engine/core" has run, the loader itself serves.
    Value kq = global("KQ");
    Value loader = kq.get("loadfile");
    Answer chunk = loader.call({std::string(module), true});
    if (!chunk.value().isFunction()) return Answer(this);
    return chunk.value().call();
  }
  return fn.call({std::string(module), true});
}

Value State::global(std::string_view name) {
  lua_getfield(L_, LUA_GLOBALSINDEX, std::string(name).c_str());
  return pop();
}

Value State::global(const Value& name) {
  name.pushOnto(L_);
  lua_gettable(L_, LUA_GLOBALSINDEX);
  return pop();
}

void State::setGlobal(std::string_view name, const Arg& value) {
  push(value);
  lua_setfield(L_, LUA_GLOBALSINDEX, std::string(name).c_str());
}

Value State::newTable() {
  lua_newtable(L_);
  return pop();
}

Value State::string(std::string_view text) {
  lua_pushlstring(L_, text.data(), text.size());
  return pop();
}

Value State::globals() {
  lua_pushvalue(L_, LUA_GLOBALSINDEX);
  return pop();
}

Value State::function(Binding fn) {
  pushBinding(L_, fn);
  return pop();
}

// A failure is noted and becomes the same empty Answer that a function without results gives, so a
// caller cannot tell the two apart here. In strict mode the error is noted and then thrown on.
Answer State::protectedCall(const Value& fn, std::initializer_list<Arg> args) {
  Watchdog::Scope watch(*this, fn);
  try {
    return fn.call(args);
  } catch (const ScriptError& e) {
    noteError(e);
    if (options_.strict) throw;
    return Answer(this);
  }
}

Value State::classRecord(std::string_view name) { return global("classes").rawget(name); }

void State::superInit(std::string_view className, const Value& self, const Value& desc) {
  classRecord(className).get("superInit").call({self, desc});
}

bool State::rawEquals(const Value& a, const Value& b) {
  a.pushOnto(L_);
  b.pushOnto(L_);
  bool same = lua_rawequal(L_, -1, -2) != 0;
  lua_pop(L_, 2);
  return same;
}

// Both checks bring the stack back before they throw. A nil metatable is accepted and takes the
// present one away.
void State::setMetatable(const Value& table, const Value& metatable) {
  table.pushOnto(L_);
  if (!lua_istable(L_, -1)) {
    lua_pop(L_, 1);
    throw ScriptError("setMetatable: " + table.typeName() + " is not a table");
  }
  metatable.pushOnto(L_);
  if (!lua_istable(L_, -1) && !lua_isnil(L_, -1)) {
    lua_pop(L_, 2);
    throw ScriptError("setMetatable: a metatable must be a table or nil, not " + metatable.typeName());
  }
  lua_setmetatable(L_, -2);
  lua_pop(L_, 1);
}

// 53 random bits, so that every fraction is exactly representable.
double State::randomFraction() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

namespace {
bool isWhole(double x) { return std::isfinite(x) && std::fmod(x, 1.0) == 0; }

// From first to second: whole bounds draw a whole number, others a real.
double drawFrom(State& state, double first, double second) {
  if (isWhole(first) && isWhole(second)) {
    // Both ends can be drawn: from 1 to 6 there are 6 numbers, and a fraction of 0.5 gives
    // floor(3.0) = 3, so 4. The clamp below keeps the result from passing second if rounding ever
    // brought the product up to count.
    double count = second - first + 1;
    double r = std::floor(state.randomFraction() * count);
    return first + (r >= count ? count - 1 : r);
  }
  return first + state.randomFraction() * (second - first);
}
}  // namespace

double State::randomBetween(double a, double b) { return drawFrom(*this, std::min(a, b), std::max(a, b)); }

// Whole 6 draws from 1 to 6 and 2.5 a real between 1 and 2.5, while 0.5 draws a real between 0 and
// 0.5.
double State::randomUpTo(double n) { return drawFrom(*this, n >= 1 ? 1 : 0, n); }

void State::noteError(const ScriptError& e) {
  print(e.what());
  // A player reads the message; the traceback is for whoever asked for it.
  if (!e.traceback().empty() && (options_.strict || options_.tracebacks)) print(e.traceback());
  errors_.push_back(e.what());
}

// Value::pushOnto for the calls made several times per hook and frame: a held value (a table, a
// text, a function) straight from its reference, without the call.
inline void State::pushHeld(lua_State* L, const Value& v) {
  if (v.type_ == kRefType)
    lua_rawgeti(L, LUA_REGISTRYINDEX, v.ref_);
  else
    v.pushOnto(L);
}

// Checks once what messageHandlerIndex would otherwise check per call: no binding's frame is open
// and the bottom slot holds the handler. previous_ remembers the flag as it was found, since these
// scopes can nest.
State::HostLevel::HostLevel(State& state) : state_(state), previous_(state.handlerAtBottom_) {
  state.handlerAtBottom_ = CallDepth::atHostLevel() && lua_tocfunction(state.L_, 1) == messageHandler;
}

State::Hook State::callHook(const Value& table, int slot, const Value& key, double arg, HookSite& site,
                            bool* answer) {
  return callSlotHook(table, slot, key, arg, site, answer, nullptr, 0);
}

// This form asks the hook for no answer and lets pushKept confirm the earlier lookup instead of
// repeating it.
State::Hook State::callHook(const Value& table, int slot, const Value& key, double arg, HookSite& site,
                            KeptFunction& kept, double version) {
  return callSlotHook(table, slot, key, arg, site, nullptr, &kept, version);
}

State::Hook State::callSlotHook(const Value& table, int slot, const Value& key, double arg, HookSite& site,
                                bool* answer, KeptFunction* kept, double version) {
  // The frame loop's call, once per hooked node and frame: written out rather than through
  // callHookOnTop, so that it makes no more trips into the state than the call itself needs.
  lua_State* L = L_;
  StackGuard guard(L);
  // Set before the early returns, so a hook that is absent or fails answers false.
  if (answer) *answer = false;
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *this);
  pushHeld(L, table);
  lua_rawgeti(L, -1, slot);
  if (lua_type(L, -1) != LUA_TTABLE) {
    lua_settop(L, base);
    return Hook::kAbsent;
  }
  const int object = lua_gettop(L);
  bool stood = false;
  if (kept) {
    // True means that the function on top was just confirmed to be kept.address, so its address
    // need not be read again.
    stood = pushKept(L, key, *kept, version);  // ..., table, object, [what it read,] hook
  } else {
    key.pushOnto(L);
    lua_gettable(L, -2);  // ..., table, object, hook
  }
  // The site keeps its function alive, so no other object can have its address: the same
  // address is the same function, and its type need not be asked again.
  if (const void* address = stood ? kept->address : lua_topointer(L, -1);
      address != site.address || !address) {
    // A nil or a number has a null address and always comes here, which is where an absent hook is
    // told from a field that holds something else.
    if (!lua_isfunction(L, -1)) {
      bool absent = lua_isnil(L, -1);
      lua_settop(L, base);
      return absent ? Hook::kAbsent : Hook::kNotAFunction;
    }
    noteHookSite(L, site, address);
  }
  // The hook gets the object as its first argument and arg as its second. What the lookup left
  // below the function does no harm, as the stack is cut back to base afterwards.
  lua_pushvalue(L, object);
  lua_pushnumber(L, arg);
  int status;
  {
    // The inner block ends the watch as soon as the call returns, before hookFailed collects
    // garbage and reports.
    Watchdog::Scope watch(options_.watchdogSeconds, site.source, site.line);
    status = lua_pcall(L, 2, answer ? 1 : 0, handler);
  }
  if (status != 0) return hookFailed(base);
  if (answer) *answer = lua_toboolean(L, -1) != 0;
  lua_settop(L, base);
  return Hook::kCalled;
}

// Expects the function on top of the stack and leaves it there. source and line are cleared first,
// so that nothing of the previous function remains if whereDefined does not set them.
void State::noteHookSite(lua_State* L, HookSite& site, const void* address) {
  lua_pushvalue(L, -1);
  site.fn = pop();
  site.address = address;
  site.source = nullptr;
  site.line = 0;
  Watchdog::whereDefined(L, -1, site.source, site.line);
}

// The message is still on the stack during recoverMemory, which keeps the collection from freeing
// it. A failed hook still counts as called, since it was there and its error is noted; strict mode
// throws instead.
State::Hook State::hookFailed(int base) {
  recoverMemory();
  ScriptError e = errorFromStack(L_);
  lua_settop(L_, base);
  noteError(e);
  if (options_.strict) throw e;
  return Hook::kCalled;
}

State::Hook State::callHook(const Value& object, const Value& key, std::initializer_list<Arg> args,
                            HookSite& site, bool* answer) {
  lua_State* L = L_;
  StackGuard guard(L);
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *this);
  object.pushOnto(L);
  return callHookOnTop(base, handler, key, args, site, answer);
}

Answer State::callHookAnswer(const Value& object, const Value& key, std::initializer_list<Arg> args,
                             HookSite& site) {
  lua_State* L = L_;
  StackGuard guard(L);
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *this);
  object.pushOnto(L);
  // Stays as constructed when the hook is absent, is not a function, or fails outside strict mode.
  Answer result;
  callHookOnTop(base, handler, key, args, site, nullptr, &result);
  return result;
}

State::Hook State::callHookOnTop(int base, int handler, const Value& key, std::initializer_list<Arg> args,
                                 HookSite& site, bool* answer, Answer* result) {
  lua_State* L = L_;
  if (answer) *answer = false;
  // With the object at index 6, above is 5. lua_insert later puts the hook at 6 and the object at
  // 7, and the call leaves its first result at 6, where takeResult looks for it.
  int above = lua_gettop(L) - 1;  // where the hook goes, below its object
  if (lua_type(L, -1) != LUA_TTABLE) {
    lua_settop(L, base);
    return Hook::kAbsent;
  }
  key.pushOnto(L);
  lua_gettable(L, -2);  // ..., object, hook
  int type = lua_type(L, -1);
  if (type != LUA_TFUNCTION) {
    lua_settop(L, base);
    return type == LUA_TNIL ? Hook::kAbsent : Hook::kNotAFunction;
  }
  // The type was tested above, so an equal address is enough to know the function again; the site
  // is filled anew only when the hook has changed.
  if (const void* address = lua_topointer(L, -1); address != site.address) noteHookSite(L, site, address);
  lua_insert(L, -2);
  for (const Arg& a : args) push(L, a);
  // A full Answer needs the real number of results, to tell none from nil; a truth value needs
  // one; otherwise Lua drops them.
  int results = result ? LUA_MULTRET : answer ? 1 : 0;
  int status;
  {
    Watchdog::Scope watch(options_.watchdogSeconds, site.source, site.line);
    status = lua_pcall(L, static_cast<int>(args.size()) + 1, results, handler);
  }
  if (status != 0) return hookFailed(base);
  if (result) {
    *result = takeResult(base, above);
    return Hook::kCalled;
  }
  if (answer) *answer = lua_toboolean(L, -1) != 0;
  lua_settop(L, base);
  return Hook::kCalled;
}

Binding State::keptBinding(const Value& object, const Value& key, KeptFunction& kept, double version) {
  lua_State* L = L_;
  StackGuard guard(L);
  int base = lua_gettop(L);
  object.pushOnto(L);
  Binding found = nullptr;
  if (lua_type(L, -1) == LUA_TTABLE) {
    pushKept(L, key, kept, version);
    found = kept.address ? kept.binding : nullptr;
  }
  lua_settop(L, base);
  return found;
}

Binding State::keptBinding(const Call& c, int i, const Value& key, KeptFunction& kept, double version) {
  lua_State* L = c.L();
  if (lua_type(L, i) != LUA_TTABLE) return nullptr;
  StackGuard guard(L);
  int base = lua_gettop(L);
  // The argument is an index into the call's own stack, so L comes from the call and not from the
  // state. The copy puts the object on top, where pushKept expects it.
  lua_pushvalue(L, i);
  pushKept(L, key, kept, version);
  lua_settop(L, base);
  return kept.address ? kept.binding : nullptr;
}

// Expects the object on top and leaves the field's value on top. True means the kept function was
// confirmed; false means a full lookup was made, after which kept is either filled for the next
// call or empty. Extra values may lie between object and result.
bool State::pushKept(lua_State* L, const Value& key, KeptFunction& kept, double version) {
  const int object = lua_gettop(L);
  // The addresses can stand for the objects because kept.object and kept.fn hold references, so
  // neither address can be given to something else meanwhile.
  if (kept.address && kept.version == version && lua_topointer(L, object) == kept.objectAddress) {
    // What the checks read stays below the function: the callers reset the stack anyway.
    pushHeld(L, key);
    lua_rawget(L, object);
    // A nil holder says the function was in the object itself. Otherwise the object must still
    // have no raw field of that name, as one would hide the holder's, and the holder must still
    // hold the same function.
    if (kept.holder.type_ == LUA_TNIL) {
      if (lua_topointer(L, -1) == kept.address) return true;
    } else if (lua_type(L, -1) == LUA_TNIL) {
      pushHeld(L, kept.holder);
      pushHeld(L, key);
      lua_rawget(L, -2);
      if (lua_topointer(L, -1) == kept.address) return true;
    }
    // A failed confirmation drops what it read, so that the full lookup starts from the object
    // alone.
    lua_settop(L, object);
  }
  // Looked up through the object, as any read is; then the table that answered is found along
  // the chain the object model keeps (the object, its class record, each record's base as its
  // metatable's __index). A function that no table of that chain holds raw (a getter's, or one
  // of a record's own read steps) is not kept.
  kept = KeptFunction{};
  key.pushOnto(L);
  lua_gettable(L, object);
  // A value that is not a function is left on top for the caller to judge and is never kept.
  if (lua_type(L, -1) != LUA_TFUNCTION) return false;
  const int fn = lua_gettop(L);
  key.pushOnto(L);
  lua_rawget(L, object);
  bool found = lua_rawequal(L, -1, fn) != 0;
  lua_pop(L, 1);
  if (!found && lua_getmetatable(L, object)) {
    // The first table looked at is the object's metatable itself, its class record; after that
    // each step goes to the __index of the record's metatable. The limit ends the walk if the
    // chain runs in a circle.
    for (int depth = 0; depth < 64 && lua_istable(L, -1); ++depth) {
      key.pushOnto(L);
      lua_rawget(L, -2);
      // The nearest raw entry hides those further along, so the walk ends at it whether or not it
      // is the function that was found.
      if (!lua_isnil(L, -1)) {
        found = lua_rawequal(L, -1, fn) != 0;
        lua_pop(L, 1);
        if (found) kept.holder = pop(L);
        break;
      }
      lua_pop(L, 1);
      if (!lua_getmetatable(L, -1)) break;
      lua_pushliteral(L, "__index");
      lua_rawget(L, -2);  // ..., record, its metatable, its base
      // Takes out the metatable and then the old record, so that only the base is left for the
      // next round.
      lua_remove(L, -2);
      lua_remove(L, -2);
    }
  }
  lua_settop(L, fn);
  if (!found) return false;
  lua_pushvalue(L, object);
  kept.object = pop(L);
  kept.objectAddress = lua_topointer(L, object);
  lua_pushvalue(L, fn);
  kept.fn = pop(L);
  kept.address = lua_topointer(L, fn);
  kept.binding = bindingOf(L, fn);
  kept.version = version;
  // False although kept is now filled: the caller must still read the function's address from the
  // stack and compare it with its site.
  return false;
}

// Answers 0 as long as core::pushObjectModelVersion finds nothing to move, and tries again on the
// next call. Once moved, the answer is a plain read of version_.
double State::objectModelVersion() {
  if (!versionMoved_ && !moveObjectModelVersion()) return 0;
  return version_;
}

// The frame asks several times a frame, so the version moves out of its table (made once, for
// the state's life) into version_: the table's entry 1 becomes a pair of accessors over it, which
// the compiler keeps in the object model's compiled code as plain loads and stores.
bool State::moveObjectModelVersion() {
  lua_State* L = L_;
  StackGuard guard(L);
  int top = lua_gettop(L);
  if (!core::pushObjectModelVersion(L)) return false;
  const int hooks = lua_gettop(L);
  if (loadText("local view, address = ... "
               "local cell = view.cast('double*', address) "
               "return { __index = function(t, k) if k == 1 then return cell[0] end end, "
               "  __newindex = function(t, k, v) if k == 1 then cell[0] = v else rawset(t, k, v) end end }",
               "=object model version") != 0) {
    ScriptError e = errorFromStack(L);
    lua_settop(L, top);
    throw e;
  }
  pushViewLibrary(L);
  // The compiled accessors keep this address, so the State has to stay at one place in memory
  // while scripts run.
  lua_pushlightuserdata(L, &version_);
  lua_call(L, 2, 1);
  // The order matters: the present number is copied into version_ first, then entry 1 is cleared,
  // because __index and __newindex run only for a key the table does not hold. With the entry left
  // in place, scripts would go on using the old number.
  lua_rawgeti(L, hooks, 1);
  version_ = lua_tonumber(L, -1);
  lua_pop(L, 1);
  lua_pushnil(L);
  lua_rawseti(L, hooks, 1);
  lua_setmetatable(L, hooks);
  lua_settop(L, top);
  versionMoved_ = true;
  return true;
}

void State::watchHookKey(const char* key) { core::watchHookKey(L_, key); }

void State::print(std::string_view text) {
  if (printSink_) {
    printSink_(text);
  } else {
    std::cout << text << '\n';
  }
}

// A full read through metamethods, so a binding that a getter hands out is found as well, at the
// price of running that getter.
Binding State::bindingAt(const Value& object, const Value& key) {
  lua_State* L = L_;
  StackGuard guard(L);
  int base = lua_gettop(L);
  object.pushOnto(L);
  Binding binding = nullptr;
  if (lua_istable(L, -1)) {
    key.pushOnto(L);
    lua_gettable(L, -2);
    binding = bindingOf(L, -1);
  }
  lua_settop(L, base);
  return binding;
}

namespace {
// callGuarded's call: read by the runner before it runs anything, so calls may nest.
constinit thread_local std::pair<void (*)(void*), void*> guardedCall{nullptr, nullptr};

int runGuarded(lua_State* L) {
  auto [fn, data] = guardedCall;
  return runNative(L, fn, data);
}
}  // namespace

// Runs fn inside a protected call, so a script error raised in it ends here and not in panic.
// False means the error was noted; in strict mode it is thrown instead.
bool State::callGuarded(void (*fn)(void*), void* data) {
  lua_State* L = L_;
  StackGuard guard(L);
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *this);
  // One runner per state, kept: pushing a C function makes a closure each time.
  if (nativeRunnerRef_ < 0) {
    // The reference starts out negative, and the closure made on first use is kept until the state
    // closes.
    lua_pushcfunction(L, runGuarded);
    nativeRunnerRef_ = reference(L);
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, nativeRunnerRef_);
  guardedCall = {fn, data};
  int status = lua_pcall(L, 0, 0, handler);
  if (status != 0) {
    recoverMemory();
    ScriptError e = errorFromStack(L);
    lua_settop(L, base);
    noteError(e);
    if (options_.strict) throw e;
    return false;
  }
  lua_settop(L, base);
  return true;
}

void State::push(lua_State* L, const Arg& a) {
  switch (a.kind()) {
    case Arg::kNil:
      lua_pushnil(L);
      break;
    case Arg::kBool:
      lua_pushboolean(L, a.number() != 0);
      break;
    case Arg::kNumber:
      lua_pushnumber(L, a.number());
      break;
    case Arg::kString:
      lua_pushlstring(L, a.string().data(), a.string().size());
      break;
    case Arg::kValue:
      a.value().pushOnto(L);
      break;
  }
}

Answer State::takeResult(int base, int above) {
  // The call left all its results above `above`: none answers absent, the first one answers.
  if (lua_gettop(L_) == above) {
    lua_settop(L_, base);
    return Answer(this);
  }
  // Drops further results: with above 5 and results at 6, 7 and 8, the top becomes 6. A first
  // result of nil gives an Answer marked as present that holds nil, unlike the empty one above.
  lua_settop(L_, above + 1);
  Value v(this);
  int t = lua_type(L_, -1);
  if (t == LUA_TNUMBER || t == LUA_TBOOLEAN) {
    v.type_ = t;
    v.number_ = t == LUA_TNUMBER ? lua_tonumber(L_, -1) : lua_toboolean(L_, -1);
  } else if (t > LUA_TNIL) {
    v.type_ = kRefType;
    v.ref_ = reference(L_);
  }
  lua_settop(L_, base);
  return Answer(std::move(v), true);
}

// Takes the top value off the stack into an integer slot of the registry, reusing the slot freed
// last. luaL_ref keeps its own account of such integers, so the two must not share this registry.
int State::reference(lua_State* L) {
  int slot;
  if (freeSlots_.empty()) {
    slot = nextSlot_++;
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  lua_rawseti(L, LUA_REGISTRYINDEX, slot);
  return slot;
}

void State::unreference(int slot) {
  // Covers LUA_NOREF, which is negative and marks a Value that owns no slot.
  if (slot <= 0) return;
  lua_pushnil(L_);
  // Clearing the entry lets the object be collected; only then is the slot offered again.
  lua_rawseti(L_, LUA_REGISTRYINDEX, slot);
  freeSlots_.push_back(slot);
}

// Takes exactly one value off the stack. Nil, booleans and numbers are copied into the Value and
// use no registry slot; anything else is held by reference.
Value State::pop(lua_State* L) {
  Value v;
  v.state_ = this;
  int t = lua_type(L, -1);
  if (t == LUA_TNIL || t == LUA_TNONE) {
    v.type_ = LUA_TNIL;
  } else if (t == LUA_TBOOLEAN) {
    v.type_ = t;
    v.number_ = lua_toboolean(L, -1);
  } else if (t == LUA_TNUMBER) {
    v.type_ = t;
    v.number_ = lua_tonumber(L, -1);
  } else {
    v.type_ = kRefType;
    v.ref_ = reference(L);  // takes the value off the stack
    return v;
  }
  lua_pop(L, 1);
  return v;
}

// ---------------------------------------------------------------------------------------------
// Value

Value::Value(const Value& other) : state_(other.state_), type_(other.type_), number_(other.number_) {
  if (type_ == kRefType) {
    // Each Value owns its slot, so a copy takes a second one for the same object; with a shared
    // slot, the first to be released would empty the other.
    lua_rawgeti(state_->L(), LUA_REGISTRYINDEX, other.ref_);
    ref_ = state_->reference(state_->L());
  }
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy exists before the move releases the old slot, so the new content never depends on
    // the old one staying alive.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value::Value(Value&& other) noexcept
    : state_(other.state_), type_(other.type_), ref_(other.ref_), number_(other.number_) {
  // The source becomes nil and owns no slot, so its destructor does not give back the one that
  // moved here.
  other.type_ = LUA_TNIL;
  other.ref_ = LUA_NOREF;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    type_ = other.type_;
    ref_ = other.ref_;
    number_ = other.number_;
    other.type_ = LUA_TNIL;
    other.ref_ = LUA_NOREF;
  }
  return *this;
}

Value::~Value() { release(); }

void Value::release() {
  // Reads the state through a plain pointer, so a Value that holds a slot must be gone before its
  // State is.
  if (type_ == kRefType && state_ && state_->L()) state_->unreference(ref_);
  type_ = LUA_TNIL;
  ref_ = LUA_NOREF;
}

// L may be any thread of the same state, since they share one registry. A Value without content
// pushes nil, so one slot is always added.
void Value::pushOnto(lua_State* L) const {
  switch (type_) {
    case LUA_TBOOLEAN:
      lua_pushboolean(L, number_ != 0);
      break;
    case LUA_TNUMBER:
      lua_pushnumber(L, number_);
      break;
    case kRefType:
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
      break;
    default:
      lua_pushnil(L);
      break;
  }
}

namespace {
int refType(const Value& v, lua_State* L) {
  v.pushOnto(L);
  int t = lua_type(L, -1);
  lua_pop(L, 1);
  return t;
}
}  // namespace

bool Value::isNil() const { return type_ == LUA_TNIL; }
bool Value::isNumber() const { return type_ == LUA_TNUMBER; }
bool Value::isBoolean() const { return type_ == LUA_TBOOLEAN; }
// The kind of a held value is not stored: the value is pushed and asked, so these three tests cost
// a trip into the state, unlike the ones above.
bool Value::isTable() const { return type_ == kRefType && refType(*this, state_->L()) == LUA_TTABLE; }
bool Value::isFunction() const { return type_ == kRefType && refType(*this, state_->L()) == LUA_TFUNCTION; }
bool Value::isString() const { return type_ == kRefType && refType(*this, state_->L()) == LUA_TSTRING; }
// Lua's truth: nil and false are false, while the number 0 and an empty text are true.
Value::operator bool() const { return !(type_ == LUA_TNIL || (type_ == LUA_TBOOLEAN && number_ == 0)); }

std::string Value::typeName() const {
  if (!state_) return "nil";
  return lua_typename(state_->L(), type_ == kRefType ? refType(*this, state_->L()) : type_);
}

double Value::toNumber(double fallback) const {
  if (type_ == LUA_TNUMBER) return number_;
  if (type_ != kRefType) return fallback;
  lua_State* L = state_->L();
  pushOnto(L);
  // lua_isnumber also accepts a text that reads as a number, so "12" gives 12 here, while get with
  // a double fallback takes real numbers only. A boolean gives the fallback.
  double d = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
  lua_pop(L, 1);
  return d;
}

std::string Value::toString(std::string fallback) const {
  if (!state_ || type_ == LUA_TNIL) return fallback;
  lua_State* L = state_->L();
  pushOnto(L);
  std::string s = std::move(fallback);
  if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
    size_t len = 0;
    // lua_tolstring turns a number into a text in place, which touches only the pushed copy.
    const char* c = lua_tolstring(L, -1, &len);
    s.assign(c, len);
  }
  lua_pop(L, 1);
  return s;
}

namespace {
// Reads a field of the table v with the key pushKey pushes: through metamethods or raw.
template <class PushKey>
Value readField(const Value& v, State* state, PushKey pushKey, bool raw) {
  if (!state) return Value();  // a nil made in C++, of no state: it has no fields
  lua_State* L = state->L();
  v.pushOnto(L);
  // A field of something that is not a table reads as nil and raises no error, so chained reads
  // can go through missing tables.
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_pushnil(L);
    return state->pop();
  }
  pushKey(L);
  if (raw)
    lua_rawget(L, -2);
  else
    lua_gettable(L, -2);
  Value result = state->pop();
  lua_pop(L, 1);
  return result;
}
}  // namespace

namespace {
// Pushes v and v[key] (through metamethods) when v is a table: the typed reads take what they
// need straight off the stack, with no reference made for a text they copy anyway.
bool pushField(const Value& v, lua_State* L, std::string_view key) {
  // On true, two values are left, the table and its field, for the caller to pop; on false, none.
  v.pushOnto(L);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  lua_pushlstring(L, key.data(), key.size());
  lua_gettable(L, -2);
  return true;
}
}  // namespace

Value Value::get(std::string_view key) const {
  return readField(
      *this, state_, [key](lua_State* L) { lua_pushlstring(L, key.data(), key.size()); }, false);
}

Value Value::get(double index) const {
  return readField(
      *this, state_, [index](lua_State* L) { lua_pushnumber(L, index); }, false);
}

// Gives nothing for a value that is not a table, a missing field and a field of another type, and
// a numeric text counts as another type. No metamethod runs.
std::optional<double> Value::rawNumber(std::string_view key) const {
  if (type_ != kRefType) return std::nullopt;
  lua_State* L = state_->L();
  pushOnto(L);
  std::optional<double> answer;
  if (lua_istable(L, -1)) {
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    if (lua_type(L, -1) == LUA_TNUMBER) answer = lua_tonumber(L, -1);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return answer;
}

std::optional<double> Value::rawNumber(const Value& key) const {
  if (type_ != kRefType) return std::nullopt;
  lua_State* L = state_->L();
  pushOnto(L);
  std::optional<double> answer;
  if (lua_istable(L, -1)) {
    key.pushOnto(L);
    lua_rawget(L, -2);
    if (lua_type(L, -1) == LUA_TNUMBER) answer = lua_tonumber(L, -1);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return answer;
}

// Null for nil, booleans and numbers held in the Value itself. The address names the object only
// while something keeps that object alive.
const void* Value::pointer() const {
  if (type_ != kRefType) return nullptr;
  lua_State* L = state_->L();
  pushOnto(L);
  const void* address = lua_topointer(L, -1);
  lua_pop(L, 1);
  return address;
}

bool Value::rawIs(const Value& key, const Value& v) const {
  if (type_ != kRefType) return false;
  lua_State* L = state_->L();
  pushOnto(L);
  bool same = false;
  if (lua_istable(L, -1)) {
    key.pushOnto(L);
    lua_rawget(L, -2);
    v.pushOnto(L);
    same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
  }
  lua_pop(L, 1);
  return same;
}

// Reads this[index][key] through metamethods. holder is set only on success, to the table at
// index, so a caller's earlier value survives a miss.
std::optional<Value> Value::functionIn(double index, std::string_view key, Value& holder) const {
  if (!state_) return std::nullopt;
  lua_State* L = state_->L();
  pushOnto(L);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return std::nullopt;
  }
  lua_pushnumber(L, index);
  lua_gettable(L, -2);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 2);
    return std::nullopt;
  }
  lua_pushlstring(L, key.data(), key.size());
  lua_gettable(L, -2);
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    lua_pop(L, 3);
    return std::nullopt;
  }
  // The pops depend on the stack order: the function is on top, its holder below, and this table
  // last.
  Value fn = state_->pop();
  holder = state_->pop();
  lua_pop(L, 1);
  return fn;
}

Value Value::rawget(std::string_view key) const {
  return readField(
      *this, state_, [key](lua_State* L) { lua_pushlstring(L, key.data(), key.size()); }, true);
}

Value Value::get(const Value& key) const {
  return readField(
      *this, state_, [&key](lua_State* L) { key.pushOnto(L); }, false);
}

Value Value::rawget(int index) const {
  if (type_ != kRefType) return Value(state_);
  lua_State* L = state_->L();
  pushOnto(L);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return Value(state_);
  }
  lua_rawgeti(L, -1, index);
  Value result = state_->pop();
  lua_pop(L, 1);
  return result;
}

Value Value::rawget(const Value& key) const {
  return readField(
      *this, state_, [&key](lua_State* L) { key.pushOnto(L); }, true);
}

template <>
double Value::get<double>(std::string_view key, double fallback) const {
  if (type_ != kRefType) return fallback;
  lua_State* L = state_->L();
  if (!pushField(*this, L, key)) return fallback;
  double answer = lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : fallback;
  lua_pop(L, 2);
  return answer;
}
template <>
std::string Value::get<std::string>(std::string_view key, std::string fallback) const {
  if (type_ != kRefType) return fallback;
  lua_State* L = state_->L();
  if (!pushField(*this, L, key)) return fallback;
  int t = lua_type(L, -1);
  if (t == LUA_TSTRING || t == LUA_TNUMBER) {
    size_t len = 0;
    const char* c = lua_tolstring(L, -1, &len);
    fallback.assign(c, len);
  }
  lua_pop(L, 2);
  return fallback;
}
template <>
bool Value::get<bool>(std::string_view key, bool fallback) const {
  // Only a nil field gives the fallback.
  Value v = get(key);
  return v.isNil() ? fallback : v.toBool();
}

// Needs a Value that has a state and is a table or has a __newindex; unlike the reads, it does not
// test for that. The write goes through metamethods.
void Value::set(std::string_view key, const Arg& value) const {
  lua_State* L = state_->L();
  pushOnto(L);
  lua_pushlstring(L, key.data(), key.size());
  state_->push(value);
  lua_settable(L, -3);
  lua_pop(L, 1);
}

void Value::set(double index, const Arg& value) const {
  lua_State* L = state_->L();
  pushOnto(L);
  lua_pushnumber(L, index);
  state_->push(value);
  lua_settable(L, -3);
  lua_pop(L, 1);
}

std::size_t Value::length() const {
  if (!state_) return 0;
  lua_State* L = state_->L();
  pushOnto(L);
  // Runs no metamethod. For a text this is its length in bytes.
  std::size_t n = lua_objlen(L, -1);
  lua_pop(L, 1);
  return n;
}

void throwCallError(State* state, int base) {
  state->recoverMemory();
  auto err = errorFromStack(state->L());
  lua_settop(state->L(), base);
  throw err;
}

inline Answer finishCall(State* state, int base, int above, int status) {
  if (status != 0) throwCallError(state, base);
  return state->takeResult(base, above);
}

Answer Value::call(std::initializer_list<Arg> args) const {
  lua_State* L = state_->L();
  StackGuard guard(L);
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *state_);
  int above = lua_gettop(L);
  pushOnto(L);
  for (const auto& a : args) state_->push(a);
  // LUA_MULTRET keeps the real number of results, so that takeResult can tell a function that
  // returned nothing from one that returned nil.
  return finishCall(state_, base, above, lua_pcall(L, static_cast<int>(args.size()), LUA_MULTRET, handler));
}

Answer Value::callMethod(std::string_view name, std::initializer_list<Arg> args) const {
  lua_State* L = state_->L();
  StackGuard guard(L);
  int base = lua_gettop(L);
  int handler = messageHandlerIndex(L, *state_);
  int above = lua_gettop(L);
  pushOnto(L);
  lua_pushlstring(L, name.data(), name.size());
  lua_gettable(L, -2);
  // A missing method answers empty and is no error; a field that is not nil but cannot be called
  // fails inside lua_pcall and throws.
  if (lua_isnil(L, -1)) {
    lua_settop(L, base);
    return Answer(state_);
  }
  lua_insert(L, -2);  // fn, self
  for (const auto& a : args) state_->push(a);
  return finishCall(state_, base, above,
                    lua_pcall(L, static_cast<int>(args.size()) + 1, LUA_MULTRET, handler));
}

// A field that holds anything but a table is overwritten with a new one, so the answer is always a
// table that this[key] was set to or already held.
Value Value::tableAt(std::string_view key) const {
  Value t = get(key);
  if (t.isTable()) return t;
  t = state_->newTable();
  set(key, t);
  return t;
}

std::vector<Value> Value::items() const {
  std::vector<Value> out;
  if (!isTable()) return out;
  // The length is taken once, before the reads, and a hole in the list becomes a nil Value so that
  // positions stay right.
  std::size_t n = length();
  out.reserve(n);
  for (std::size_t i = 1; i <= n; ++i) out.push_back(get(static_cast<double>(i)));
  return out;
}

std::size_t Value::entryCount() const {
  if (!state_) return 0;
  lua_State* L = state_->L();
  StackGuard guard(L);
  pushOnto(L);
  std::size_t n = 0;
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      ++n;
      // Only the value goes; lua_next needs the key on top to find the next entry.
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  return n;
}

std::vector<Value::ScalarField> Value::scalarFields() const {
  std::vector<ScalarField> fields;
  if (!state_) return fields;
  lua_State* L = state_->L();
  StackGuard guard(L);
  pushOnto(L);
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      int type = lua_type(L, -1);
      // The key's type is tested before toView reads it: lua_tolstring would change a number key
      // in place and confuse lua_next. The fields come in the table's own order, which is not
      // defined.
      if (lua_type(L, -2) == LUA_TSTRING && (type == LUA_TNUMBER || type == LUA_TBOOLEAN))
        fields.push_back({std::string(toView(L, -2)), type == LUA_TBOOLEAN,
                          type == LUA_TBOOLEAN ? double(lua_toboolean(L, -1)) : lua_tonumber(L, -1)});
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  return fields;
}

std::vector<Value> Value::sortedKeys() const {
  std::vector<Value> keys;
  if (!state_) return keys;
  lua_State* L = state_->L();

  pushOnto(L);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return keys;
  }
  int t = lua_gettop(L);
  // The sorted list lands on top of the table; cutting the stack to t - 1 at the end removes both.
  sortKeys(L, t);
  int n = static_cast<int>(lua_objlen(L, -1));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, -1, i);
    keys.push_back(state_->pop());
  }
  lua_settop(L, t - 1);
  return keys;
}

// ---------------------------------------------------------------------------------------------
// Call

State& Call::state() const { return State::from(L_); }
int Call::count() const { return lua_gettop(L_); }
bool Call::isNil(int i) const { return lua_isnoneornil(L_, i); }
double Call::number(int i) const { return luaL_checknumber(L_, i); }
double Call::number(int i, double fallback) const { return luaL_optnumber(L_, i, fallback); }
std::string Call::string(int i) const {
  size_t len = 0;
  const char* s = luaL_checklstring(L_, i, &len);
  return std::string(s, len);
}
// Only a missing or nil argument gives the fallback; one of a wrong type still raises an argument
// error.
std::string Call::string(int i, std::string fallback) const {
  if (lua_isnoneornil(L_, i)) return fallback;
  return string(i);
}
std::optional<int> toInt(double d) {
  // The bounds allow for truncation toward zero: 2147483647.5 becomes 2147483647 and -2147483648.9
  // becomes -2147483648. NaN fails both comparisons, so the negated test refuses it before the
  // cast, which would be undefined for it.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return std::nullopt;
  return static_cast<int>(d);
}
int Call::integer(int i) const {
  double d = number(i);
  std::optional<int> n = toInt(d);
  // luaL_argerror does not return, so the line below runs only with a number present; d != d holds
  // for NaN alone.
  if (!n) luaL_argerror(L_, i, d != d ? "number expected, got nan" : "number out of the integer range");
  return *n;
}
int Call::integer(int i, int fallback) const { return lua_isnoneornil(L_, i) ? fallback : integer(i); }
bool Call::boolean(int i) const { return lua_toboolean(L_, i); }
Value Call::value(int i) const {
  lua_pushvalue(L_, i);
  return state().pop(L_);
}
std::optional<double> Call::rawNumber(int i, const Value& key) const {
  if (!lua_istable(L_, i)) return std::nullopt;
  key.pushOnto(L_);
  // i has to be a positive index: the key pushed above it would shift a negative one.
  lua_rawget(L_, i);
  std::optional<double> answer;
  if (lua_type(L_, -1) == LUA_TNUMBER) answer = lua_tonumber(L_, -1);
  lua_pop(L_, 1);
  return answer;
}
bool Call::isNumber(int i) const { return lua_type(L_, i) == LUA_TNUMBER; }
const void* Call::pointer(int i) const { return lua_topointer(L_, i); }
// The push functions return the number of results, so a binding can end with "return
// call.push(x)".
int Call::push(const Arg& a) const {
  state().push(L_, a);
  return 1;
}
int Call::push(const Value& v) const {
  v.pushOnto(L_);
  return 1;
}
int Call::pushNil() const {
  lua_pushnil(L_);
  return 1;
}

#ifdef MIVELLA_STACK_GUARD
StackGuard::StackGuard(lua_State* L, int expectedDelta) : L_(L), top_(lua_gettop(L)), delta_(expectedDelta) {}
StackGuard::StackGuard(lua_State* L, AtReturn, int expectedDelta)
    : L_(L), top_(lua_gettop(L)), delta_(expectedDelta), atReturn_(true) {}
StackGuard::~StackGuard() {
  // Skipped while an exception unwinds, since the stack is then cut back by whoever catches it. A
  // guard made with kAtReturn is checked by results() instead.
  if (!atReturn_ && !std::uncaught_exceptions()) check(0);
}
int StackGuard::results(int n) {
  check(n);
  return n;
}
void StackGuard::check(int extra) const {
  int now = lua_gettop(L_);
  // With 3 values on entry and no expected change, results(1) demands a top of 4.
  if (now != top_ + delta_ + extra) {
    std::cerr << "stack imbalance: expected " << top_ + delta_ + extra << ", got " << now << '\n';
    std::abort();
  }
}
#endif

namespace {
// The field left on top by a raw read, taken off with the table under it.
RawField takeRawField(lua_State* L) {
  RawField f;
  int type = lua_type(L, -1);
  f.nil = type == LUA_TNIL;
  f.isFalse = type == LUA_TBOOLEAN && !lua_toboolean(L, -1);
  // Nil, booleans and numbers have no address; the light userdata code lies below the number code,
  // so it is named separately.
  if (type > LUA_TNUMBER || type == LUA_TLIGHTUSERDATA) f.address = lua_topointer(L, -1);
  // A top of -3 removes two values, the field and its table.
  lua_settop(L, -3);
  return f;
}
}  // namespace

RawField rawField(const Value& table, const Value& key) {
  if (!table.state()) return RawField{};
  lua_State* L = table.state()->L();
  table.pushOnto(L);
  if (lua_type(L, -1) == LUA_TTABLE) {
    key.pushOnto(L);
    lua_rawget(L, -2);
    return takeRawField(L);
  }
  lua_pop(L, 1);
  return RawField{};
}

// The key is pushed once and copied for each table, so the tables must belong to the key's state.
// out needs room for n entries, and is not written at all if the key has no state.
void rawFields(const Value* const* tables, std::size_t n, const Value& key, RawField* out) {
  if (n == 0 || !key.state()) return;
  lua_State* L = key.state()->L();
  key.pushOnto(L);
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = RawField{};
    tables[i]->pushOnto(L);
    if (lua_type(L, -1) == LUA_TTABLE) {
      lua_pushvalue(L, -2);
      lua_rawget(L, -2);
      out[i] = takeRawField(L);
    } else {
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

// Null for an absent global and for a boolean or a number. No metamethod of the globals table
// runs.
const void* rawGlobalAddress(State& state, const Value& key) {
  lua_State* L = state.L();
  key.pushOnto(L);
  lua_rawget(L, LUA_GLOBALSINDEX);
  const void* address = lua_topointer(L, -1);
  lua_pop(L, 1);
  return address;
}

// The answer is flat, item by item: keys "x" and "y" over two items give x1, y1, x2, y2. The list
// sits at base + 1 and the keys from base + 2 on.
std::vector<std::optional<double>> itemNumbers(const Value& list,
                                               std::initializer_list<std::string_view> keys) {
  std::vector<std::optional<double>> out;
  State* state = list.state();
  if (!state) return out;
  lua_State* L = state->L();
  StackGuard guard(L);
  const int base = lua_gettop(L);
  list.pushOnto(L);
  if (!lua_istable(L, -1)) {
    lua_settop(L, base);
    return out;
  }
  const std::size_t n = lua_objlen(L, -1);
  out.reserve(n * keys.size());
  // The keys made once, above the list.
  for (std::string_view key : keys) lua_pushlstring(L, key.data(), key.size());
  for (std::size_t i = 1; i <= n; ++i) {
    lua_pushnumber(L, static_cast<double>(i));
    lua_gettable(L, base + 1);
    const bool table = lua_istable(L, -1);
    for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
      if (!table) {
        // An item that is not a table still fills its places, so the number for item i (from 0)
        // and key k stays at i * keys.size() + k.
        out.emplace_back();
        continue;
      }
      lua_pushvalue(L, base + 2 + k);
      lua_gettable(L, -2);
      if (lua_type(L, -1) == LUA_TNUMBER)
        out.emplace_back(lua_tonumber(L, -1));
      else
        out.emplace_back();
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  lua_settop(L, base);
  return out;
}

// A kept function without a binding is a settled answer, so the second, full lookup runs only when
// nothing was kept.
Binding keptBindingAt(State& state, const Value& object, const Value& key, State::KeptFunction& kept) {
  if (Binding found = state.keptBinding(object, key, kept, state.objectModelVersion())) return found;
  // A function the kept lookup does not keep (a getter's) is found as any read.
  return kept.address ? nullptr : state.bindingAt(object, key);
}

namespace {
// The counterpart of rawField that goes through metamethods, so it may run a getter. A value that
// is not a table leaves f as constructed, with no field read.
template <class PushKey>
FieldKind readKind(const Value& table, PushKey pushKey) {
  FieldKind f;
  if (!table.state()) return f;
  lua_State* L = table.state()->L();
  table.pushOnto(L);
  if (lua_type(L, -1) == LUA_TTABLE) {
    pushKey(L);
    lua_gettable(L, -2);
    int type = lua_type(L, -1);
    f.nil = type == LUA_TNIL;
    f.isFalse = type == LUA_TBOOLEAN && !lua_toboolean(L, -1);
    f.isFunction = type == LUA_TFUNCTION;
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return f;
}
}  // namespace

FieldKind fieldKind(const Value& table, const Value& key) {
  return readKind(table, [&key](lua_State* L) { key.pushOnto(L); });
}

FieldKind fieldKind(const Value& table, double index) {
  return readKind(table, [index](lua_State* L) { lua_pushnumber(L, index); });
}

}  // namespace mivella::script
