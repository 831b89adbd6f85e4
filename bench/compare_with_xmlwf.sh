#!/usr/bin/env bash
# The batch compile beside a bare XML parse of the same bytes: for each size,
# generates a library set (20 own attributes a class), then runs expat's
# xmlwf over its files and `vxbxr /Compile` on its root, each several times,
# and prints the best times, their ratio and the peak memory of both. The
# next two columns are the compile's time and memory per class, both counted
# above what the program takes for a set of one class, so that sizes can be
# compared for linear growth; the last is the compile's peak memory over the
# bytes of the set's files.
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

# Writes the set of $1 classes into $work/set$1.
generate() {
    build/bench/bench/vxgenlib --classes "$1" --attributes 20 "$work/set$1" >/dev/null
}

compile() {
    best_of build/bench/app/vxbxr /Compile "$work/set$1/GenRoot.vxcl" "$work/out.vxcs"
}

generate 1
read -r base_time base_memory < <(compile 1)
rm -rf "$work/set1"

printf "%9s %9s %11s %9s %11s %7s %9s %10s %10s\n" classes "xmlwf s" "xmlwf KiB" "vxbxr s" "vxbxr KiB" ratio "ms/class" "KiB/class" "mem/input"
for classes in "${sizes[@]}"; do
    generate "$classes"
    read -r parse_time parse_memory < <(best_of xmlwf "$work/set$classes"/*.vxc[li])
    read -r compile_time compile_memory < <(compile "$classes")
    ratio=$(awk "BEGIN { printf \"%.2f\", $compile_time / $parse_time }")
    per_class_time=$(awk "BEGIN { printf \"%.4f\", 1000 * ($compile_time - $base_time) / $classes }")
    per_class_memory=$(awk "BEGIN { printf \"%.2f\", ($compile_memory - $base_memory) / $classes }")
    input_bytes=$(cat "$work/set$classes"/*.vxc[li] | wc -c)
    memory_per_input=$(awk "BEGIN { printf \"%.2f\", 1024 * $compile_memory / $input_bytes }")
    printf "%9d %9s %11d %9s %11d %7s %9s %10s %10s\n" "$classes" "$parse_time" "$parse_memory" "$compile_time" \
        "$compile_memory" "$ratio" "$per_class_time" "$per_class_memory" "$memory_per_input"
    rm -rf "$work/set$classes" "$work/out.vxcs"
done
