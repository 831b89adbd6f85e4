#!/usr/bin/env bash
# Installs what the build needs, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libexpat1-dev uuid-dev libpcre2-dev nlohmann-json3-dev qt6-base-dev locales-all)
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

export CI="${CI:-1}"
cmake --preset dev
cmake --build --preset dev
ASAN_OPTIONS=detect_leaks=1 ctest --preset dev -j "$(nproc)"
