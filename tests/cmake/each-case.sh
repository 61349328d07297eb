#!/bin/sh
# Runs a GoogleTest command once for each case that its last argument,
# --gtest_filter=A:B:C, names, each in a process of its own, one after the
# other on the display and under the window manager it was given: the
# toolkit keeps the window manager's decorations from one window to the next
# within a process, so a case that followed another there would start its
# window unlike the program does. Exits with the first failure's status,
# else with 77 (skipped) where a case skipped, else 0.
#   each-case.sh COMMAND... --gtest_filter=CASES
count=$#
eval "last=\${$count}"
case "$last" in
--gtest_filter=?*) filter=${last#--gtest_filter=} ;;
*)
    echo "each-case: the last argument is no --gtest_filter=CASES, but \"$last\"" >&2
    exit 2
    ;;
esac
# The command without the filter.
at=0
for argument do
    [ "$at" -eq 0 ] && set --
    at=$((at + 1))
    [ "$at" -lt "$count" ] && set -- "$@" "$argument"
done

failed=""
skipped=""
rest=$filter
while [ -n "$rest" ]; do
    case=${rest%%:*}
    if [ "$case" = "$rest" ]; then
        rest=""
    else
        rest=${rest#*:}
    fi
    "$@" "--gtest_filter=$case"
    status=$?
    case $status in
    0) ;;
    77) skipped=yes ;;
    *) [ -n "$failed" ] || failed=$status ;;
    esac
done
if [ -n "$failed" ]; then
    exit "$failed"
fi
if [ -n "$skipped" ]; then
    exit 77
fi
exit 0
