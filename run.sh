#!/usr/bin/env bash
# Builds the release and compiles the bundled sample library with it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh cmake ninja-build g++ pkg-config libexpat1-dev uuid-dev libpcre2-dev \
    nlohmann-json3-dev qt6-base-dev

cmake --preset release >/dev/null
cmake --build --preset release
# Until the window exists the program runs the batch compile of the sample: it
# opens the library with its includes, checks it and writes the class store file.
compiled="$PWD/build/release/ProcessPlant.vxcs"
build/release/app/vxbxr /Compile samples/ProcessPlant.vxcl "$compiled"
echo "Compiled samples/ProcessPlant.vxcl into $compiled"
