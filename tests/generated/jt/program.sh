#!/usr/bin/env bash
# Builds and runs the Go executable generated from the jt fixture:
#   program.sh GOPATHDIR BINDIR     (PG* variables name the test database)
# It calls the run functions of package demo in definition order; its output
# must be what go-run.out holds: Percent fails with an error text that holds
# a %, which is printed as it is.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$2
mkdir -p "$bin"
go build -o "$bin/persons" executable/demo || exit 1

status=0
check() { if eval "$2"; then echo "  ok: $1"; else echo "  FAIL: $1"; status=1; fi; }
"$bin/persons" >"$bin/persons.out" 2>"$bin/persons.err"; rc=$?
check "persons exits with 0" '[[ $rc -eq 0 ]] || { cat "$bin/persons.err"; false; }'
check "persons logs only the error of Percent" \
  '[[ $(wc -l <"$bin/persons.err") -eq 1 && $(cat "$bin/persons.err") == *"Percent() : "*"\"x%y\""* ]] || { cat "$bin/persons.err"; false; }'
check "persons prints each run function's heading and result, in order" \
  'diff -u "$here/go-run.out" "$bin/persons.out"'
notes() { psql -X -tA -c "select count(*) from note where body = '$1'"; }
check "persons stored the notes of its batch and insert" '[[ $(notes "batch from Go") == 2 && $(notes "note from Go") == 1 ]]'
exit $status
