#!/usr/bin/env bash
# Fuzzes each file reader for SEKUNDEN seconds, as many targets at a time as
# there are cores, from its seeds in fuzz/korpus (and the test fixtures), and
# prints each one's inputs per second. The targets come from the build the
# tests use (werkzeuge/pruefbau.sh: clang, AddressSanitizer + UBSan), so after
# the tests nothing is compiled again.
# Inputs found on the way go to build-pruefen/korpus/ZIEL, a finding to
# build-pruefen/funde/ZIEL-*; any finding ends the run with 1.
#   fuzz/fuzzen.sh [SEKUNDEN [ZIEL...]]      (default 600 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
source werkzeuge/pruefbau.sh

sekunden=${1:-600}
[ $# -gt 0 ] && shift
alle=(turnierdatei inidatei spielmatrix paarwerk vereinsdaten druckerdatei kleintexte einstellungen)
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=("${alle[@]}")

pruefbau --target fuzz

export QT_QPA_PLATFORM=offscreen
# Allocation stacks four frames deep: storing thirty was an eighth of the
# tournament file's time. A finding run again by hand gets the full stacks.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=4
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/werkzeuge/lsan.supp:print_suppressions=0

mkdir -p "$PRUEFBAU"/funde
# The inputs and what the targets write go to memory where there is some:
# every input is written to a file and read back.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

fuzzen() {
  local ziel=$1
  local korpus=("$PRUEFBAU"/korpus/"$ziel" fuzz/korpus/"$ziel")
  local woerterbuch=fuzz/woerterbuch/$ziel.dict
  # Whole tournament files for the tournament; the other readers' faults show
  # in short inputs, which run many times faster.
  local laenge=4096
  local mehr=()
  local asan=$ASAN_OPTIONS
  case $ziel in
    # One program for all inputs keeps what a program keeps between two files
    # (caches, the settings store); libFuzzer would take that for a leak after
    # nearly every input and run it twice. Lost memory still shows at the end.
    # Its inputs touch so much code that weighing every feature for the
    # entropic schedule took a fifth of the time: the plain schedule.
    # Every input allocates some hundred thousand times: no allocation stacks at
    # all (the access that goes wrong still has its own), and a quarantine of
    # 8 MB instead of a quarter gigabyte: memory comes back while it is still in
    # the cache (32 MB cost a sixth more time, 256 MB page faults on top).
    turnierdatei) korpus+=(tests/data); laenge=32768; mehr=(-detect_leaks=0 -entropic=0)
      asan+=:malloc_context_size=0:quarantine_size_mb=8 ;;
    inidatei) korpus+=(tests/data); woerterbuch=fuzz/woerterbuch/turnierdatei.dict ;;
    einstellungen) laenge=8192 ;;
    # The editor reads the same files as the plan.
    paarwerk) korpus+=(fuzz/korpus/spielmatrix); woerterbuch=fuzz/woerterbuch/spielmatrix.dict ;;
  esac
  mkdir -p "${korpus[0]}"
  local rc=0
  ASAN_OPTIONS=$asan "$PRUEFBAU"/fuzz/"$ziel"_fuzz -max_total_time="$sekunden" -max_len="$laenge" -timeout=120 -rss_limit_mb=4096 \
    -dict="$woerterbuch" -artifact_prefix="$PRUEFBAU"/funde/"$ziel"- -print_final_stats=1 -print_funcs=0 \
    "${mehr[@]}" "${korpus[@]}" >"$PRUEFBAU"/fuzz-"$ziel".log 2>&1 || rc=$?
  echo "$rc" >"$PRUEFBAU"/fuzz-"$ziel".rc
}

# One target per core at a time.
kerne=$(nproc)
echo "Fuzzen: ${ziele[*]} (je $sekunden s, $kerne gleichzeitig)"
for ziel in "${ziele[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kerne" ]; do wait -n || true; done
  rm -f "$PRUEFBAU"/fuzz-"$ziel".rc
  fuzzen "$ziel" &
done
wait

befund=0
for ziel in "${ziele[@]}"; do
  log="$PRUEFBAU"/fuzz-$ziel.log
  # A crash prints the stats twice.
  wert() { grep -E "^stat::$1:" "$log" | awk '{print $2}' | head -n 1 || true; }
  echo "$ziel: $(wert number_of_executed_units) Eingaben, $(wert average_exec_per_sec)/s," \
    "Spitzenspeicher $(wert peak_rss_mb) MB, Korpus $(ls "$PRUEFBAU"/korpus/"$ziel" | wc -l) Dateien"
  if [ "$(cat "$PRUEFBAU"/fuzz-"$ziel".rc 2>/dev/null || echo 1)" != 0 ]; then
    tail -n 60 "$log"
    echo "Befund in $ziel: "$PRUEFBAU"/funde/ (Protokoll $log)" >&2
    befund=1
  fi
done
exit $befund
