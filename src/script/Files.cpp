/*
 * Finds, locks, writes and reads the files of the save folder. The folder's path, the reason
 * saving is off and the lock are all kept in the Lua registry, so they belong to one state and end
 * with it. openSaveFolder fills them at start-up; saveFile and createSaveFolders then ask
 * savingOff before touching the disk, while reading goes on even with saving off. Saves and reads
 * check the name first and then reach the file's folder through openParent, working from there
 * with descriptors and single name parts instead of full paths.
 */
#include "script/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <vector>

#include "script/Lua.h"
#include "script/Paths.h"
#include "script/State.h"
#include "script/TextForms.h"

namespace mivella::script {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFolderKey = "mivella.saveFolder";
constexpr const char* kSavingOffKey = "mivella.savingOff";
constexpr const char* kLockKey = "mivella.saveLock";
constexpr const char* kLockName = ".instance.lock";
// isOurTemporary spells this mark out again in its pattern, so the two must change together. Its
// length also counts in kMaxSaveNameBytes: a dot, 243 bytes of name, these 5 and 6 random letters
// make 255.
constexpr std::string_view kTempMark = ".tmp-";

// Sole owner of a file descriptor; -1 means it holds none. It can be moved but not copied, so no
// descriptor is closed twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  // The swap hands the old descriptor to the source. When the source is a temporary, as in dir =
  // Fd(fd), the old one is closed at the end of that statement.
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Gives up ownership: the destructor then closes nothing, and the caller must close the result
  // or pass it on.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string describe(std::string_view name, int err) { return std::string(name) + ": " + std::strerror(err); }

// A write may take only part of the text, so the loop drops what was taken and goes on with the
// rest. On false, errno still tells why, and part of the text may already be written.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Owned parts: each is handed to the system as a NUL-terminated name.
std::vector<std::string> splitName(std::string_view name) {
  auto parts = splitPath(name);
  return {parts.begin(), parts.end()};
}

// The registry holds a string here only after openSaveFolder has turned saving off; anything else,
// such as nil, means that saving is on.
std::optional<std::string> savingOff(State& state) {
  lua_State* L = state.L();
  lua_getfield(L, LUA_REGISTRYINDEX, kSavingOffKey);
  std::optional<std::string> message;
  if (lua_type(L, -1) == LUA_TSTRING) message = std::string(toView(L, -1));
  lua_pop(L, 1);
  return message;
}

// The folder that holds the named file, reached from the save folder one part at a time and
// never through a link. With create, missing folders are made on the way.
std::optional<Fd> openParent(State& state, std::string_view name, const std::vector<std::string>& parts,
                             bool create, std::string* error) {
  fs::path root = saveFolder(state);
  if (create) {
    // The error is not looked at here: if the folder is still missing, the open below fails and
    // reports it.
    std::error_code ec;
    fs::create_directories(root, ec);
  }
  Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) {
    *error = describe(name, errno) + " (the save folder " + root.string() + ")";
    return std::nullopt;
  }
  std::string walked;
  // The last part is the file itself and is left to the caller. For "a/b/c.lua" this opens a, then
  // b inside it, and the result is b; for "c.lua" the loop does not run and the result is the save
  // folder.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    walked += (walked.empty() ? "" : "/") + parts[i];
    int fd = ::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
      // EEXIST is no failure, since another process may have made the folder after the first
      // openat. The second openat still refuses the entry if it is a link or not a folder.
      if (::mkdirat(dir.get(), parts[i].c_str(), 0755) != 0 && errno != EEXIST) {
        *error = describe(walked, errno);
        return std::nullopt;
      }
      fd = ::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
      *error = errno == ELOOP || errno == ENOTDIR
                   ? walked + ": a link or not a folder; saved files stay in the save folder"
                   : describe(walked, errno);
      return std::nullopt;
    }
    dir = Fd(fd);
  }
  return dir;
}

