#!/usr/bin/env bash
# Measures the start of an already built program; builds nothing.
#
#   scripts/measure-start.sh [build-dir] [runs]      (defaults: build, 5)
#
# Each run starts the program under one Xvfb server with a fresh HOME (a temporary folder, so no
# settings, no saved game), and prints:
#   window  milliseconds from the launch to the first window painted on screen (the program
#           reports that moment when ZELVAR_START_PROBE is set);
#   cpu     the processor time the program had used by then, which varies less than the wall
#           clock when other work shares the machine;
#   rss     the resident size two seconds after the launch (VmRSS);
#   heap    the process's own heap two seconds after the launch: the [heap] mapping plus the
#           anonymous mappings malloc uses for large blocks (a decoded picture lands there), both
#           resident, from /proc/<pid>/smaps;
# then the median of each over the runs.
set -euo pipefail

build=${1:-build}
runs=${2:-5}
program=$(realpath -e "$build/zelvar" 2>/dev/null) || {
  echo "measure-start: no program at $build/zelvar; build it first" >&2
  exit 1
}
command -v xvfb-run >/dev/null || {
  echo "measure-start: xvfb-run is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
}

# Runs inside the Xvfb session: one line "window cpu rss heap" per run.
inner() {
  local program=$1 runs=$2
  for ((run = 1; run <= runs; ++run)); do
    local home log pid start window cpu rss heap
    home=$(mktemp -d)
    log="$home/probe.log"
    start=$(date +%s%N)
    env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" \
      ZELVAR_START_PROBE=1 QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      echo "measure-start: the program ended within two seconds (exit status $status):" >&2
      cat "$log" >&2
      exit 1
    fi
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    # Resident kB of [heap] and of mappings without a name (malloc's large blocks).
    heap=$(awk '
      /^[0-9a-f]+-[0-9a-f]+ / { counted = (NF == 5 || $6 == "[heap]") }
      /^Rss:/ && counted { sum += $2 }
      END { print sum + 0 }' "/proc/$pid/smaps")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    window=$(awk '/^zelvar: first window / {print $4; exit}' "$log")
    cpu=$(awk '/^zelvar: first window / {print $6; exit}' "$log")
    if [[ -z "$window" ]]; then
      echo "measure-start: no window was reported:" >&2
      cat "$log" >&2
      exit 1
    fi
    echo "$(((window - start) / 1000000)) $cpu $rss $heap"
    rm -rf "$home"
  done
}

# xvfb-run is a POSIX shell script, which drops exported functions: the body goes as text.
results=$(xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c "set -euo pipefail; $(declare -f inner); inner \"\$@\"" inner "$program" "$runs")

echo "run  window/ms  cpu/ms  rss/MiB  heap/MiB"
awk '{ printf "%3d  %9d  %6d  %7.1f  %8.1f\n", NR, $1, $2, $3 / 1024, $4 / 1024 }' <<<"$results"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf "median  %6d  %6d  %7.1f  %8.1f\n" \
  "$(awk '{print $1}' <<<"$results" | median)" \
  "$(awk '{print $2}' <<<"$results" | median)" \
  "$(awk '{print $3 / 1024}' <<<"$results" | median)" \
  "$(awk '{print $4 / 1024}' <<<"$results" | median)"
