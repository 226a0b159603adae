#!/usr/bin/env bash
# Generated-code tests: generates code with cvdgen from the fixture
# definitions of the templates se, s, gq, ws and jt, compares it with the
# golden files, and proves it against a private PostgreSQL server
# (scripts/pg.sh): go vet, the generated tests, and the fixture's own tests
# that call the generated functions (for ws through an HTTP test server). For
# gq and jt it also builds and runs the generated programs; for ws it
# type-checks the TypeScript text, for jt it compiles and runs the Java code.
#
#   tests/generated/run.sh CVDGEN [KEY...]      KEY: se, s, gq, ws or jt (default: all of templates/builtin.txt)
#   UPDATE_GOLDEN=1 tests/generated/run.sh CVDGEN   rewrites the golden files
#
# Layout per KEY: KEY/project/ is a project tree (definition files and the
# fixture's own Go tests); it is copied into a fresh directory, template/ gets
# templates/KEY.tpl, and cvdgen runs there without arguments. Everything below
# the project's src/ then goes to src/ of a temporary GOPATH, beside
# src/tendril (support/tendril: only GetDBH and LogErr); the fixtures of all KEYs share that
# GOPATH, so each uses package directories of its own. KEY/golden/ holds the
# generated files by their paths below src/. KEY/program.sh, when present,
# builds and runs the generated programs; KEY/check.sh, when present, checks
# the generated files that are not Go (TypeScript, Java). The se fixture is
# also built and tested as a Go module (module_mode below).
# Needs: go, the lib/pq sources in /usr/share/gocode, PostgreSQL's server;
# for ws tsc (node-typescript), for jt javac and Debian's Spring 4 and
# PostgreSQL JDBC jars in /usr/share/java.
set -uo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 CVDGEN [se|s|gq|ws|jt ...]" >&2; exit 2; }
cvdgen=$(realpath "$1") || exit 2
[[ -x "$cvdgen" ]] || { echo "$0: $1 is not an executable" >&2; exit 2; }
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

