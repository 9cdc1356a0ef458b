# Sourced by the other tools: where things are, and how Wine is run.
TIDEX_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TIDEX_SOURCE
export TIDEX_CACHE=${TIDEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidex}
export WINE32_RUNTIME=$TIDEX_CACHE/wine32-runtime
export PATH=$TIDEX_SOURCE/tools:$PATH

# Runs a command under the suite's locale, which gives Wine the code page 936.
in_chinese() { LOCPATH=$TIDEX_CACHE/locale LC_ALL=zh_CN.UTF-8 "$@"; }

# Ends every process of $WINEPREFIX and waits until they are gone.
stop_wine() {
  /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  /usr/lib/wine/wineserver64 -w 2>/dev/null || true
}

# Starts a virtual display and sets DISPLAY and display_pid. The argument is a scratch folder.
start_display() {
  local number
  mkfifo "$1/display"
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  display_pid=$!
  read -r number <"$1/display" || { cat "$1/xvfb.log" >&2; return 1; }
  rm "$1/display"
  export DISPLAY=:$number
}

stop_display() {
  [ -z "${display_pid:-}" ] || { kill "$display_pid" && wait "$display_pid"; } 2>/dev/null || true
}

# Makes the folder a new Wine prefix from the template. Windows' own files are shared through hard links.
copy_prefix() {
  local template=$TIDEX_CACHE/prefix
  mkdir -p "$1/drive_c"
  tar -C "$template" --exclude=./drive_c/windows -c . | tar -C "$1" -x
  cp -al "$template/drive_c/windows" "$1/drive_c/" 2>/dev/null || cp -au "$template/drive_c/windows" "$1/drive_c/"
}
