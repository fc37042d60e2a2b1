#!/bin/sh
# Synthesises the main program's sounds into <out>: the resources <id>.wav
# (ids 207 to 243) beside the program, and the same sounds under their file
# names in <out>/Sounds. Tones come from sox, words from espeak-ng; both are
# made here, so the sounds carry this repository's licence. With an
# installation folder, its Sounds folder gets the same files.
# Usage: make-sounds.sh <out> <stamp> [<installation>]
set -eu
out=$1
stamp=$2
installation=${3:-}
mkdir -p "$out/Sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050

tone() {  # tone <file> <seconds> <sox synth arguments...>
    f=$1; d=$2; shift 2
    sox -q -n -r $rate -b 16 -c 1 "$f" synth "$d" "$@" fade q 0.005 "$d" 0.05 gain -n -3
}
chord() {  # chord <file> <seconds> <frequencies...>
    f=$1; d=$2; shift 2
    args=""
    for hz in "$@"; do args="$args sine $hz"; done
    # shellcheck disable=SC2086
    sox -q -n -r $rate -b 16 -c $# "$work/chord.wav" synth "$d" $args fade q 0.01 "$d" 0.2
    sox -q "$work/chord.wav" -c 1 "$f" remix - gain -n -3
}
word() {  # word <file> <text>
    espeak-ng -v en -s 150 -w "$work/word.wav" "$2"
    sox -q "$work/word.wav" -r $rate -b 16 -c 1 "$1" gain -n -3
}
silence() { sox -q -n -r $rate -b 16 -c 1 "$1" trim 0 "$2"; }

# Chimes and tones.
chord "$out/233.wav" 0.9 659.3 830.6                     # single chime
silence "$work/gap.wav" 0.25
cat_sounds() { f=$1; shift; sox -q "$@" "$f"; }
cat_sounds "$out/228.wav" "$out/233.wav" "$work/gap.wav"  # repetitive chime, looped
for n in 1 2 3 4; do
    tone "$work/c$n.wav" 0.13 square $(echo "392 523.3 659.3 784" | cut -d' ' -f$n)
done
tone "$work/c5.wav" 0.3 square 659.3
tone "$work/c6.wav" 0.5 square 784
cat_sounds "$out/221.wav" "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/c4.wav" "$work/c5.wav" \
    "$work/c6.wav" "$work/gap.wav"                        # cavalry charge, looped
chord "$out/220.wav" 1.5 523.3 659.3 784                 # altitude alert chord
tone "$out/223.wav" 0.03 square 1500                     # click
tone "$out/230.wav" 0.4 sine 1760                        # ping
tone "$out/207.wav" 0.8 sawtooth 311                     # evacuation horn

# Words.
word "$out/218.wav" "ONE THOUSAND"
word "$out/217.wav" "FIVE HUNDRED"
word "$out/216.wav" "FOUR HUNDRED"
word "$out/215.wav" "THREE HUNDRED"
word "$out/214.wav" "TWO HUNDRED"
word "$out/213.wav" "ONE HUNDRED"
word "$out/212.wav" "FIFTY"
word "$out/211.wav" "FORTY"
word "$out/210.wav" "THIRTY"
word "$out/209.wav" "TWENTY"
word "$out/208.wav" "TEN"
word "$out/232.wav" "RETARD"
word "$out/229.wav" "MINIMUM"
word "$out/219.wav" "HUNDRED ABOVE"
word "$out/240.wav" "V ONE"
word "$out/236.wav" "STALL"
word "$out/235.wav" "SPEED"
word "$out/231.wav" "PULL UP"
word "$out/234.wav" "SINK RATE"
word "$out/237.wav" "TERRAIN"
word "$out/224.wav" "DON'T SINK"
word "$out/225.wav" "TOO LOW FLAPS"
word "$out/226.wav" "TOO LOW GEAR"
word "$out/227.wav" "GLIDE SLOPE"
word "$out/238.wav" "TOO LOW TERRAIN"
word "$out/239.wav" "TERRAIN AHEAD"
word "$out/241.wav" "PITCH TRIM"
word "$out/242.wav" "PRIORITY LEFT"
word "$out/243.wav" "PRIORITY RIGHT"
word "$out/222.wav" "DUAL INPUT"

# The sound folder under its file names.
s="$out/Sounds"
cp "$out/233.wav" "$s/Single.WAV"
cat_sounds "$s/Double.WAV" "$out/233.wav" "$out/233.wav"
cat_sounds "$s/Treble.WAV" "$out/233.wav" "$out/233.wav" "$out/233.wav"
cp "$out/228.wav" "$s/MasterWarn.WAV"
cp "$out/221.wav" "$s/ApOff.WAV"
cp "$out/220.wav" "$s/AltAlert.WAV"
cp "$out/232.wav" "$s/Retard.WAV"
cp "$out/223.wav" "$s/Click.WAV"
cp "$out/236.wav" "$s/Stall.WAV"
cp "$out/235.wav" "$s/Speed.WAV"
cp "$out/229.wav" "$s/Minimum.WAV"
cp "$out/218.wav" "$s/RadAlt1000.WAV"
cp "$out/217.wav" "$s/RadAlt500.WAV"
cp "$out/216.wav" "$s/RadAlt400.WAV"
cp "$out/215.wav" "$s/RadAlt300.WAV"
cp "$out/214.wav" "$s/RadAlt200.WAV"
cp "$out/213.wav" "$s/RadAlt100.WAV"
cp "$out/212.wav" "$s/RadAlt50.WAV"
cp "$out/209.wav" "$s/RadAlt20.WAV"
cp "$out/211.wav" "$s/RadAlt40.WAV"
cp "$out/208.wav" "$s/RadAlt10.WAV"
cp "$out/230.wav" "$s/Ping.WAV"
cp "$out/219.wav" "$s/Above.WAV"
cp "$out/227.wav" "$s/Gs.WAV"
cp "$out/225.wav" "$s/Flaps.WAV"
cp "$out/226.wav" "$s/Gear.WAV"
cp "$out/237.wav" "$s/Terrain.WAV"
cp "$out/234.wav" "$s/SinkRate.WAV"
cp "$out/224.wav" "$s/DontSink.WAV"
cp "$out/231.wav" "$s/PullUp.WAV"
cp "$out/207.wav" "$s/Z15Evac.wav"
cp "$out/223.wav" "$s/Detent.WAV"
cp "$out/240.wav" "$s/V1.WAV"
if [ -n "$installation" ]; then
    mkdir -p "$installation/Sounds"
    cp "$s"/* "$installation/Sounds/"
fi
touch "$stamp"
