# The build the tests and the fuzz targets share (sourced by werkzeuge/turnier.sh
# and fuzz/fuzzen.sh): clang with AddressSanitizer and UBSan, libFuzzer coverage
# in every object, in build-pruefen. -O1 with line tables only: the sanitizers'
# reports still name file and line, and the build takes far less time than at
# -O2 with full debug information.
#   pruefbau [cmake --build arguments...]
PRUEFBAU=build-pruefen

pruefbau() {
  CC=clang CXX=clang++ cmake -S . -B "$PRUEFBAU" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    -DTURNIER_WERROR=ON -DTURNIER_FUZZ=ON >/dev/null
  cmake --build "$PRUEFBAU" -j "$(nproc)" "$@"
}
