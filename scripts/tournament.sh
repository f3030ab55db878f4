#!/bin/sh
# Duplicate matches between levels, split over processes run side by side with different seeds,
# and their tallies summed. Every option after the process count goes to zelvar-sim; --matches
# is the total.
#   scripts/tournament.sh 2 --game tarneeb63 --levels E=expert,S=5,W=expert,N=5 --duplicate \
#       --matches 4000 --expert-budget 1000
set -eu
if [ $# -lt 1 ]; then
  echo "usage: scripts/tournament.sh PROCESSES zelvar-sim-options... --matches N" >&2
  exit 2
fi
processes=$1
shift
sim=${ZELVAR_SIM:-$(dirname "$0")/../build/zelvar-sim}
matches=0
game=trex
seed=${SEED:-1}
# The options without --matches and --seed, which each process gets its own share of.
options=""
while [ $# -gt 0 ]; do
  case $1 in
    --matches) matches=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --game) game=$2; options="$options $1 $2"; shift 2 ;;
    *) options="$options $1"; shift ;;
  esac
done
if [ "$matches" -le 0 ] || [ "$processes" -le 0 ]; then
  echo "tournament.sh: give --matches N and at least one process" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=""
k=0
while [ $k -lt "$processes" ]; do
  share=$(( matches / processes + (k < matches % processes ? 1 : 0) ))
  # shellcheck disable=SC2086
  "$sim" $options --matches "$share" --seed $((seed + 1000 * k)) >"$work/$k.out" &
  pids="$pids $!"
  k=$((k + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
if [ $failed -ne 0 ]; then
  cat "$work"/*.out >&2
  exit 1
fi
grep -h '^matches ' "$work"/*.out
cat "$work"/*.out | "$sim" --game "$game" --summarise
