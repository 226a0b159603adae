#!/usr/bin/env bash
# Times `cvdgen -vet -db` on one definition file of N SQL functions (default
# 1000) against a private local PostgreSQL server, beside N round trips of
# the extended protocol measured with pgbench on the same server.
#
#   tests/dbcheck/bench.sh CVDGEN [N]
set -euo pipefail

[[ $# -ge 1 && -x "$1" ]] || { echo "usage: $0 CVDGEN [N]" >&2; exit 2; }
cvdgen=$(realpath "$1")
n=${2:-1000}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

tmp=$(mktemp -d)
chmod 755 "$tmp"
mkdir "$tmp/pg"
trap '"$root/scripts/pg.sh" stop "$tmp/pg" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
"$root/scripts/pg.sh" start "$tmp/pg"
# shellcheck disable=SC1091
. "$tmp/pg/pg.env"
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "CREATE DATABASE dbcheck"
psql -X -q -v ON_ERROR_STOP=1 -d dbcheck -f "$here/schema.sql"

proj=$tmp/project
mkdir -p "$proj/src/bench" "$proj/template"
"$cvdgen" -s se > "$proj/template/se.tpl"
{
  printf 'package bench\n\nimport type ( "time"\n "database/sql" )\n\n'
  printf 'type Person struct {\n    Id int\n    Name string\n    Nick sql.NullString\n    Born time.Time\n    Balance float64\n}\n'
  for ((i = 0; i < n; i++)); do
    case $((i % 4)) in
      0) printf 'func P%d(id int) Person <<\nselect id, name, nick, born, balance\n  from person\n where id = $1\n>>\n' "$i" ;;
      1) printf 'func N%d() []string <<\nselect name from person order by id\n>>\n' "$i" ;;
      2) printf 'func C%d(item string) int <<\nselect count(*) from "Order Line" where item = $1\n>>\n' "$i" ;;
      3) printf 'func U%d(id int, name string) <<\nupdate person set name = $2 where id = $1\n>>\n' "$i" ;;
    esac
  done
} > "$proj/src/bench/bench-se.cvd"

# seconds CMD...: the wall time of the fastest of three runs.
seconds() {
  local best=""
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s.%N)
    "$@" > "$tmp/out" 2>&1 || { cat "$tmp/out"; echo "FAIL: $*"; exit 1; }
    t1=$(date +%s.%N)
    best=$(echo "$t0 $t1 $best" | awk '{ d = $2 - $1; if ($3 == "" || d < $3) print d; else print $3 }')
  done
  echo "$best"
}

cd "$proj"
vet=$(seconds "$cvdgen" -vet)
db=$(seconds "$cvdgen" -vet -db "dbname=dbcheck")
grep -qx "0 errors, 0 warnings, 0 notes" "$tmp/out" || { cat "$tmp/out"; echo "FAIL: the benchmark project has findings"; exit 1; }
echo 'SELECT 1;' > "$tmp/one.sql"
pgbench -n -M extended -t "$n" -f "$tmp/one.sql" dbcheck > "$tmp/pgbench" 2>&1
trips=$(awk '/latency average/ { print $4 / 1000 }' "$tmp/pgbench")
awk -v n="$n" -v vet="$vet" -v db="$db" -v trip="$trips" 'BEGIN {
  printf "%d functions: cvdgen -vet %.3f s, cvdgen -vet -db %.3f s (%.3f s for the server checks, %.3f ms a function)\n",
    n, vet, db, db - vet, (db - vet) * 1000 / n
  printf "%d round trips of SELECT 1 (pgbench, extended protocol): %.3f s\n", n, trip * n
}'
