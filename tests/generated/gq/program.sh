#!/usr/bin/env bash
# Builds and runs the programs generated from the gq fixture:
#   program.sh GOPATHDIR BINDIR     (PG* variables name the test database)
# report -help prints the usage and runs nothing; report without options runs
# its run blocks against the database named by its own settings, whatever
# PGDATABASE, PGUSER and PGPASSWORD say.
set -uo pipefail
bin=$2
mkdir -p "$bin"
go build -o "$bin/report" report && go build -o "$bin/hello" hello || exit 1

notes() { psql -X -tA -c "select count(*) from note where body = 'written by the report program'"; }
status=0
check() { if eval "$2"; then echo "  ok: $1"; else echo "  FAIL: $1"; status=1; fi; }

for p in report hello; do
  out=$("$bin/$p" -help 2>&1); rc=$?
  check "$p -help does not print the password" '[[ "$out" != *cvdgen-pw* ]]'
  check "$p -help exits with 0" "[[ $rc -eq 0 ]]"
  check "$p -help prints the usage" '[[ "$out" == *"-help"*"Show usage"* ]]'
done
check "report -help runs nothing" '[[ $(notes) == 0 ]]'

out=$(PGDATABASE=nowhere PGUSER=nobody PGPASSWORD=wrong "$bin/report" 2>"$bin/stderr"); rc=$?
check "report exits with 0" "[[ $rc -eq 0 ]]"
check "report logs no error" '[[ ! -s "$bin/stderr" ]] || { cat "$bin/stderr"; false; }'
check "report runs the run blocks" '[[ "$out" == "listing customers" ]]'
check "report inserts one note through its own settings" '[[ $(notes) == 1 ]]'
check "report never prints the password" '! { echo "$out"; cat "$bin/stderr"; } | grep -q cvdgen-pw'
exit $status
