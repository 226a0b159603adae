#!/usr/bin/env bash
# Builds the project and its libFuzzer targets with clang, AddressSanitizer
# and UBSan, and runs each target for the given number of seconds, one after
# another or, with -j, all at once.
#   fuzz/run.sh [-j] SECONDS [parse|engine|emit|pipeline ...]
# SECONDS 0 only builds.
# Seeds come from the test fixtures; each target's corpus grows in
# $BUILD/fuzz-corpus/<target> and findings land in $BUILD/fuzz-artifacts/.
# BUILD defaults to build-fuzz; CVD_TESTS=ON builds the tests there as well.
set -euo pipefail
cd "$(dirname "$0")/.."
parallel=0
if [[ "${1:-}" == "-j" ]]; then parallel=1; shift; fi
[[ $# -ge 1 ]] || { echo "usage: $0 [-j] SECONDS [TARGET...]" >&2; exit 2; }
seconds=$1; shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(parse engine emit pipeline)
build=${BUILD:-build-fuzz}
root=$PWD

# A build type of its own: only these flags, -O1 for quick builds under the sanitizers.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_COMPILER=clang++ \
  -DCVD_FUZZ=ON -DCVD_TESTS="${CVD_TESTS:-OFF}" \
  -DCMAKE_CXX_FLAGS="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
ninja -C "$build" >/dev/null || { ninja -C "$build" | grep -v '^\[' >&2; exit 1; }
[[ $seconds == 0 ]] && exit 0

# Seeds: definitions, templates and the engine corpus's templates. Engine
# inputs start with an options byte (1: the delimiters « and »); pipeline
# inputs with a template choice (0-4: built-in, 5: own template, then
# "\n%%%%\n" and the definition).
seeds=$build/fuzz-seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{parse,engine,emit,pipeline}
n=0
while IFS= read -r -d '' f; do
  n=$((n + 1))
  cp "$f" "$seeds/parse/$n"
  for k in 0 1 2 3 4; do { printf "\\x0$k"; cat "$f"; } > "$seeds/pipeline/$n-$k"; done
  case_dir=${f%%/tree/*}
  for t in "$case_dir"/tree/template/*.tpl; do
    [[ -f "$t" ]] && { printf '\x05'; cat "$t"; printf '\n%%%%%%%%\n'; cat "$f"; } > "$seeds/pipeline/$n-own"
  done
done < <(find tests examples -name '*.cvd' -type f -print0)
while IFS= read -r -d '' f; do
  n=$((n + 1))
  cp "$f" "$seeds/emit/$n"
  { printf '\x01'; cat "$f"; } > "$seeds/engine/$n"
done < <(find templates tests -name '*.tpl' -type f -print0)
for f in tests/engine/corpus/*.txt; do
  awk -v dir="$seeds/engine" -v base="$(basename "$f" .txt)" '
    /^=== / { if (body != "") { n++; printf "%c%s", 0, body > (dir "/" base "-" n); close(dir "/" base "-" n) }; body = ""; intpl = 0; next }
    /^--- template/ { intpl = 1; next }
    /^--- / { intpl = 0; next }
    intpl { body = body $0 "\n" }
    END { if (body != "") { n++; printf "%c%s", 0, body > (dir "/" base "-" n) } }' "$f"
done

dict() {
  case $1 in
    parse) echo "$root/fuzz/definition.dict" ;;
    engine|emit) echo "$root/fuzz/template.dict" ;;
    pipeline) cat "$root/fuzz/definition.dict" "$root/fuzz/template.dict" > "$build/pipeline.dict"; echo "$build/pipeline.dict" ;;
  esac
}

run() {
  local t=$1 corpus=$build/fuzz-corpus/$1 artifacts=$build/fuzz-artifacts/$1/
  mkdir -p "$corpus" "$artifacts"
  "$build/fuzz/${t}_fuzz" "$corpus" "$seeds/$t" -dict="$(dict "$t")" -max_total_time="$seconds" \
    -timeout=60 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" \
    >"$build/fuzz-$t.log" 2>&1 || { echo "fuzz $t: FINDING, see $build/fuzz-$t.log and $artifacts" >&2; return 1; }
  echo "fuzz $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" | grep -o '[0-9]*$') runs," \
    "corpus $(ls "$corpus" | wc -l) inputs, no finding"
}

status=0
if [[ $parallel == 1 ]]; then
  pids=()
  for t in "${targets[@]}"; do run "$t" & pids+=($!); done
  for p in "${pids[@]}"; do wait "$p" || status=1; done
else
  for t in "${targets[@]}"; do run "$t" || status=1; done
fi
exit $status
