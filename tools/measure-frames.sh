#!/usr/bin/env bash
# Frame timing of the running program on an X server of its own: a copy of
# the sample installation at the given rate, START pressed, then either left
# FROZEN, RUN, or flown into a climb, with a number of busy processes beside
# it. Prints the figures of build/tools/frame-timing/frame-timing.
#
#   tools/measure-frames.sh RATE frozen|running|climb [BUSY] [SECONDS] [WxH]
#
# climb: LOAD of the sample situation, RUN, Quick Start ALL, the view down to
# the display units and the MCDUs, both NDs in ARC at range 40, Auto T/O, and
# the measurement from 1,000 ft with the NDs' map drawn (the references
# aligned); 60 s is the climb's measurement, 1920x1080 its size.
#
# WxH makes the main window that size first (1920x1080: the whole screen);
# without it the window keeps its first size.
#
# PIC sets the pilot-in-command option of the copy (CAPTAIN or F/O: the side
# whose PFD and ND are drawn at every paint; the climb's view shows the F/O's).
#
# VELTRANE_PROGRAM names another build of the program to measure on the same
# installation (for a comparison); PROGRAM_OUTPUT keeps its output and
# PID_FILE receives its process id; SCREENSHOT names a PNG file for the
# screen as the measurement ends.
set -euo pipefail
cd "$(dirname "$0")/.."
rate=${1:?rate 20, 30, 50 or 60}
mode=${2:?frozen, running or climb}
busy=${3:-0}
seconds=${4:-30}
size=${5:-}
root=$PWD
timing=$root/build/tools/frame-timing/frame-timing
program=${VELTRANE_PROGRAM:-$root/build/bin/Veltrane}
[ -x "$timing" ] || { echo "build frame-timing first" >&2; exit 1; }

work=$(mktemp -d /tmp/veltrane-frames-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$root/build/data" "$work/data"
sed -i "s/^IterationRate[[:space:]]*=.*/IterationRate\t= $rate/" "$work/data/Options.ini"
[ -n "${PIC:-}" ] && sed -i "s|^PIC[[:space:]]*=.*|PIC\t\t\t= $PIC|" "$work/data/Options.ini"

number=$((100 + RANDOM % 800))
while [ -e /tmp/.X11-unix/X$number ] || [ -e /tmp/.X$number-lock ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
xpid=$!
pids+=("$xpid")
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$number ] && break; sleep 0.05; done
export DISPLAY=:$number

export VELTRANE_SHM_NAMESPACE=frames_$$_
(cd "$work/data" && VELTRANE_AUTOSTART=1 VELTRANE_NO_STARTUP_PAUSE=1 VELTRANE_NO_BANNER=1 GSETTINGS_BACKEND=memory \
  exec "$program" >"${PROGRAM_OUTPUT:-$work/program.txt}" 2>&1) &
vpid=$!
pids+=("$vpid")
[ -n "${PID_FILE:-}" ] && echo "$vpid" >"$PID_FILE"

for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  pids+=("$!")
done

args=(--pid "$vpid" --xpid "$xpid" --seconds "$seconds")
[ "$mode" = running ] && args+=(--run)
[ "$mode" = climb ] && args+=(--climb)
[ -n "$size" ] && args+=(--size "$size")
echo -n "busy=$busy mode=$mode "
[ -n "${SCREENSHOT:-}" ] && args+=(--shot "$SCREENSHOT")
"$timing" "${args[@]}"
