#include "script/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "script/Lua.h"
#include "script/State.h"

namespace mivella::script {
namespace {

constexpr const char* kSaveFolderKey = "mivella.saveFolder";

void setError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

std::string describe(const std::filesystem::path& path, int err) {
  return path.string() + ": " + std::strerror(err);
}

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

// The previous version stays readable as "<name>.bak". A hard link costs nothing and is never
// half written; where links are not possible the file is copied. A failed backup does not stop
// the save: the new data matters more than the old copy.
void keepBackup(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  std::filesystem::path backup = path;
  backup += ".bak";
  std::filesystem::remove(backup, ec);
  if (::link(path.c_str(), backup.c_str()) == 0) return;
  std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
}

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool saveTextAtomically(const std::filesystem::path& path, std::string_view text, std::string* error) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string tempName(1, '.');
  tempName += path.filename().string();
  tempName += ".tmp-XXXXXX";
  std::string pattern = (folder / tempName).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    setError(error, describe(path, errno));
    return false;
  }
  std::filesystem::path temp(name.data());
  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    setError(error, describe(path, err));
    return false;
  };
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail(err);
  }
  if (::close(fd) != 0) return fail(errno);
  keepBackup(path);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  syncFolder(folder);
  return true;
}

std::filesystem::path saveFolder(State& state) {
  lua_State* L = state.L();
  lua_getfield(L, LUA_REGISTRYINDEX, kSaveFolderKey);
  std::filesystem::path folder;
  if (lua_type(L, -1) == LUA_TSTRING) folder = std::string(toView(L, -1));
  lua_pop(L, 1);
  if (folder.empty()) folder = std::filesystem::temp_directory_path() / "mivella";
  return folder;
}

void setSaveFolder(State& state, const std::filesystem::path& folder) {
  lua_State* L = state.L();
  const std::string text = folder.string();
  lua_pushlstring(L, text.data(), text.size());
  lua_setfield(L, LUA_REGISTRYINDEX, kSaveFolderKey);
}

std::optional<std::filesystem::path> savePath(State& state, std::string_view name, std::string* error) {
  auto refuse = [&]() -> std::optional<std::filesystem::path> {
    setError(error,
             "Invalid file name '" + std::string(name) + "': saved files are named inside the save folder");
    return std::nullopt;
  };
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return refuse();
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return refuse();
    start = end + 1;
  }
  return saveFolder(state) / std::filesystem::path(std::string(name));
}

std::optional<std::string> readTextFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::string* error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    setError(error, describe(path, errno));
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    if (text.size() + n > maxBytes) {
      std::fclose(f);
      setError(error, path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
      return std::nullopt;
    }
    text.append(buffer, n);
  }
  bool failed = std::ferror(f);
  std::fclose(f);
  if (failed) {
    setError(error, describe(path, EIO));
    return std::nullopt;
  }
  return text;
}

}  // namespace mivella::script
