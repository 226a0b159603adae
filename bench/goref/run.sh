#!/usr/bin/env bash
# The engine against Go's text/template: se.tpl over the model of one
# definition file of N functions, execution only (each template parsed once),
# medians of several runs. Prints the row of the performance table.
#   bench/goref/run.sh BUILD/cvdgen N [RUNS]
set -euo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 BUILD/cvdgen N [RUNS]" >&2; exit 2; }
build=$(cd "$(dirname "$1")" && pwd)
n=$2
runs=${3:-7}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ninja -C "$build" engine_bench > /dev/null
GO111MODULE=off GOFLAGS= GOCACHE="$build/gocache" go build -o "$work/goref" "$root/bench/goref/main.go"

"$root/bench/genproject.sh" one "$work/project" "$n"
definition="$work/project/src/big/big-se.cvd"
cpp_us=$("$build/tests/engine/engine_bench" "$definition" "$root/templates/se.tpl" "$runs" "$work/model.json" "$work/cpp.out")
go_us=$("$work/goref" "$work/model.json" "$root/templates/se.tpl" "$runs" "$work/go.out")

same="outputs identical"
cmp -s "$work/cpp.out" "$work/go.out" || same="OUTPUTS DIFFER"
ratio=$(awk -v c="$cpp_us" -v g="$go_us" 'BEGIN { printf "%.2f", g / c }')
met=$(awk -v r="$ratio" -v s="$same" 'BEGIN { print (r >= 4 && s == "outputs identical") ? "yes" : "no" }')
echo "| 4. Engine: \`se.tpl\` over the ToJson model of $n functions, execution against Go's text/template | ≥ 4× | ${ratio}× (engine $((cpp_us / 1000)) ms, Go $((go_us / 1000)) ms; $same) | $met |"
