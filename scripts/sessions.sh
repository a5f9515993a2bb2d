# Sourced by test.sh: Wine sessions that the test suites run in side by side.
# Each session is a copy of the project's prefix (so a wineserver of its own:
# its own windows, its own DDE) on a virtual display of its own, so no suite's
# windows, foreground or DDE broadcasts reach another's. CTest hands each test
# one session (its resource "session"); wine-run.sh reads which one it got.

SESSIONS_DIR="$ROOT/.wine-sessions"
SESSIONS_RUN="$BUILD_DIR/sessions"

# A copy of the project's prefix, made again when that prefix was made anew.
session_prefix() {
  local dir="$SESSIONS_DIR/$1"
  if [ ! -f "$dir/.copied" ] || [ "$WINEPREFIX/.zembrot-ready" -nt "$dir/.copied" ]; then
    # The copy must see the prefix as its wineserver last saved it.
    wineserver -w 2>/dev/null || true
    rm -rf "$dir" "$dir.new"
    mkdir -p "$SESSIONS_DIR"
    cp -a --reflink=auto "$WINEPREFIX" "$dir.new"
    touch "$dir.new/.copied"
    mv "$dir.new" "$dir"
  fi
  echo "$dir"
}

# Starts session $1: its virtual display, its prefix set up for that display,
# and its Wine services, started here rather than by the first test (which would
# otherwise wait for them to end, since they hold its output open).
session_start() {
  local id=$1 prefix fd display
  prefix=$(session_prefix "$id")
  fd="$SESSIONS_RUN/$id.display"
  rm -f "$fd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
  echo $! >"$SESSIONS_RUN/$id.xvfb"
  for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.1; done
  if [ ! -s "$fd" ]; then
    echo "test: session $id: no virtual display came up" >&2
    return 1
  fi
  display=":$(cat "$fd")"
  printf 'export WINEPREFIX=%q DISPLAY=%q\n' "$prefix" "$display" >"$SESSIONS_RUN/$id.env"
  (
    export WINEPREFIX="$prefix" DISPLAY="$display"
    wine_x11_mode virtual
    wineserver -p
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  )
}

# Starts $1 sessions side by side and writes CTest's resource file for them.
sessions_start() {
  local n=$1 i entries=()
  rm -rf "$SESSIONS_RUN"
  mkdir -p "$SESSIONS_RUN"
  for ((i = 0; i < n; i++)); do
    entries+=("{\"id\":\"$i\",\"slots\":1}")
  done
  (IFS=,; echo "{\"version\":{\"major\":1,\"minor\":0},\"local\":[{\"session\":[${entries[*]}]}]}") \
    >"$SESSIONS_RUN/resources.json"
  local pids=()
  for ((i = 0; i < n; i++)); do
    session_start "$i" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
}

sessions_stop() {
  local env
  for env in "$SESSIONS_RUN"/*.env; do
    [ -f "$env" ] || continue
    (source "$env" && wineserver -k 2>/dev/null) || true
    kill "$(cat "${env%.env}.xvfb")" 2>/dev/null || true
  done
}
