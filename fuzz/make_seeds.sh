#!/usr/bin/env bash
# Makes a seed corpus for a fuzz target from the test fixtures.
# The library reader takes its first byte as mode flags (1 class store name,
# 2 load includes, 4 write back), so its seeds get each mode in front; the
# other targets take the files as they are; the protocol codec takes one
# request line per seed. The mapping file target takes a first byte too: even
# for a mapping file, odd for a list file.
set -euo pipefail
target=${1:?usage: fuzz/make_seeds.sh <libraryreader_fuzz|uomdefinitions_fuzz|saxschemaparser_fuzz|wirecodec_fuzz|mappingfile_fuzz> <corpus folder>}
corpus=${2:?usage: fuzz/make_seeds.sh <target> <corpus folder>}
fixtures="$(cd "$(dirname "$0")/../tests/fixtures" && pwd)"
mkdir -p "$corpus"

case "$target" in
libraryreader_fuzz)
    for f in "$fixtures"/libraries/* "$fixtures"/libraries-reader/*; do
        [[ -f $f && $f != *.md ]] || continue
        for mode in 0 1 2 6; do
            { printf "\\x0$mode"; cat "$f"; } > "$corpus/$(basename "$f").$mode"
        done
    done ;;
uomdefinitions_fuzz) cp "$fixtures"/uom/*.xml "$corpus"/ ;;
saxschemaparser_fuzz) cp "$fixtures"/sax/* "$corpus"/ ;;
wirecodec_fuzz)
    n=0
    while IFS= read -r line; do
        printf '%s' "$line" > "$corpus/request$((n++))"
    done < "$(dirname "$0")/wirecodec_seeds.jsonl" ;;
mappingfile_fuzz)
    while IFS= read -r -d '' f; do
        case "$f" in
        *.txt) { printf '\x01'; cat "$f"; } > "$corpus/$(basename "$f")" ;;
        *) { printf '\x00'; cat "$f"; } > "$corpus/$(basename "$f")" ;;
        esac
    done < <(find "$fixtures"/stores/import_service/Mappings -type f -print0) ;;
*) echo "unknown target: $target" >&2; exit 2 ;;
esac
