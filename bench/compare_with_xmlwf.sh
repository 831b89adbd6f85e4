#!/usr/bin/env bash
# The batch compile beside a bare XML parse of the same bytes: for each size,
# generates a library set (20 own attributes a class), then runs expat's
# xmlwf over its files and `vxbxr /Compile` on its root, each several times,
# and prints the best times, their ratio and the peak memory of both.
#
#   bench/compare_with_xmlwf.sh [--runs R] [CLASSES ...]     (default: 10000, best of 3)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
sizes=()
while (($#)); do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        *) sizes+=("$1"); shift ;;
    esac
done
((${#sizes[@]})) || sizes=(10000)

scripts/install_packages.sh cmake ninja-build g++ pkg-config libexpat1-dev uuid-dev libpcre2-dev \
    nlohmann-json3-dev qt6-base-dev libbenchmark-dev expat time
cmake --preset bench >/dev/null
cmake --build --preset bench --target vxbxr vxgenlib >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak-KiB", each the least of $runs runs of the command.
best_of() {
    local best_time="" best_memory="" start seconds memory
    for ((i = 0; i < runs; ++i)); do
        start=$EPOCHREALTIME
        /usr/bin/time -f "%M" -o "$work/memory" "$@" >/dev/null 2>"$work/stderr" ||
            { cat "$work/stderr" >&2; echo "failed: $*" >&2; exit 1; }
        seconds=$(awk "BEGIN { printf \"%.3f\", $EPOCHREALTIME - $start }")
        memory=$(<"$work/memory")
        if [[ -z $best_time ]] || awk "BEGIN { exit !($seconds < $best_time) }"; then best_time=$seconds; fi
        if [[ -z $best_memory ]] || ((memory < best_memory)); then best_memory=$memory; fi
    done
    echo "$best_time $best_memory"
}

printf "%9s %9s %11s %9s %11s %7s\n" classes "xmlwf s" "xmlwf KiB" "vxbxr s" "vxbxr KiB" ratio
for classes in "${sizes[@]}"; do
    set_dir="$work/set$classes"
    build/bench/bench/vxgenlib --classes "$classes" --attributes 20 "$set_dir" >/dev/null
    read -r parse_time parse_memory < <(best_of xmlwf "$set_dir"/*.vxc[li])
    read -r compile_time compile_memory < <(best_of build/bench/app/vxbxr /Compile "$set_dir/GenRoot.vxcl" "$work/out.vxcs")
    ratio=$(awk "BEGIN { printf \"%.2f\", $compile_time / $parse_time }")
    printf "%9d %9s %11d %9s %11d %7s\n" "$classes" "$parse_time" "$parse_memory" "$compile_time" "$compile_memory" "$ratio"
    rm -rf "$set_dir" "$work/out.vxcs"
done
