#!/usr/bin/env bash
# Sets up, builds and starts stereon (or the program named as first argument,
# followed by the arguments it is to get).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2
prog="${1:-stereon}"
[ $# -gt 0 ] && shift
if [ -x "build/bin/$prog" ]; then
  exec "build/bin/$prog" "$@"
else
  echo "$prog ist noch nicht gebaut worden."
fi
