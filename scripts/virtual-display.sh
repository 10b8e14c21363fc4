# Sourced by the scripts that run Windows programs under Wine. start_virtual_display starts a
# virtual display (Xvfb, on a display number it picks itself) when there is no display, and
# stops it when the script exits, after ending the Wine server of $WINEPREFIX that used it.

virtual_display_pid=""

stop_virtual_display() {
  wineserver -k 2>/dev/null || true
  if [ -n "$virtual_display_pid" ]; then
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
  fi
}

start_virtual_display() {
  if [ -n "${DISPLAY:-}" ]; then return 0; fi
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  virtual_display_pid=$!
  trap stop_virtual_display EXIT
  for _ in $(seq 100); do
    if [ -s "$display_file" ]; then break; fi
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
  echo "Virtual display $DISPLAY"
}

# Prepares Wine in $WINEPREFIX the first time, then starts one Wine server and Wine's own
# services for all the programs that follow rather than one each (a cold start takes seconds);
# the server ends itself ten seconds after the last program.
prepare_wine() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparing Wine in $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
  fi
  wineserver -w
  wineserver -p10
  wine cmd /c exit >/dev/null 2>&1 || true
}
