#!/usr/bin/env bash
# Runs the README's walk-through (the sh block after "<!-- walk-through -->")
# as it stands, in a copy of the demo project, the support package and
# scripts/pg.sh, with the given cvdgen first on PATH. Go runs offline.
#
#   tests/docs/walkthrough.sh CVDGEN
set -uo pipefail

[[ $# -eq 1 && -x "$1" ]] || { echo "usage: $0 CVDGEN" >&2; exit 2; }
cvdgen=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)

tmp=$(mktemp -d)
chmod 755 "$tmp"   # the server runs as postgres when we are root
trap '"$tmp/repo/scripts/pg.sh" stop "$tmp/repo/examples/demo/pgdata" >/dev/null 2>&1; rm -rf "$tmp"' EXIT

awk '/^<!-- walk-through -->$/ { on = 1; next }
     on && /^```sh$/ { inside = 1; next }
     inside && /^```$/ { exit }
     inside { print }' "$root/README.md" >"$tmp/walkthrough.sh"
[[ -s "$tmp/walkthrough.sh" ]] || { echo "FAIL: no walk-through block in README.md"; exit 1; }

mkdir -p "$tmp/repo/examples" "$tmp/repo/scripts" "$tmp/repo/support" "$tmp/bin"
cp -r "$root/examples/demo" "$tmp/repo/examples/demo"
rm -rf "$tmp/repo/examples/demo/template" "$tmp/repo/examples/demo/pgdata"
find "$tmp/repo/examples/demo" \( -name '*_generated*' -o -name 'go.mod' -o -name 'go.sum' \) -delete
cp "$root/scripts/pg.sh" "$tmp/repo/scripts/"
cp -r "$root/support/go" "$tmp/repo/support/go"
ln -s "$cvdgen" "$tmp/bin/cvdgen"

if (cd "$tmp/repo" && env -u GO111MODULE -u GOFLAGS GOPROXY=off PATH="$tmp/bin:$PATH" \
    bash -euo pipefail "$tmp/walkthrough.sh") >"$tmp/log" 2>&1 &&
    grep -q '^customer 1: Ann$' "$tmp/log" && grep -q '^ok .*src/shop' "$tmp/log"; then
  echo "ok:   the README's walk-through"
  echo "walk-through test: all passed"
else
  cat "$tmp/log"
  echo "FAIL: the README's walk-through"
  exit 1
fi
