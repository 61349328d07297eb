#!/bin/sh
# Measures VeskStudio with 16 Nuvek and Ribex units and their pages open
# against the simulated bus, beside the empty window (the same bus without
# units):
#   - idle CPU: the program's user and system time over a quiet period, in
#     percent of one core, once every page shows its unit's records;
#   - memory: the resident set at the end of that period;
#   - record latency: vesk-pagelatency, the time from a record's last
#     character on the line to the new value on its page;
# and, side by side in each of ROUNDS rounds, with 20 units on each of
# studios 1, 2 and 3 and with none (vesk-windowtimes, the median of the
# rounds):
#   - from the release of the first click on the studio field's "+", with
#     the focus on the unit tabs (without units on the demo button) as the
#     program starts, to the new search's first frame in the bus's log;
#   - the same for a later click, with the focus on the studio field;
#   - from a close request to the window leaving the screen.
# Each with units may take twice as long as without, or 100 ms where that
# is more.
# Usage: scripts/measure-performance.sh [SETTLE_SECONDS] [QUIET_SECONDS] [ROUNDS]
# Without a display it runs itself on a virtual one (xvfb-run).
set -e
cd "$(dirname "$0")/.."
settle=${1:-90}
quiet=${2:-30}
rounds=${3:-5}

if [ -z "$DISPLAY" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j4 --target VeskStudio vesk-simbus vesk-pagelatency vesk-windowtimes >/dev/null

run=$(mktemp -d)
simbus=
program=
# Ends what still runs and removes the folder, whichever way the script ends,
# and keeps the status of its work.
finish() {
    status=$?
    set +e
    for pid in $program $simbus; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$run"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
adapters=$(ls /sys/class/tty 2>/dev/null | grep -cE '^tty(USB|ACM)[0-9]+$' || true)
ticks=$(getconf CLK_TCK)

# CPU seconds (user + system) of a process so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# start_bus [--log FILE] UNITS...: starts the bus with the units and waits
# for its terminal.
start_bus() {
    ./build/tools/vesk-simbus --link "$run/bus" "$@" >/dev/null &
    simbus=$!
    for _ in $(seq 50); do
        [ -e "$run/bus" ] && break
        kill -0 "$simbus" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -e "$run/bus" ]; then
        echo "measure-performance.sh: the simulated bus did not start" >&2
        exit 1
    fi
}

stop_bus() {
    kill "$simbus"
    wait "$simbus" 2>/dev/null || true
    simbus=
    rm -f "$run/bus"
}

# measure NAME UNITS...: starts the bus with the units and the program on it,
# waits, then sets result to NAME, the CPU percent over the quiet period and
# the resident kilobytes. It runs in the script's own shell, so that finish
# sees the processes it started.
measure() {
    name=$1
    shift
    start_bus "$@"
    mkdir -p "$run/home"
    printf '[VeskStudio]\nPort=%s\nStudio=1\nStart=1\nEnd=16\n' "$((adapters + 1))" > "$run/home/.VeskStudio"
    HOME="$run/home" VESKCOMM_PORTS="$run/bus" GDK_BACKEND=x11 ./build/VeskStudio &
    program=$!
    sleep "$settle"
    before=$(cpu_ticks "$program")
    sleep "$quiet"
    after=$(cpu_ticks "$program")
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$program/status")
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
    stop_bus
    result="$name $(echo "$before $after $ticks $quiet" | awk '{ printf "%.2f", 100 * ($2 - $1) / $3 / $4 }') $rss"
}

units=""
for address in $(seq 16); do
    if [ $((address % 2)) -eq 1 ]; then type=20; else type=32; fi
    units="$units $address:1:$type:1"
done

measure empty
empty=$result
# shellcheck disable=SC2086
measure loaded $units
loaded=$result
echo "$empty" | awk '{ printf "empty window:       CPU %s %% of a core, resident %s kB\n", $2, $3 }'
echo "$loaded" | awk '{ printf "16 units and pages: CPU %s %% of a core, resident %s kB\n", $2, $3 }'
echo "$empty $loaded" | awk '{ printf "memory beside the empty window: %+.1f %%\n", 100 * ($6 - $3) / $3 }'

# window_times UNITS: the bus with UNITS units on each of studios 1, 2 and
# 3, the program searching addresses 1 to 20 of studio 1; appends the first
# click's, the later click's and the close's milliseconds to the file
# times-UNITS.
window_times() {
    units=""
    for studio in 1 2 3; do
        for address in $(seq "$1"); do
            if [ $((address % 2)) -eq 1 ]; then type=20; else type=32; fi
            units="$units $address:$studio:$type:1"
        done
    done
    # shellcheck disable=SC2086
    start_bus --log "$run/bus.log" $units
    mkdir -p "$run/home"
    printf '[VeskStudio]\nPort=%s\nStudio=1\nStart=1\nEnd=20\nLanguage=1\n' "$((adapters + 1))" > "$run/home/.VeskStudio"
    HOME="$run/home" VESKCOMM_PORTS="$run/bus" GDK_BACKEND=x11 \
        ./build/tools/vesk-windowtimes "$run/bus.log" "$1" > "$run/times" &
    program=$!
    wait "$program"
    program=
    stop_bus
    awk '/^first click/ { first = $(NF - 1) } /^click/ { clicked = $(NF - 1) } /^close/ { closed = $(NF - 1) }
        END { print first, clicked, closed }' "$run/times" >> "$run/times-$1"
}

for _ in $(seq "$rounds"); do
    window_times 20
    window_times 0
done
# median FILE COLUMN
median() {
    awk -v column="$2" '{ print $column }' "$1" | sort -n |
        awk '{ value[NR] = $1 } END { printf "%.1f", NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}
for figure in "1 first click, focus on the unit tabs (without units the demo button), release to the new search's first frame" \
    "2 later click, focus on the studio field, release to the new search's first frame" \
    "3 close request to the window off the screen"; do
    column=${figure%% *}
    with=$(median "$run/times-20" "$column")
    without=$(median "$run/times-0" "$column")
    echo "$with $without" | awk -v what="${figure#* }" -v rounds="$rounds" '{
        limit = 2 * $2 > 100 ? 2 * $2 : 100
        printf "%s, median of %d: 20 units %s ms, none %s ms, limit %.1f ms: %s\n", what, rounds, $1, $2, limit,
            $1 <= limit ? "within" : "PAST THE LIMIT" }'
done
./build/tools/vesk-pagelatency