// A fresh name next to the target, opened exclusively: nothing existing is ever opened.
std::optional<std::pair<Fd, std::string>> createTemporary(int dir, const std::string& last) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return std::nullopt;
    std::string name = "." + last + std::string(kTempMark);
    // sizeof counts the closing NUL, hence the -1, which leaves 62 letters: byte 200 gives 200 %
    // 62 = 14, the letter O. isOurTemporary accepts exactly these letters and digits.
    for (unsigned char b : bytes) name += kLetters[b % (sizeof kLetters - 1)];
    int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return std::make_pair(Fd(fd), std::move(name));
    // Only a name that is already taken is worth another try; any other error would come back with
    // the next name too.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// The previous version stays readable as "<name>.bak": a hard link under a fresh name renamed
// into place, or a copy into a fresh file where links are not possible. The backup never opens
// an existing name for writing, so a concurrent writer can never truncate the live file
// through it. A failed backup does not stop the save: the new data matters more.
void keepBackup(int dir, const std::string& last) {
  // This file serves only to find a free name. It is unlinked again at once, because linkat
  // refuses a name that exists.
  auto temp = createTemporary(dir, last);
  if (!temp) return;
  const std::string& name = temp->second;
  const std::string backup = last + ".bak";
  ::unlinkat(dir, name.c_str(), 0);
  // After the link, the old contents have two names. When saveFile later renames the new file over
  // the live name, they stay reachable through the other one.
  bool made = ::linkat(dir, last.c_str(), dir, name.c_str(), 0) == 0;
  if (!made) {
    auto copy = createTemporary(dir, last);
    Fd from(::openat(dir, last.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!copy || from.get() < 0) return;
    char buffer[65536];
    ssize_t n;
    made = true;
    while ((n = ::read(from.get(), buffer, sizeof buffer)) > 0)
      if (!writeAll(copy->first.get(), std::string_view(buffer, static_cast<std::size_t>(n)))) made = false;
    // The copy must be complete and on disk before it takes the backup's name; otherwise it is
    // removed and the earlier .bak stays as it was.
    if (n < 0 || ::fsync(copy->first.get()) != 0) made = false;
    if (!made || ::renameat(dir, copy->second.c_str(), dir, backup.c_str()) != 0)
      ::unlinkat(dir, copy->second.c_str(), 0);
    return;
  }
  if (::renameat(dir, name.c_str(), dir, backup.c_str()) != 0) ::unlinkat(dir, name.c_str(), 0);
}

// The whole name must match: ".story.lua.tmp-a1B2c3" does, while "story.lua.tmp-a1B2c3" lacks the
// leading dot and ".story.lua.tmp-a1B2" has too few letters. Whatever matches is deleted at
// start-up, so a looser pattern could take a player's file.
bool isOurTemporary(const std::string& name) {
  static const std::regex pattern(R"(\..+\.tmp-[A-Za-z0-9]{6})");
  return std::regex_match(name, pattern);
}

// Errors do not reach the caller: a folder that cannot be walked ends the loop, and the count
// covers the files removed until then.
int removeStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  // Folder links are not followed: what lies behind them is not ours to clean.
  fs::recursive_directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // The link test has to stand beside the other one, because is_regular_file looks through a
    // link at its target.
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    if (isOurTemporary(it->path().filename().string()) && fs::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

// Runs as the userdata's __gc. Closing the descriptor drops the lock, and the -1 left in the slot
// makes a second call do nothing.
int closeLock(lua_State* L) {
  StackGuard guard(L, kAtReturn);
  int* fd = static_cast<int*>(lua_touserdata(L, 1));
  if (fd && *fd >= 0) ::close(std::exchange(*fd, -1));
  return guard.results(0);
}

// The lock lives as long as the state: a userdata whose collection closes the file.
void holdLock(State& state, int fd) {
  lua_State* L = state.L();
  // The slot gets its descriptor before the metatable is attached, so closeLock can never find an
  // unset number in it.
  auto* slot = static_cast<int*>(lua_newuserdata(L, sizeof(int)));
  *slot = fd;
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, closeLock);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  // This reference keeps the userdata from being collected while the state lives. Storing another
  // one under the same key would let the first be collected, and its lock would go with it.
  lua_setfield(L, LUA_REGISTRYINDEX, kLockKey);
}

}  // namespace

std::optional<std::string> savingOffMessage(State& state) { return savingOff(state); }

