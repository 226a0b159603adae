#!/usr/bin/env bash
# Writes a benchmark project, the same bytes on every run:
#   bench/genproject.sh one DIR N      one definition file of N functions
#   bench/genproject.sh many DIR M K   M definition files of K functions each
# The functions cycle through ten kinds (records, lists, channels, maps, maps
# of lists, batches, injected names, code payloads), with run blocks and
# flags; every tenth function brings a record type of its own.
set -euo pipefail

usage() { echo "usage: $0 one DIR N | many DIR M K" >&2; exit 2; }
[[ $# -ge 3 ]] || usage
mode=$1 dir=$2

# definition PACKAGE N: the text of one definition file of N functions.
definition() {
  awk -v pkg="$1" -v n="$2" 'BEGIN {
    printf "package %s\n\nimport type (\n    \"database/sql\"\n)\n\n", pkg
    for (i = 0; i < n; i++) {
      if (i % 10 == 0) {
        r = "Row" i
        printf "type %s struct {\n    Id int\n    Name string\n    Email sql.NullString\n    Qty int\n}\n\n", r
      }
      k = i % 10
      if (k == 0) printf "func ById%d(id int) %s flag:returnJson <<\nselect id, name, email, qty\n  from customer\n where id = $1\n>>\nrun {{\n    id := %d\n}}\n{{\n    _ = _result\n}}\n\n", i, r, i
      else if (k == 1) printf "func NameOf%d(id int) string <<\nselect name from customer where id = $1 and note <> '\''$2'\''\n>>\n\n", i
      else if (k == 2) printf "func All%d() []%s flag:returnJson <<\nselect id, name, email, qty from customer order by id\n>>\nrun\n\n", i, r
      else if (k == 3) printf "func Named%d(name string, lim int) []%s <<\nselect id, name, email, qty\n  from customer\n where name = $1\n limit $2\n>>\nrun {{\n    name := \"Ann\"\n    lim := 3\n}}\n\n", i, r
      else if (k == 4) printf "func Stream%d() chan %s <<\nselect id, name, email, qty from customer\n>>\n\n", i, r
      else if (k == 5) printf "func Names%d() map[int]string <<\nselect id, name from customer\n>>\n\n", i
      else if (k == 6) printf "func Grouped%d() map[int][]%s flag:returnJson <<\nselect id, id, name, email, qty from customer\n>>\nrun\n\n", i, r
      else if (k == 7) printf "func Add%d(rows []%s) <<\ninsert into customer (id, name, email, qty)\n values ($1, $2, $3, $4)\n>>\n\n", i, r
      else if (k == 8) printf "func Count%d(tname injection, minid int) int flag:returnJson <<\nselect count(*) from tname\n where id >= $1\n>>\nrun {{\n    tname := \"customer\"\n    minid := 1\n}}\n\n", i
      else printf "func Double%d(n int) int {{\n    _result = 2 * n\n    return\n}}\nrun {{\n    n := 21\n}}\n\n", i
    }
  }'
}

case $mode in
  one)
    [[ $# -eq 3 ]] || usage
    mkdir -p "$dir/src/big"
    definition big "$3" > "$dir/src/big/big-se.cvd"
    ;;
  many)
    [[ $# -eq 4 ]] || usage
    for ((m = 0; m < $3; m++)); do
      mkdir -p "$dir/src/p$m"
      definition "p$m" "$4" > "$dir/src/p$m/p$m-se.cvd"
    done
    ;;
  *) usage ;;
esac
