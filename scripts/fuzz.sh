#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS
# (default 60), one after the other, on its seed corpus from fuzz/korpus/.
# Inputs found on the way gather in build-fuzz/korpus/<harness>/; a crashing
# input is kept in build-fuzz/funde/<harness>/ and makes the script fail.
#   bash scripts/fuzz.sh [SECONDS] [HARNESS ...]
#   harnesses: dokument dokumentgross kurve einstellungen
# dokumentgross repeats each input to a file of 16 MiB and runs under a
# memory limit of 1 GiB: reading must not build a structure per line.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
[ $# -gt 0 ] && shift
harnesse=("$@")
[ ${#harnesse[@]} -eq 0 ] && harnesse=(dokument dokumentgross kurve einstellungen)

bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTEREON_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target "${harnesse[@]/#/fuzz_}"

status=0
for name in "${harnesse[@]}"; do
  korpus="build-fuzz/korpus/$name"
  funde="build-fuzz/funde/$name"
  mkdir -p "$korpus" "$funde"
  cp -n "fuzz/korpus/$name/"* "$korpus/"
  grenze=2048
  [ "$name" = dokumentgross ] && grenze=1024
  echo "== fuzz_$name: $sekunden s"
  # Leaks are checked, except those of system libraries (scripts/lsan.supp).
  if ! QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" "build-fuzz/bin/fuzz_$name" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb="$grenze" \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$funde/" "$korpus"; then
    echo "fuzz_$name: Fund in $funde"
    status=1
  fi
done
exit $status
