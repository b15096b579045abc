# A private X server for the scripts that run the calculator on one
# (tools/screenshot, tests/e2e/drive-calculator, bench/startup/run). Sourced:
#   xvfb_start WORK SCREEN [XVFB_OPTION...]
#       starts Xvfb on a display it picks itself and exports DISPLAY; WORK is a
#       scratch folder of the caller's, SCREEN such as 1280x1024x24
#   xvfb_session WORK
#       a clean session for the programs: a HOME and runtime folder of their own,
#       no Wayland, no desktop bus, no user settings, the toolkit left to choose X11
#   xvfb_stop
#       ends the server; call it from the caller's EXIT trap
# xvfb_start says in one line why when the server does not come up, and fails.

xvfb_pid=

xvfb_start() {
  local work=$1 screen=$2 tries
  shift 2
  command -v Xvfb >/dev/null || { echo "${0##*/}: Xvfb not found (tools/install-deps)" >&2; return 1; }
  : >"$work/xvfb-display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" \
    3>"$work/xvfb-display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Generous: a loaded two-core machine can take seconds.
  for ((tries = 0; tries < 400; tries++)); do
    grep -qx '[0-9]\+' "$work/xvfb-display" && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      sed 's/^/Xvfb: /' "$work/xvfb.log" >&2
      echo "${0##*/}: Xvfb exited before it reported a display" >&2
      xvfb_pid=
      return 1
    fi
    sleep 0.05
  done
  grep -qx '[0-9]\+' "$work/xvfb-display" ||
    { echo "${0##*/}: Xvfb did not report a display within 20 s" >&2; return 1; }
  export DISPLAY=":$(cat "$work/xvfb-display")"
}

xvfb_session() {
  local work=$1
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
}

xvfb_stop() {
  [ -n "$xvfb_pid" ] || return 0
  kill -TERM "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}
