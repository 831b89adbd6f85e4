#!/usr/bin/env bash
# Builds the release and compiles the bundled sample library with it.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libexpat1-dev uuid-dev
          libpcre2-dev nlohmann-json3-dev qt6-base-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset release >/dev/null
cmake --build --preset release
# Until the window exists the program runs the batch compile of the sample: it
# opens the library with its includes, checks it and writes the class store file.
compiled="$PWD/build/release/ProcessPlant.vxcs"
build/release/app/vxbxr /Compile samples/ProcessPlant.vxcl "$compiled"
echo "Compiled samples/ProcessPlant.vxcl into $compiled"
