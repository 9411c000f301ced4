#!/bin/sh
# Build every C file of src/ into objects under the given folder.
set -eu
out="${1:-build}"; jobs=$(nproc)
mkdir -p "$out"
for f in src/*.c; do
    [ -f "$f" ] || continue
    cc -O2 -Wall -c "$f" -o "$out/$(basename "$f" .c).o" &
done
wait
count=$(ls -l "$out" | grep -c '\.o$')
echo "done: [$out] ${count} objects (${jobs} jobs)"
[ "$count" -gt 0 ] && exit 0 || exit 1
