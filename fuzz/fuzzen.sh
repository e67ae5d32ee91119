#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer + UBSan) in build-fuzz, runs
# the reader tests once under the same sanitizers, then fuzzes each target for
# SEKUNDEN seconds, one after the other, from its seeds in fuzz/korpus (and the
# test fixtures). Inputs found on the way go to build-fuzz/korpus/ZIEL, a
# finding to build-fuzz/funde/ZIEL-*; the first finding ends the run with 1.
#   fuzz/fuzzen.sh [SEKUNDEN [ZIEL...]]      (default 600 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-600}
[ $# -gt 0 ] && shift
alle=(turnierdatei inidatei spielmatrix paarwerk vereinsdaten druckerdatei kleintexte einstellungen)
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=("${alle[@]}")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTURNIER_WERROR=ON -DTURNIER_FUZZ=ON -DTURNIER_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz support_tests

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0
build-fuzz/tests/support/support_tests --gtest_brief=1

mkdir -p build-fuzz/funde
for ziel in "${ziele[@]}"; do
  korpus=(build-fuzz/korpus/"$ziel" fuzz/korpus/"$ziel")
  woerterbuch=fuzz/woerterbuch/$ziel.dict
  # Whole tournament files for the tournament; the other readers' faults show
  # in short inputs, which run many times faster.
  laenge=4096
  case $ziel in
    turnierdatei) korpus+=(tests/data); laenge=32768 ;;
    inidatei) korpus+=(tests/data); woerterbuch=fuzz/woerterbuch/turnierdatei.dict ;;
    einstellungen) laenge=8192 ;;
    # The editor reads the same files as the plan.
    paarwerk) korpus+=(fuzz/korpus/spielmatrix); woerterbuch=fuzz/woerterbuch/spielmatrix.dict ;;
  esac
  mkdir -p "${korpus[0]}"
  log=build-fuzz/fuzz-$ziel.log
  echo "Fuzzen: $ziel ($sekunden s)"
  if ! build-fuzz/fuzz/"$ziel"_fuzz -max_total_time="$sekunden" -max_len="$laenge" -timeout=120 -rss_limit_mb=4096 \
      -dict="$woerterbuch" -artifact_prefix=build-fuzz/funde/"$ziel"- -print_final_stats=1 -print_funcs=0 \
      "${korpus[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "Befund in $ziel: build-fuzz/funde/ (Protokoll $log)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr '\n' ' ' || true
  echo "Korpus $(ls "${korpus[0]}" | wc -l) Dateien"
done
