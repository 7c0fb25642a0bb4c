#!/usr/bin/env bash
# Conventions that review alone keeps missing: the tree's format, the Lua C API staying behind
# the script host, and the layers (game over engine over script host). Exits non-zero with the
# offending files listed.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.hpp')
unformatted=()
for f in "${sources[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then unformatted+=("$f"); fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted by .clang-format (run: clang-format -i FILE):"
  printf '  %s\n' "${unformatted[@]}"
  status=1
fi

# The game's code and the program reach the script state only through src/script/.
lua_includes=$(git grep -n -E '#include\s*[<"](lua\.h|lauxlib\.h|lualib\.h|luajit\.h|lua\.hpp|script/Lua\.h)[>"]' \
  -- 'src/*' 'app/*' ':!src/script/*')
if [ -n "$lua_includes" ]; then
  echo "The Lua headers are included outside src/script/:"
  echo "$lua_includes" | sed 's/^/  /'
  status=1
fi

# The layers: the engine knows nothing of the game, the script host nothing of the engine.
layer_check() {
  local layer=$1 forbidden=$2
  local found
  found=$(git grep -n -E "#include\s*[<\"]${forbidden}/" -- "src/${layer}/*")
  if [ -n "$found" ]; then
    echo "src/${layer}/ includes headers of src/${forbidden}/, a layer above it:"
    echo "$found" | sed 's/^/  /'
    status=1
  fi
}
layer_check engine game
layer_check script engine
layer_check script game

[ $status -eq 0 ] && echo "conventions: ok"

exit $status