keys=("$@")
[[ ${#keys[@]} -gt 0 ]] || mapfile -t keys < <(awk '!/^#/ && NF { print $1 }' "$root/templates/builtin.txt")

tmp=$(mktemp -d)
chmod 755 "$tmp"
mkdir "$tmp/pg"
cleanup() {
  "$root/scripts/pg.sh" stop "$tmp/pg" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

# max_connections is explicit: the leak tests call functions more often than that.
PG_TEST_OPTIONS="-c max_connections=100" "$root/scripts/pg.sh" start "$tmp/pg" || { echo "FAIL: cannot start PostgreSQL"; exit 1; }
# shellcheck disable=SC1091
. "$tmp/pg/pg.env"
export PGDATABASE=postgres
psql_q() { psql -X -q -v ON_ERROR_STOP=1 "$@"; }

# The second database of the dbid tests: one customer.
psql_q -c "CREATE DATABASE cvd_other" &&
  psql_q -d cvd_other -f "$here/schema.sql" &&
  psql_q -d cvd_other -c "DELETE FROM customer WHERE id <> 1" ||
  { echo "FAIL: cannot load the schema"; exit 1; }
export TENDRIL_DB_2="dbname=cvd_other"

export GO111MODULE=off GOFLAGS=
gopath="$tmp/gopath"
export GOPATH="$gopath:/usr/share/gocode"
if [[ -z "${GOCACHE:-}" ]]; then
  GOCACHE=$(go env GOCACHE 2>/dev/null) || GOCACHE=""
  [[ -n "$GOCACHE" && "$GOCACHE" != off ]] || GOCACHE="$tmp/gocache"
  export GOCACHE
fi

# support/go/tendril, the package the README offers, on a GOPATH of its own.
mkdir -p "$tmp/support/src"
cp -r "$root/support/go/tendril" "$tmp/support/src/tendril"
if GOPATH="$tmp/support:/usr/share/gocode" go vet tendril &&
  GOPATH="$tmp/support:/usr/share/gocode" go test -count=1 tendril >"$tmp/tendril.log" 2>&1; then
  pass "support package tendril"
else
  cat "$tmp/tendril.log"; fail "support package tendril"
fi

# The generated code builds against the smallest support package a project
# may have: only the functions the lookups dbhgetter and errlogger name.
mkdir -p "$gopath/src"
cp -r "$here/support/tendril" "$gopath/src/tendril"

# refusals KEY: every definition of refusals.tsv for KEY stops the run with
# an error naming the file, the name and the reason, and writes nothing.
refusals() {
  local key=$1 k file text reason proj out rc n=0
  while IFS=$'\t' read -r k file text reason; do
    [[ "$k" == "$key" ]] || continue
    n=$((n + 1))
    proj="$tmp/refusal-$key-$n"
    mkdir -p "$proj/template" "$proj/src/$(dirname "$file")"
    cp "$root/templates/$key.tpl" "$proj/template/"
    printf "$text" >"$proj/src/$file"
    out=$(cd "$proj" && "$cvdgen" -quiet 2>&1 >/dev/null); rc=$?
    # The first line is the reason; the driver may add the place after it.
    if [[ $rc -ne 1 || "${out%%$'\n'*}" != "emitting template: src/$file: $reason" ]]; then
      fail "$key: refusal $n: status $rc, $out; want: src/$file: $reason"
    elif [[ $(find "$proj/src" -type f | wc -l) -ne 1 ]]; then
      fail "$key: refusal $n wrote files: $(find "$proj/src" -type f)"
    fi
  done < <(grep -v '^#' "$here/refusals.tsv")
  pass "$key: $n refused definitions"
}

# headers KEY: every generated file says so in the first line, in its
# language's comment form (Go's convention: ^// Code generated .* DO NOT EDIT\.$).
headers() {
  local key=$1 f first bad=0
  for f in "${files[@]}"; do
    first=$(head -n 1 "$proj/src/$f")
    case "$f" in
      *.sql) [[ "$first" == "-- Code generated by cvdgen. DO NOT EDIT." ]] ;;
      *) [[ "$first" =~ ^//\ Code\ generated\ .*\ DO\ NOT\ EDIT\.$ ]] ;;
    esac || { fail "$key: $f begins with $first"; bad=1; }
  done
  [[ $bad -eq 1 ]] || pass "$key: every generated file is marked as generated"
}

for key in "${keys[@]}"; do
  fixture="$here/$key"
  [[ -d "$fixture/project" ]] || { fail "$key: no fixture $fixture/project"; continue; }
  echo "== $key"

  # The template the program carries is the one in templates/.
  if cmp -s <("$cvdgen" -s "$key") <(cat "$root/templates/$key.tpl"; echo); then
    pass "$key: cvdgen -s $key prints templates/$key.tpl"
  else
    fail "$key: cvdgen -s $key differs from templates/$key.tpl"
  fi
  proj="$tmp/project-$key"
  cp -r "$fixture/project" "$proj"
  mkdir -p "$proj/template"
  cp "$root/templates/$key.tpl" "$proj/template/$key.tpl"

  db="cvd_$key"
  psql_q -c "CREATE DATABASE $db" && psql_q -d "$db" -f "$here/schema.sql" ||
    { fail "$key: cannot create database $db"; continue; }

  if ! (cd "$proj" && "$cvdgen") >"$tmp/gen-$key.log" 2>&1; then
    cat "$tmp/gen-$key.log"; fail "$key: cvdgen failed"; continue
  fi
  mapfile -t files < <(sed -n 's|^Generating: src/||p' "$tmp/gen-$key.log" | sort -u)
  [[ ${#files[@]} -gt 0 ]] || { cat "$tmp/gen-$key.log"; fail "$key: nothing generated"; continue; }
  pass "$key: generated ${files[*]}"
  headers "$key"
  refusals "$key"
  cp -r "$proj/src/." "$gopath/src/"

  golden="$fixture/golden"
  if [[ "${UPDATE_GOLDEN:-}" == 1 ]]; then
    rm -rf "$golden"
    for f in "${files[@]}"; do
      mkdir -p "$golden/$(dirname "$f")"
      cp "$proj/src/$f" "$golden/$f"
    done
    pass "$key: golden files written"
  else
    mapfile -t want < <(cd "$golden" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
    if [[ "${want[*]}" != "${files[*]}" ]]; then
      fail "$key: generated files [${files[*]}], golden files [${want[*]}]"
    fi
    for f in "${files[@]}"; do
      if [[ -f "$golden/$f" ]] && ! diff -u "$golden/$f" "$proj/src/$f"; then
        fail "$key: $f differs from its golden file"
      fi
    done
  fi

  mapfile -t pkgs < <(printf '%s\n' "${files[@]}" | xargs -n1 dirname | sort -u)
  if go vet "${pkgs[@]}"; then
    pass "$key: go vet ${pkgs[*]}"
  else
    fail "$key: go vet ${pkgs[*]}"; continue
  fi

  if [[ -x "$fixture/program.sh" ]]; then
    if PGDATABASE="$db" "$fixture/program.sh" "$gopath" "$tmp/bin-$key"; then
      pass "$key: the generated programs"
    else
      fail "$key: the generated programs"
    fi
  fi

  if [[ -x "$fixture/check.sh" ]]; then
    if PGDATABASE="$db" "$fixture/check.sh" "$proj/src" "$tmp/check-$key"; then
      pass "$key: the generated files that are not Go"
    else
      fail "$key: the generated files that are not Go"
    fi
  fi

  if PGDATABASE="$db" go test -count=1 -v "${pkgs[@]}" >"$tmp/test-$key.log" 2>&1; then
    pass "$key: go test ${pkgs[*]} ($(grep -c '^--- PASS' "$tmp/test-$key.log") tests)"
  else
    cat "$tmp/test-$key.log"; fail "$key: go test ${pkgs[*]}"
  fi
done

# Module mode: the se fixture as a Go module. A module project changes the two
# "tendril" lines of the template's prefix block (import func, import test) to
# the support package's module path; its go.mod requires that module and
# lib/pq, replaced by support/go/tendril and Debian's copy of lib/pq, and
# go mod vendor vendors both, so nothing is fetched.
module_mode() {
  local mod="$tmp/module-se" modpath pqversion changed
  modpath=$(sed -n 's/^module //p' "$root/support/go/tendril/go.mod")
  pqversion=$(dpkg-query -W -f='${Version}' golang-github-lib-pq-dev 2>/dev/null | sed 's/-[^-]*$//')
  echo "== se in module mode ($modpath)"
  cp -r "$here/se/project" "$mod"
  mkdir -p "$mod/template"
  sed "s|^\([[:space:]]*\)\"tendril\"\$|\1\"$modpath\"|" "$root/templates/se.tpl" >"$mod/template/se.tpl"
  changed=$(diff "$root/templates/se.tpl" "$mod/template/se.tpl" | grep -c '^>')
  [[ $changed -eq 2 ]] || { fail "module mode: $changed lines of se.tpl name \"tendril\", not 2"; return; }
  find "$mod/src" -name '*.go' -exec sed -i "s|\"tendril\"|\"$modpath\"|" {} +
  cp -r "$root/support/go/tendril" "$tmp/module-tendril"
  cp -r /usr/share/gocode/src/github.com/lib/pq "$tmp/module-pq"
  cat >"$mod/go.mod" <<MOD
module example.com/shop

go 1.19

require (
	$modpath v0.0.0
	github.com/lib/pq v${pqversion:-1.10.7}
)

replace $modpath => ../module-tendril

replace github.com/lib/pq => ../module-pq
MOD
  psql_q -c "CREATE DATABASE cvd_se_module" && psql_q -d cvd_se_module -f "$here/schema.sql" ||
    { fail "module mode: cannot create database cvd_se_module"; return; }
  if ! (cd "$mod" && "$cvdgen" -quiet) >"$tmp/gen-module.log" 2>&1; then
    cat "$tmp/gen-module.log"; fail "module mode: cvdgen failed"; return
  fi
  if (cd "$mod" && export GO111MODULE=on GOFLAGS=-mod=mod GOPROXY=off GOPATH="$tmp/module-gopath" &&
      go mod vendor && GOFLAGS=-mod=vendor go vet ./... &&
      GOFLAGS=-mod=vendor PGDATABASE=cvd_se_module go test -count=1 ./...) >"$tmp/module.log" 2>&1; then
    pass "se in module mode: go mod vendor, go vet, go test ./..."
  else
    cat "$tmp/module.log"; fail "se in module mode"
  fi
}
if [[ " ${keys[*]} " == *" se "* ]]; then
  module_mode
fi

if [[ $failures -ne 0 ]]; then
  echo "generated-code tests: $failures failure(s)"
  exit 1
fi
echo "generated-code tests: all passed"
