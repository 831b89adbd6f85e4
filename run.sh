#!/usr/bin/env bash
# Builds the release and opens the bundled sample library in the editor; with
# no display to show the window on, it compiles the sample instead.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh cmake ninja-build g++ pkg-config libexpat1-dev uuid-dev libpcre2-dev \
    nlohmann-json3-dev qt6-base-dev qt6-svg-dev libx11-dev

cmake --preset release >/dev/null
cmake --build --preset release
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/app/vxbxr samples/ProcessPlant.vxcl
fi
# The batch compile opens the library with its includes, checks it and writes
# the class store file.
compiled="$PWD/build/release/ProcessPlant.vxcs"
build/release/app/vxbxr /Compile samples/ProcessPlant.vxcl "$compiled"
echo "No display: compiled samples/ProcessPlant.vxcl into $compiled"