// Falls back to a folder under the system's temporary directory when no path, or an empty one, was
// set. Callers that must tell the fallback from a given folder ask hasSaveFolder, which treats an
// empty path as unset too.
fs::path saveFolder(State& state) {
  lua_State* L = state.L();
  lua_getfield(L, LUA_REGISTRYINDEX, kSaveFolderKey);
  fs::path folder;
  if (lua_type(L, -1) == LUA_TSTRING) folder = std::string(toView(L, -1));
  lua_pop(L, 1);
  if (folder.empty()) folder = fs::temp_directory_path() / "mivella";
  return folder;
}

bool hasSaveFolder(State& state) {
  lua_State* L = state.L();
  lua_getfield(L, LUA_REGISTRYINDEX, kSaveFolderKey);
  bool set = lua_type(L, -1) == LUA_TSTRING && lua_objlen(L, -1) > 0;
  lua_pop(L, 1);
  return set;
}

void setSaveFolder(State& state, const fs::path& folder) {
  lua_State* L = state.L();
  const std::string text = folder.string();
  lua_pushlstring(L, text.data(), text.size());
  lua_setfield(L, LUA_REGISTRYINDEX, kSaveFolderKey);
}

SaveFolderStatus openSaveFolder(State& state, const fs::path& folder) {
  SaveFolderStatus status;
  // A folder or lock that cannot be used stops nothing: the game runs with saving off and says
  // which file is wrong.
  auto off = [&](const std::string& reason, const std::string& what) {
    // The stored message is what makes saveFile and createSaveFolders refuse from now on; nothing
    // here clears it again.
    status.saving = false;
    status.offReason = reason;
    status.message = what;
    lua_pushlstring(state.L(), status.message.data(), status.message.size());
    lua_setfield(state.L(), LUA_REGISTRYINDEX, kSavingOffKey);
    return status;
  };
  const std::string offNote = "; this one runs with saving off: nothing it does is saved";
  // Set before anything can fail, so that readSaveFile still finds the existing files when saving
  // ends up off.
  setSaveFolder(state, folder);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return off(folder.string() + " cannot be created",
               "The save folder " + folder.string() + " cannot be created (" + ec.message() + ")" + offNote);
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0)
    return off(
        folder.string() + " cannot be opened",
        "The save folder " + folder.string() + " cannot be opened (" + std::strerror(errno) + ")" + offNote);
  const std::string lockFile = (folder / kLockName).string();
  Fd lock(::openat(dir.get(), kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
  struct stat info {};
  if (lock.get() >= 0 && (::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode))) {
    lock = Fd(-1);
    // Set after the assignment above, which closes the old descriptor and could change errno. The
    // block below takes its reason from this value.
    errno = EINVAL;
  }
  if (lock.get() < 0) {
    const char* why = errno == ELOOP    ? "it is a link, not a plain file"
                      : errno == EISDIR ? "it is a folder, not a plain file"
                                        : std::strerror(errno);
    return off(lockFile + " is not usable",
               "The save folder's lock " + lockFile + " cannot be used (" + why + ")" + offNote);
  }
  // LOCK_NB makes a held lock fail at once instead of stopping the start-up until the other
  // instance ends.
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
    return off("another instance holds the folder",
               "Another instance of the game is running with the save folder " + folder.string() + offNote);
  // From here the state owns the descriptor. Without the release, lock would close it on return
  // and give up the folder.
  holdLock(state, lock.release());
  // Only the instance that holds the folder may clean it: another one's save may be under way.
  status.staleRemoved = removeStaleTemporaries(folder);
  return status;
}

// An empty result means the name is good; a text is the reason for refusing it.
std::optional<std::string> checkSaveName(std::string_view name) {
  auto refuse = [&](const char* why) { return "Invalid file name '" + std::string(name) + "': " + why; };
  if (!isInsidePath(name)) return refuse("saved files are named inside the save folder");
  // Only the last part is measured, as only it gets the temporary name's extra bytes: 243 bytes
  // pass, 244 are refused.
  if (splitPath(name).back().size() > kMaxSaveNameBytes)
    return "Invalid file name '" + std::string(name) + "': a file name has at most " +
           std::to_string(kMaxSaveNameBytes) + " bytes";
  return std::nullopt;
}

