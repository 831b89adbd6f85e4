#!/usr/bin/env bash
# Installs what the build needs, builds with the sanitizers and runs every test,
# then builds and runs them again as the program ships.
# clang and its sanitizer runtime let the tests check sources with the fuzz
# preset's compiler and options.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
    libexpat1-dev uuid-dev libpcre2-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev libx11-dev locales-all \
    desktop-file-utils mold python3 clang libclang-rt-14-dev

export CI="${CI:-1}"
cmake --preset dev
cmake --build --preset dev
ASAN_OPTIONS=detect_leaks=1 ctest --preset dev -j "$(nproc)"
# The model's tests once more in the build users run, optimised and without
# the sanitizers: there alone every model object lives in the small-block heaps.
# Only the model's test programs, to keep a fresh run on two cores short;
# `cmake --build --preset release-tests` builds them all.
cmake --preset release-tests
cmake --build --preset release-tests --target test_platform test_globalinclude test_objectmodel test_classstore test_viewsunits
ctest --preset release-tests -j "$(nproc)" -R '^(platform|globalinclude|objectmodel|classstore|viewsunits)\.'
# The program once more, compiled for link-time optimisation only so that the
# link compares every translation unit's definitions: two headers giving one
# name two meanings fail here instead of the linker silently keeping one.
cmake --preset odr
cmake --build --preset odr
