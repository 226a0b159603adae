#!/usr/bin/env bash
# Runs every performance measurement of cvdgen and writes docs/performance.md
# with a table of figures and ratios and docs/performance.png (time and
# memory against the number of functions in one file).
#   bench/run.sh           set up, build, measure (a few minutes)
#   bench/run.sh --smoke   tiny sizes into a scratch directory: proves the
#                          script works, times nothing that matters
#                          (BENCH_KEEP=DIR keeps its document in DIR)
#   CVDGEN=path            measure that binary instead of building build/cvdgen
#   BENCH_DOCS=dir         write the document there instead of docs/
# The machine may be shared: whole-process figures are medians (hyperfine)
# with their CPU time beside the wall time, parse figures are CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

smoke=0
[[ "${1:-}" == "--smoke" ]] && smoke=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ((smoke)); then
  sizes=(50 100 200)
  files=4 perfile=3 runs=2 parseN=1000
  docs=$work/docs
else
  scripts/setup.sh --bench
  [[ -n "${CVDGEN:-}" ]] || scripts/build.sh -DCVD_TESTS=ON
  sizes=(10000 20000 40000 80000 160000)
  files=2000 perfile=20 runs=5 parseN=10000
  docs=${BENCH_DOCS:-$root/docs}
fi
ninja -C build parse_bench >/dev/null
cvd=${CVDGEN:-$root/build/cvdgen}
mkdir -p "$docs"

# project DIR ARGS...: a generated project with the built-in se template saved in it.
project() {
  local dir=$1
  shift
  bench/genproject.sh "$@"
  mkdir -p "$dir/template"
  "$cvd" -s se > "$dir/template/se.tpl"
}

# peak CMD...: runs CMD in the current directory; prints "wall cpu maxrss_kb".
peak() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > /dev/null
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}

# hyperfine_row CSV ROW: the median (seconds) and CPU (user+system) of the ROW-th command.
hyperfine_row() {
  awk -F, -v row="$2" 'NR == row + 1 { printf "%.4f %.4f\n", $4, $5 + $6 }' "$1"
}

