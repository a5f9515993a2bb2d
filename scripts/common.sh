# Sourced by the other scripts: where things are and the project's own Wine prefix.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${ZEMBROT_WINEPREFIX:-$ROOT/.wine}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko install dialogs when the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
BUILD_DIR="${ZEMBROT_BUILD_DIR:-$ROOT/build/wine}"

# On a virtual display there is no window manager: Wine then draws the caption
# bar itself and manages its windows itself (else hiding a window waits 2 s for
# a window manager that never answers). On a real display the desktop's window
# manager does both. The prefix remembers which it was set up for.
wine_x11_mode() {
  local mode=$1 value=Y
  [ "$mode" = virtual ] && value=N
  [ "$(cat "$WINEPREFIX/.x11-mode" 2>/dev/null)" = "$mode" ] && return 0
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d $value /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $value /f >/dev/null 2>&1
  wineserver -w
  echo "$mode" > "$WINEPREFIX/.x11-mode"
}

# Installs what is missing and sets up the prefix for the display. With no
# DISPLAY it runs the calling script again on a virtual one (call it as
# `start_display "$@"`); there ZEMBROT_VIRTUAL_DISPLAY is set.
start_display() {
  "$ROOT/scripts/bootstrap.sh"
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" env ZEMBROT_VIRTUAL_DISPLAY=1 "$0" "$@"
  fi
  if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ]; then wine_x11_mode virtual; else wine_x11_mode real; fi
}
