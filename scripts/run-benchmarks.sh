#!/usr/bin/env bash
# Runs every benchmark of the build folder. The window benchmarks run on a virtual X display
# (Xvfb) of their own, so that a desktop's window manager and other programs do not weigh in, and
# with a session bus of their own where dbus-run-session exists, as on a desktop: without one,
# every Qt program with a menu bar first tries in vain to start a bus, which no player's machine
# makes it do.
set -euo pipefail
build_dir=${1:-build}
for b in "$build_dir"/bench/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$(basename "$b")" in
    bench_ui_*)
      if command -v xvfb-run >/dev/null; then
        session=()
        if command -v dbus-run-session >/dev/null; then session=(dbus-run-session --); fi
        "${session[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" "$b" 2> >(grep -v 'fd limit' >&2)
      else
        echo "skipped: xvfb-run is missing (scripts/install-deps.sh installs it)"
      fi
      ;;
    *) "$b" ;;
  esac
done
