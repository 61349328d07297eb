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
# own. Before each click the line must have been quiet, as the tool waits
# for it to be before it points at the "+" and lets the pointer rest there:
# from then to the click's search the bus's log holds nothing but status
# polls, empty answers and searches, so that no figure counts the pages'
# loading.
# With LOG "back-in-time" the tool reads, instead of the bus's log, a copy
# of it that follows it as it grows, with a line stamped before the bus's
# first frame after that frame: the tool must then fail, naming the log
# that goes back in time, and print no figures.
# Usage: window-times-test.sh UNITS SOURCE_DIR VESK_WINDOWTIMES VESK_SIMBUS [LOG]
units=$1
source_dir=$2
tool=$3
simbus=$4
log=${5:-bus}
case $log in
bus | back-in-time) ;;
*)
    echo "window-times-test: LOG must be bus or back-in-time, not \"$log\"" >&2
    exit 2
    ;;
esac
# A run takes some seconds: three settled pages, a pointer resting before
# each click. Only a tool that never sees what it waits for takes this long.
patience=120
# What the tool waits for before each click, in milliseconds: a line that
# has carried nothing but status polls, empty answers and searches, then the
# pointer resting on the "+", then the button held down.
quiet_ms=2000
rest_ms=1000
press_ms=150

work=$(mktemp -d)
bus_pid=
copy_pid=
finish() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null
        wait "$bus_pid" 2>/dev/null
    fi
    if [ -n "$copy_pid" ]; then
        kill "$copy_pid" 2>/dev/null
        wait "$copy_pid" 2>/dev/null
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

# What the tool reads: the bus's log, or its copy with a line from the past
# after the first frame, the first frame's line stamped a second earlier
# (at midnight at the earliest). The copy ends with the bus.
fed="$work/bus.log"
if [ "$log" = back-in-time ]; then
    fed="$work/fed.log"
    : >"$fed"
    tail --pid="$bus_pid" -n +1 -f "$work/bus.log" | awk '{
        print
        if (NR == 1) {
            split($1, clock, ":")
            ms = ((clock[1] * 60 + clock[2]) * 60 + clock[3]) * 1000 - 1000
            if (ms < 0)
                ms = 0
            stamp = sprintf("%02d:%02d:%06.3f", int(ms / 3600000), int(ms / 60000) % 60, (ms % 60000) / 1000)
            line = $0
            sub(/^[^ ]+/, stamp, line)
            print line
        }
        fflush()
    }' >"$fed" &
    copy_pid=$!
fi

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
    timeout -k 10 "$patience" "$tool" "$fed" "$units") >"$work/times" 2>"$work/tool.err"
status=$?
run_ms=$((($(date +%s%N) - started) / 1000000))
kill "$bus_pid" 2>/dev/null
wait "$bus_pid" 2>/dev/null
bus_pid=
case $status in
124 | 137) fail "the tool did not end within $patience s" ;;
esac
if [ "$log" = back-in-time ]; then
    wait "$copy_pid" 2>/dev/null
    copy_pid=
    [ "$(sed -n 2p "$fed")" != "" ] || fail "the copy of the bus's log never had its line from the past"
    [ "$status" -ne 0 ] || fail "the tool took a log that goes back in time, ending with status 0"
    [ ! -s "$work/times" ] || fail "the tool gave figures from a log that goes back in time"
    grep -q "back in time" "$work/tool.err" || fail "the tool ended with status $status, not naming the log going back in time"
    exit 0
fi
[ "$status" -eq 0 ] || fail "the tool ended with status $status"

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

# The quiet before each click: from the quiet the tool waited for, before
# the pointer's rest and the press that end at the release, to the click's
# search, the bus's log holds no frame but status polls (record 100 either
# way), empty answers and searches (requests to identify). A millisecond
# spares the figures' rounding.
awk -v line2="${search2% *}" -v time2="${search2#* }" -v click2="$first_click" \
    -v line3="${search3% *}" -v time3="${search3#* }" -v click3="$click" \
    -v before="$((quiet_ms + rest_ms + press_ms))" '
    function quiet_from(time, figure) { return time - figure - before + 1 }
    BEGIN { from2 = quiet_from(time2, click2); from3 = quiet_from(time3, click3) }
    {
        split($1, clock, ":")
        ms = ((clock[1] * 60 + clock[2]) * 60 + clock[3]) * 1000
        routine = $8 + 0 == 100 || ($2 == "<-" && $7 == "command" && $8 + 0 == 101)
        if (routine)
            next
        if (NR < line2 && ms > from2) { print "in the quiet before the first click: " $0; exit 1 }
        if (NR < line3 && ms > from3) { print "in the quiet before the later click: " $0; exit 1 }
    }' "$work/bus.log" >"$work/quiet" || fail "$(cat "$work/quiet")"
exit 0
