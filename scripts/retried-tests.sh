#!/usr/bin/env bash
# Reads what ctest printed (a file, or standard input) and lists every test that ran more than
# once, that is every test that `--repeat until-pass` had to run again, with its number of runs
# and how its last run ended. Prints nothing when every test ran once.
set -euo pipefail
awk '
  # A result line: "12/80 Test #12: name ....   Passed  1.2 sec", or without the count
  # for a repeated run: "      Test #12: name ....***Failed  0.5 sec".
  match($0, /^[ \t]*([0-9]+\/[0-9]+[ \t]+)?Test[ \t]+#[0-9]+: [^ ]+ /) {
    line = substr($0, RSTART, RLENGTH)
    sub(/^.*Test[ \t]+#[0-9]+: /, "", line)
    name = line
    sub(/ $/, "", name)
    if (!(name in runs))
      order[++count] = name
    runs[name]++
    last[name] = ($0 ~ /[ \t]Passed[ \t]/) ? "passed" : "failed"
  }
  END {
    for (i = 1; i <= count; i++) {
      name = order[i]
      if (runs[name] > 1)
        printf "  %s: %d runs, %s in the end\n", name, runs[name], last[name]
    }
  }
' "${1:--}"