std::optional<std::string> saveFile(State& state, std::string_view name, std::string_view text) {
  if (auto bad = checkSaveName(name)) return bad;
  if (auto off = savingOff(state)) return std::string(name) + ": not saved: " + *off;
  constexpr DataLimits limits;
  if (text.size() > limits.maxBytes)
    return std::string(name) + ": not saved: larger than " + std::to_string(limits.maxBytes) +
           " bytes, which a saved file may not be";
  auto parts = splitName(name);
  const std::string& last = parts.back();
  std::string error;
  auto dir = openParent(state, name, parts, true, &error);
  if (!dir) return error;
  struct stat st;
  // Looks at the entry itself, not at a link's target, so a link or a folder under this name stops
  // the save. A name that does not exist yet passes.
  if (::fstatat(dir->get(), last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
    return std::string(name) + ": not a regular file; nothing saved";
  auto temp = createTemporary(dir->get(), last);
  if (!temp) return describe(name, errno);
  // The error number comes in as an argument, read before the unlink here can overwrite errno.
  auto fail = [&](int err) -> std::optional<std::string> {
    ::unlinkat(dir->get(), temp->second.c_str(), 0);
    return describe(name, err);
  };
  // The text must be on disk before the rename below. Otherwise a crash could leave the final name
  // on a file whose contents never arrived.
  if (!writeAll(temp->first.get(), text) || ::fsync(temp->first.get()) != 0) return fail(errno);
  // Some file systems report a failed write only at close, so its result counts as well. The
  // release keeps Fd from closing the same number again.
  if (::close(temp->first.release()) != 0) return fail(errno);
  // Asked anew, since the entry may have changed while the text was written. A first save finds
  // nothing here and makes no backup.
  if (::fstatat(dir->get(), last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
    keepBackup(dir->get(), last);
  // Both names lie in one folder, so the rename replaces the file in a single step. The fsync of
  // the folder after it puts the new entry itself on disk.
  if (::renameat(dir->get(), temp->second.c_str(), dir->get(), last.c_str()) != 0) return fail(errno);
  ::fsync(dir->get());
  return std::nullopt;
}

// The last part counts as a file name and is not made: "a/b/c" creates a and b, but not c.
std::optional<std::string> createSaveFolders(State& state, std::string_view name) {
  if (auto bad = checkSaveName(name)) return bad;
  if (auto off = savingOff(state)) return std::string(name) + ": " + *off;
  std::string error;
  if (!openParent(state, name, splitName(name), true, &error)) return error;
  return std::nullopt;
}

std::optional<std::string> readSaveFile(State& state, std::string_view name, std::size_t maxBytes,
                                        std::string* error) {
  if (auto bad = checkSaveName(name)) {
    *error = *bad;
    return std::nullopt;
  }
  auto parts = splitName(name);
  auto dir = openParent(state, name, parts, false, error);
  if (!dir) return std::nullopt;
  // Non-blocking, so that a FIFO never holds the game; it is refused below like any other
  // file that is not a regular one.
  Fd fd(
      ::openat(dir->get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    *error = errno == ELOOP ? std::string(name) + ": a link; saved data is read from the save folder only"
                            : describe(name, errno);
    return std::nullopt;
  }
  struct stat st;
  // Asks the opened descriptor, not the name, so the file checked is the file read even if the
  // name is replaced meanwhile.
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = std::string(name) + ": not a regular file; not read";
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = describe(name, errno);
      return std::nullopt;
    }
    if (n == 0) break;
    // Tested before appending, so text never grows past the limit, even if the file grows during
    // the read. A file of exactly maxBytes bytes is accepted.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      *error = std::string(name) + ": larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

std::optional<fs::path> setSaveFileAside(State& state, std::string_view name, std::string* error) {
  const fs::path path = saveFolder(state) / std::string(name);
  std::error_code ec;
  fs::path aside = path;
  aside += ".corrupt";
  // symlink_status makes a link count as taken even when its target is gone. With ".corrupt" and
  // ".corrupt.2" present, the loop stops at ".corrupt.3".
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = path;
    aside += ".corrupt." + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (!ec) return aside;
  // The caller may pass no error here, unlike in readSaveFile, which writes to it unchecked.
  if (error) *error = ec.message();
  return std::nullopt;
}

}  // namespace mivella::script
