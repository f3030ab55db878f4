#!/usr/bin/env bash
# Plays games side by side through the three-node relay cluster of dist/nats/cluster on this
# machine's loopback and prints zelvar-sim's figures (latency from the master's send to the
# player's read, traffic per deal) and the processor time each node spent meanwhile.
#   scripts/measure-internet.sh [build-folder] [games] [zelvar-sim options...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
games=${2:-50}
shift $(( $# > 2 ? 2 : $# ))
server=$(command -v nats-server || echo /usr/sbin/nats-server)
logs=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$logs"
}
trap stop EXIT
[[ -n "${KEEP_LOGS:-}" ]] && trap 'cat "$logs"/*.log; stop' EXIT

for node in a b c; do
  "$server" -c "$root/dist/nats/cluster/node-$node.conf" >"$logs/$node.log" 2>&1 &
  pids+=($!)
done
for port in 4222 4223 4224; do
  for _ in $(seq 100); do
    (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && break
    sleep 0.1
  done
done
# Each node has routes to the two others.
for node in a b c; do
  for _ in $(seq 100); do
    [[ $(grep -c "Route connection created" "$logs/$node.log" || true) -ge 2 ]] && break
    sleep 0.1
  done
done

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
before=()
for pid in "${pids[@]}"; do before+=("$(ticks "$pid")"); done
start=$(date +%s.%N)
"$build/zelvar-sim" --internet nats://127.0.0.1:4222,nats://127.0.0.1:4223,nats://127.0.0.1:4224 \
  --games "$games" --matches 1 "$@"
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)
names=(a b c)
total=0
for i in "${!pids[@]}"; do
  used=$(( $(ticks "${pids[$i]}") - ${before[$i]} ))
  total=$(( total + used ))
  awk -v n="${names[$i]}" -v t="$used" -v hz="$hz" 'BEGIN { printf "node %s cpu-seconds %.2f\n", n, t / hz }'
done
awk -v t="$total" -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN {
  printf "cluster cpu-seconds %.2f over %.2f seconds of play (%.0f%% of one core)\n",
    t / hz, e - s, 100 * t / hz / (e - s) }'
