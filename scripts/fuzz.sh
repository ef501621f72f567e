#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS
# (default 60), one after the other, on its seed corpus from fuzz/korpus/.
# Inputs found on the way gather in build-fuzz/korpus/<harness>/; a crashing
# input is kept in build-fuzz/funde/<harness>/ and makes the script fail.
#   bash scripts/fuzz.sh [SECONDS] [HARNESS ...]    harnesses: dokument kurve einstellungen
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
[ $# -gt 0 ] && shift
harnesse=("$@")
[ ${#harnesse[@]} -eq 0 ] && harnesse=(dokument kurve einstellungen)

bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTEREON_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target "${harnesse[@]/#/fuzz_}"

status=0
for name in "${harnesse[@]}"; do
  korpus="build-fuzz/korpus/$name"
  funde="build-fuzz/funde/$name"
  mkdir -p "$korpus" "$funde"
  cp -n "fuzz/korpus/$name/"* "$korpus/"
  echo "== fuzz_$name: $sekunden s"
  # Leaks are checked, except those of system libraries (scripts/lsan.supp).
  if ! QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" "build-fuzz/bin/fuzz_$name" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$funde/" "$korpus"; then
    echo "fuzz_$name: Fund in $funde"
    status=1
  fi
done
exit $status
