#!/bin/sh
# Trafficore's seven TCAS messages, spoken by espeak-ng at build time, as the
# resources <id>.wav (129 to 135) beside the program.
# Usage: make-sounds.sh <out> <stamp>
set -eu
out=$1
stamp=$2
mkdir -p "$out"
word() { espeak-ng -v en -s 150 -w "$out/$1.wav" "$2"; }
word 129 "TRAFFIC, TRAFFIC"
word 130 "CLIMB, CLIMB"
word 131 "CLIMB, CLIMB NOW"
word 132 "CLEAR OF TRAFFIC"
word 133 "DESCEND, DESCEND"
word 134 "DESCEND, DESCEND NOW"
word 135 "TCAS SYSTEM FAIL"
touch "$stamp"
