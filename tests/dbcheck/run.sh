#!/usr/bin/env bash
# The checks of SQL against a live server: starts a private PostgreSQL server
# (scripts/pg.sh), loads schema.sql into a fresh database and runs against it
# the server cases of the dbcheck tests (ctest skips them without a server)
# and the command-line cases of cases/ (format: tests/cli/README.md).
#
#   tests/dbcheck/run.sh BUILD_DIR
set -uo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(realpath "$1") || exit 2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

tmp=$(mktemp -d)
chmod 755 "$tmp"
mkdir "$tmp/pg"
cleanup() {
  "$root/scripts/pg.sh" stop "$tmp/pg" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$root/scripts/pg.sh" start "$tmp/pg" || { echo "FAIL: cannot start PostgreSQL"; exit 1; }
# shellcheck disable=SC1091
. "$tmp/pg/pg.env"
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "CREATE DATABASE dbcheck" &&
  psql -X -q -v ON_ERROR_STOP=1 -d dbcheck -f "$here/schema.sql" ||
  { echo "FAIL: cannot load the schema"; exit 1; }

failed=0
CVD_TEST_DB="dbname=dbcheck" "$build/tests/dbcheck/dbcheck_tests" --gtest_brief=1 --gtest_filter='Server*' || failed=1
CVD_CLI_CASES="$here/cases" "$build/tests/cli/cli_tests" --gtest_brief=1 || failed=1
if [[ $failed -eq 0 ]]; then
  echo "SQL checks against the server: all passed"
else
  echo "FAIL: SQL checks against the server"
  exit 1
fi
