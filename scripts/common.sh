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

# Runs the calling script (its "$0" "$@" after the first word) again under
# xvfb-run when there is no display, or with "virtual" first always on a virtual
# display of its own; then readies the packages and the prefix for the display.
on_display() {
  local want=$1
  shift
  if [ -z "${ZEMBROT_VIRTUAL_DISPLAY:-}" ] &&
     { [ -z "${DISPLAY:-}" ] || [ "$want" = virtual ]; }; then
    "$ROOT/scripts/bootstrap.sh"
    exec xvfb-run -a -s "-screen 0 1024x768x24" env ZEMBROT_VIRTUAL_DISPLAY=1 "$@"
  fi
  "$ROOT/scripts/bootstrap.sh"
  if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ]; then wine_x11_mode virtual; else wine_x11_mode real; fi
}
