#!/usr/bin/env bash
# Type-checks the TypeScript fragments generated from the ws fixture:
#   check.sh SRCDIR WORKDIR
# Every NAME_generated_copy_pastable.txt below SRCDIR becomes a module: the
# methods (between the two heading lines) inside a client class that holds
# a typed HTTP client stub (ts/http_stub.ts) in this.http, the record classes
# after it. tsc compiles each module without emitting anything.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
work=$2
mkdir -p "$work"
cp "$here/ts/http_stub.ts" "$work/"

status=0
mapfile -t texts < <(find "$src" -name '*_generated_copy_pastable.txt' | sort)
[[ ${#texts[@]} -gt 0 ]] || { echo "  FAIL: no TypeScript text generated"; exit 1; }
for txt in "${texts[@]}"; do
  name=$(basename "$txt" _generated_copy_pastable.txt)
  ts="$work/$name.ts"
  if ! grep -q '^// Functions ---' "$txt" || ! grep -q '^// Beans ---' "$txt"; then
    echo "  FAIL: $name: the heading lines are missing"; status=1; continue
  fi
  {
    echo "import { HttpClient } from './http_stub'"
    echo "// Go types that the fragments name as they are"
    echo "type int64 = number"
    echo "declare namespace time { type Time = string }"
    echo "export class Client {"
    echo "    constructor(private http: HttpClient) {}"
    sed -n '/^\/\/ Functions ---/,/^\/\/ Beans ---/{/^\/\/ \(Functions\|Beans\) ---/d;p}' "$txt"
    echo "}"
    sed -n '/^\/\/ Beans ---/,${/^\/\/ Beans ---/d;p}' "$txt"
  } > "$ts"
  if tsc --noEmit --target es2017 --lib es2017,dom --module es2015 --moduleResolution node "$ts" >"$work/$name.log" 2>&1; then
    echo "  ok: $name: the TypeScript methods and classes type-check"
  else
    cat "$work/$name.log"; echo "  FAIL: $name: tsc"; status=1
  fi
done
exit $status
