#!/bin/sh
# vesk-windowtimes run as scripts/measure-performance.sh runs it: the bus
# with UNITS units on each of studios 1, 2 and 3 logging its frames, the
# configuration in a home of its own, the resource file in the working
# directory, an X display without a window manager (tests/own-display.sh).
# The tool must end by itself with status 0 within a patience far beyond
# any load, and print the three lines the script reads, each a time above
# zero and below the run's; the bus's log must show the search of studio 1,
# then the first click's of studio 2, then the later click's of studio 3,
# and each click's figure must fit between the search before it and its
# own.
# Usage: window-times-test.sh UNITS SOURCE_DIR VESK_WINDOWTIMES VESK_SIMBUS
units=$1
source_dir=$2
tool=$3
simbus=$4
# A run takes some seconds: three settled pages, a pointer resting before
# each click. Only a tool that never sees what it waits for takes this long.
patience=120

work=$(mktemp -d)
bus_pid=
finish() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null
        wait "$bus_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

fail() {
    echo "vesk-windowtimes with UNITS $units: $1" >&2
    for file in "$work/times" "$work/tool.err"; do
        if [ -s "$file" ]; then
            echo "--- ${file##*/}:" >&2
            cat "$file" >&2
        fi
    done
    exit 1
}

list=""
for studio in 1 2 3; do
    for address in $(seq "$units"); do
        if [ $((address % 2)) -eq 1 ]; then type=20; else type=32; fi
        list="$list $address:$studio:$type:1"
    done
done
# shellcheck disable=SC2086
"$simbus" --link "$work/bus" --log "$work/bus.log" $list >/dev/null 2>"$work/bus.err" &
bus_pid=$!
for _ in $(seq 100); do
    [ -e "$work/bus" ] && break
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.1
done
[ -e "$work/bus" ] || fail "the simulated bus did not start: $(cat "$work/bus.err")"

# The bus is listed after the USB adapters. The search covers the units'
# addresses alone, one at least: each address without a unit waits out its
# answer at each pass.
adapters=$(ls /sys/class/tty 2>/dev/null | grep -cE '^tty(USB|ACM)[0-9]+$')
last=$units
[ "$last" -gt 0 ] || last=1
mkdir "$work/home" "$work/run"
printf '[VeskStudio]\nPort=%s\nStudio=1\nStart=1\nEnd=%s\nLanguage=1\n' "$((adapters + 1))" "$last" \
    >"$work/home/.VeskStudio"
cp "$source_dir/VeskStudio.xrc" "$work/run/" || fail "no resource file"
started=$(date +%s%N)
(cd "$work/run" && exec env HOME="$work/home" VESKCOMM_PORTS="$work/bus" GDK_BACKEND=x11 \
    timeout -k 10 "$patience" "$tool" "$work/bus.log" "$units") >"$work/times" 2>"$work/tool.err"
status=$?
run_ms=$((($(date +%s%N) - started) / 1000000))
kill "$bus_pid" 2>/dev/null
wait "$bus_pid" 2>/dev/null
bus_pid=
case $status in
0) ;;
124 | 137) fail "the tool did not end within $patience s" ;;
*) fail "the tool ended with status $status" ;;
esac

# The figures as the script takes them: the number before "ms" of each line.
number='-?[0-9]+(\.[0-9]+)?'
printf '%s\n' "^first click to first frame $number ms\$" "^click to first frame $number ms\$" \
    "^close to off screen $number ms\$" >"$work/formats"
[ "$(wc -l <"$work/times")" -eq 3 ] || fail "not the three lines of times"
line=0
while IFS= read -r format; do
    line=$((line + 1))
    sed -n "${line}p" "$work/times" | grep -Eq "$format" || fail "line $line is not \"$format\""
done <"$work/formats"
first_click=$(awk '/^first click/ { print $(NF - 1) }' "$work/times")
click=$(awk '/^click/ { print $(NF - 1) }' "$work/times")
closed=$(awk '/^close/ { print $(NF - 1) }' "$work/times")
# Each a while of the run.
for figure in "$first_click" "$click" "$closed"; do
    awk -v t="$figure" -v run="$run_ms" 'BEGIN { exit !(t > 0 && t < run) }' ||
        fail "a time of $figure ms in a run of $run_ms ms"
done

# The first request to identify a unit of studio: its line in the log and
# its time of day in milliseconds; none where the studio was not searched.
first_search() {
    grep -nE -m 1 "^[0-9:.]+ <- address [0-9]+ studio $1 command 101( |,|\$)" "$work/bus.log" |
        awk -F '[: ]' '{ printf "%d %.0f\n", $1, (($2 * 60 + $3) * 60 + $4) * 1000 }'
}
search1=$(first_search 1)
search2=$(first_search 2)
search3=$(first_search 3)
[ -n "$search1" ] || fail "studio 1 was never searched"
[ -n "$search2" ] || fail "the first click's search of studio 2 is not on the line"
[ -n "$search3" ] || fail "the later click's search of studio 3 is not on the line"
# Each search after the one before it; each click released after the search
# before it, its figure taken from its own search's first frame.
echo "$search1 $search2 $search3 $first_click $click" | awk '{
    if (!($1 < $3 && $3 < $5)) { print "the searches of studios 1, 2 and 3 are not in that order"; exit 1 }
    if (!($7 < $4 - $2)) { print "the figure of the first click puts its release before the search of studio 1"; exit 1 }
    if (!($8 < $6 - $4)) { print "the figure of the later click puts its release before the search of studio 2"; exit 1 }
}' >"$work/order" || fail "$(cat "$work/order")"
exit 0
