#!/usr/bin/env bash
# Package test: builds the Debian package from a configured build directory,
# unpacks it into a scratch root (dpkg -x, nothing is installed on the
# machine), checks that its Depends names the package of every library the
# program links, and its files, and runs the unpacked
# program on the unpacked demo project: it saves the template se, generates
# the demo's code, and go vet checks that code against the unpacked support
# package.
#
#   tests/package/run.sh BUILD_DIR
# Needs: cpack, dpkg-deb, dpkg-shlibdeps (dpkg-dev), file, objdump, go and
# lib/pq in /usr/share/gocode.
set -uo pipefail

[[ $# -eq 1 && -d "$1" ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

if ! (cd "$build" && cpack -G DEB -B "$tmp/pkg") >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1
fi
debs=("$tmp"/pkg/cvdgen_*.deb)
[[ -f "${debs[0]}" ]] || { cat "$tmp/cpack.log"; echo "FAIL: no cvdgen_*.deb"; exit 1; }
deb=${debs[0]}
pass "built $(basename "$deb")"

# Every shared library the program links names its package in Depends.
depends=$(dpkg-deb -f "$deb" Depends)
root="$tmp/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
mapfile -t needed < <(objdump -p "$root/usr/bin/cvdgen" | awk '$1 == "NEEDED" { print $2 }')
for lib in "${needed[@]}"; do
  path=$(ldconfig -p | awk -v lib="$lib" '$1 == lib && !first { first = $NF }
    $1 == lib && /x86-64/ { print $NF; found = 1; exit } END { if (!found && first) print first }')
  pkg=""
  if [[ -n "$path" ]]; then
    pkg=$({ dpkg -S "$path" || dpkg -S "$(realpath "$path")"; } 2>/dev/null | head -n 1 | cut -d: -f1)
  fi
  if [[ -z "$pkg" ]]; then
    fail "no package found for the linked library $lib"
  elif [[ ", $depends" != *", $pkg "* && ", $depends," != *", $pkg,"* ]]; then
    fail "Depends lacks $pkg (for $lib): $depends"
  fi
done
[[ ${#needed[@]} -gt 0 ]] && pass "Depends: $depends (linked: ${needed[*]})"

for f in usr/bin/cvdgen usr/share/man/man1/cvdgen.1 usr/share/cvdgen/go/tendril/tendril.go \
    usr/share/cvdgen/go/tendril/go.mod usr/share/cvdgen/doc/README.md usr/share/cvdgen/doc/language.md \
    usr/share/cvdgen/doc/templates.md usr/share/cvdgen/examples/demo/schema.sql; do
  [[ -f "$root/$f" ]] || fail "the package lacks /$f"
done
cvdgen="$root/usr/bin/cvdgen"

if version=$("$cvdgen" -version) && [[ "$version" == "cvdgen "[0-9]* ]]; then
  pass "$version"
else
  fail "cvdgen -version printed '$version'"
fi

demo="$tmp/demo"
cp -r "$root/usr/share/cvdgen/examples/demo" "$demo"
mkdir -p "$demo/template"
if (cd "$demo" && "$cvdgen" -s se >template/se.tpl && "$cvdgen") >"$tmp/demo.log" 2>&1 &&
    grep -q '^Generating: src/shop/' "$tmp/demo.log"; then
  pass "the packaged program generates the demo: $(grep -c '^Generating' "$tmp/demo.log") files"
else
  cat "$tmp/demo.log"; fail "the packaged program on the demo"
fi

gopath="$tmp/gopath"
mkdir -p "$gopath/src"
cp -r "$demo/src/shop" "$gopath/src/shop"
cp -r "$root/usr/share/cvdgen/go/tendril" "$gopath/src/tendril"
if (export GO111MODULE=off GOFLAGS= GOPATH="$gopath:/usr/share/gocode"; go vet shop tendril) >"$tmp/vet.log" 2>&1; then
  pass "go vet of the demo's code with the packaged support package"
else
  cat "$tmp/vet.log"; fail "go vet of the demo's code"
fi

if [[ $failures -ne 0 ]]; then
  echo "package test: $failures failure(s)"
  exit 1
fi
echo "package test: all passed"