echo "== one file of N functions"
: > "$work/scale.dat"
for n in "${sizes[@]}"; do
  dir=$work/one-$n
  project "$dir" one "$dir" "$n"
  read -r wall cpu rss < <(cd "$dir" && peak "$cvd" -quiet)
  read -r _ _ rss1 < <(cd "$dir" && peak "$cvd" -1)
  read -r _ _ rss2 < <(cd "$dir" && peak "$cvd" -2)
  out=$(cat "$dir"/src/big/*_generated_* | wc -c)
  in=$(wc -c < "$dir"/src/big/big-se.cvd)
  echo "$n $wall $cpu $rss $rss1 $rss2 $out $in" | tee -a "$work/scale.dat"
  rm -rf "$dir"
done

echo "== $files files of $perfile functions"
many=$work/many
project "$many" many "$many" "$files" "$perfile"
(cd "$many" && "$cvd" -quiet)
# The tree cvdgen generates, alone, for cp -r to copy.
mkdir -p "$work/tree"
(cd "$many" && find src -name '*_generated_*' -exec cp --parents -t "$work/tree" {} +)
generated_bytes=$(du -sb "$work/tree" | cut -f1)
hyperfine --style none --runs "$runs" --export-csv "$work/many.csv" \
  --command-name "cp -r" --prepare "rm -rf '$work/copy'" "cp -r '$work/tree' '$work/copy'" \
  --command-name "cvdgen" --prepare "find '$many/src' -name '*_generated_*' -delete" "cd '$many' && '$cvd' -quiet" \
  --command-name "cvdgen again" --prepare "true" "cd '$many' && '$cvd' -quiet" > /dev/null
read -r cp_wall cp_cpu < <(hyperfine_row "$work/many.csv" 1)
read -r gen_wall gen_cpu < <(hyperfine_row "$work/many.csv" 2)
read -r again_wall again_cpu < <(hyperfine_row "$work/many.csv" 3)

# Where the time of a re-run over the up-to-date tree goes (when perf may sample here).
profile=""
if command -v perf > /dev/null && (cd "$many" && perf record -q -g -o "$work/perf.data" "$cvd" -quiet) > /dev/null 2>&1; then
  profile=$(perf report -i "$work/perf.data" --no-children --stdio --percent-limit 2 2> /dev/null |
    grep -E '^ +[0-9.]+%' | head -15 | awk '{ $2 = ""; $3 = ""; print "    " $0 }' || true)
fi

echo "== parser"
bench=$root/build/tests/parse/parse_bench
"$bench" --benchmark_filter="^BM_Grok/$parseN\$|^BM_GrokImports/|^BM_GrokInjection/" \
  --benchmark_min_time=$((smoke ? 0 : 1)) --benchmark_format=csv 2> /dev/null > "$work/parse.csv" ||
  "$bench" --benchmark_filter="^BM_Grok/$parseN\$" --benchmark_format=csv > "$work/parse.csv"
# cpu_time of a row, in the benchmark's unit (ms).
parse_cpu() { awk -F, -v name="\"$1\"" '$1 == name { print $4 }' "$work/parse.csv"; }
grok_us=$(awk -v ms="$(parse_cpu "BM_Grok/$parseN")" -v n="$parseN" 'BEGIN { printf "%.2f", ms * 1000 / n }')
model_bytes=$(awk -F, -v name="\"BM_Grok/$parseN\"" '$1 == name { printf "%.0f", $NF }' "$work/parse.csv")
imports_ratio=$(awk -v a="$(parse_cpu BM_GrokImports/10000)" -v b="$(parse_cpu BM_GrokImports/40000)" 'BEGIN { if (a > 0) printf "%.2f", b / a; else print "-" }')
inject_ratio=$(awk -v a="$(parse_cpu BM_GrokInjection/10000)" -v b="$(parse_cpu BM_GrokInjection/40000)" 'BEGIN { if (a > 0) printf "%.2f", b / a; else print "-" }')

# The engine against Go's text/template, when the reference program is there.
# It runs the engine benchmark of build/, which CVDGEN does not change.
engine_rows=""
if [[ -x bench/goref/run.sh ]]; then
  engine_rows=$(bench/goref/run.sh "$root/build/cvdgen" $((smoke ? 100 : 10000)) || echo "| 4. Engine | ≥ 4× Go | the comparison failed | no |")
fi

echo "== plot"
gnuplot <<EOF
set terminal pngcairo size 900,520 noenhanced font ",10"
set output "$docs/performance.png"
set title "cvdgen -quiet on one definition file of N functions"
set xlabel "functions (N)"
set ylabel "wall time (s)"
set y2label "peak memory (MB)"
set ytics nomirror
set y2tics
set key top left
set grid
plot "$work/scale.dat" using 1:2 with linespoints title "wall time (s)", \
     "$work/scale.dat" using 1:(\$4/1024) axes x1y2 with linespoints title "peak memory -quiet (MB)", \
     "$work/scale.dat" using 1:(\$5/1024) axes x1y2 with linespoints title "peak memory -1 (MB)"
EOF

echo "== $docs/performance.md"
# verdict VALUE LIMIT: "yes" when VALUE <= LIMIT.
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v != "" && v + 0 <= l + 0) ? "yes" : "no" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
last=${sizes[-1]}
read -r _ last_wall last_cpu last_rss last_rss1 last_rss2 last_out last_in < <(tail -1 "$work/scale.dat")
many_ratio=$(ratio "$gen_wall" "$cp_wall")
again_ratio=$(ratio "$again_wall" "$cp_wall")
rss_mb=$((last_rss / 1024))
model_mb=$(awk -v b="$model_bytes" -v n="$last" 'BEGIN { printf "%.0f", b * n / 1048576 }')
base_kb=$(cd "$work" && peak "$cvd" -s se | awk '{ print $3 }')
dump_mb=$(((last_rss1 - base_kb) / 1024))
{
  echo "# Performance"
  echo
  echo "Written by \`bench/run.sh\` on $(date -u +%Y-%m-%d) ($(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg) at the end)."
  echo "Whole processes: medians of $runs runs (hyperfine) and \`/usr/bin/time\`; parse figures: CPU time (Google Benchmark)."
  echo "The benchmark projects come from \`bench/genproject.sh\`: ten kinds of function, a record type per ten functions."
  echo
  echo "## Targets"
  echo
  echo "| Target | Limit | Measured | Met |"
  echo "|---|---|---|---|"
  echo "| 1. Many files: $files files × $perfile functions against \`cp -r\` of the generated tree | ≤ 2.5× | ${many_ratio}× (${gen_wall} s against ${cp_wall} s) | $(verdict "$many_ratio" 2.5) |"
  echo "| 2. Re-run over an up-to-date tree against \`cp -r\` | ≤ 1× | ${again_ratio}× (${again_wall} s) | $(verdict "$again_ratio" 1) |"
  echo "| 3. Model memory per function (mixed parse benchmark, $parseN functions) | ≤ 1024 B | ${model_bytes} B | $(verdict "$model_bytes" 1024) |"
  echo "| 3. Peak memory of \`cvdgen -quiet\`, $last functions | ≤ 400 MB | ${rss_mb} MB | $(verdict "$rss_mb" 400) |"
  echo "| 3. \`-1\`, $last functions: peak above the bare process, against the model | ≤ model + 10 MB (model ≈ ${model_mb} MB) | ${dump_mb} MB (the definition file: $((last_in / 1048576)) MB) | $(verdict "$dump_mb" $((model_mb + 10))) |"
  [[ -n "$engine_rows" ]] && echo "$engine_rows"
  echo "| 5. Parse: \`Grok\` CPU per function, mixed benchmark | ≤ 3 µs | ${grok_us} µs | $(verdict "$grok_us" 3) |"
  echo
  echo "## Figures"
  echo
  echo "One definition file of N functions (\`cvdgen -quiet\`; peak memory also for \`-1\` and \`-2\`; output is what the three generated files hold):"
  echo
  echo "| N | wall (s) | CPU (s) | time(N)/time(N/2) | peak -quiet (MB) | peak -1 (MB) | peak -2 (MB) | input (MB) | output (MB) |"
  echo "|---|---|---|---|---|---|---|---|---|"
  awk '{ r = (prev > 0) ? sprintf("%.2f", $3 / prev) : "-"; prev = $3
         printf "| %d | %s | %s | %s | %.0f | %.0f | %.0f | %.1f | %.1f |\n", $1, $2, $3, r, $4/1024, $5/1024, $6/1024, $8/1048576, $7/1048576 }' "$work/scale.dat"
  echo
  echo "The ratio column uses CPU time, which a shared machine disturbs less than wall time."
  echo
  echo "![time and memory against N](performance.png)"
  echo
  echo "$files files × $perfile functions ($((generated_bytes / 1024)) KB generated), medians:"
  echo
  echo "| Command | wall (s) | CPU (s) |"
  echo "|---|---|---|"
  echo "| \`cp -r\` of the generated tree | $cp_wall | $cp_cpu |"
  echo "| \`cvdgen -quiet\`, nothing generated yet | $gen_wall | $gen_cpu |"
  echo "| \`cvdgen -quiet\` again, tree up to date | $again_wall | $again_cpu |"
  echo
  echo "Parser (CPU time): import statements, time(40,000)/time(10,000) = ${imports_ratio} (4 is linear);"
  echo "one SQL line of \`(t)\` groups with an injected name, time(40,000)/time(10,000) = ${inject_ratio}."
  if [[ -n "$profile" ]]; then
    echo
    echo "Profile of a re-run of the many-files project over its up-to-date tree (\`perf record -g\`, self time, entries of 2% and more):"
    echo
    echo '```'
    echo "$profile"
    echo '```'
  fi
  if [[ -f bench/notes.md ]]; then
    echo
    cat bench/notes.md
  fi
} > "$docs/performance.md"
((smoke)) && [[ -n "${BENCH_KEEP:-}" ]] && cp -r "$docs" "$BENCH_KEEP"
((smoke)) && grep -q "| 5. Parse" "$docs/performance.md" && test -s "$docs/performance.png"
echo "done: $docs/performance.md"
