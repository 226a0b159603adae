#!/usr/bin/env bash
# Installs the Debian packages cvdgen needs. With --test, also what the
# tests need (Go, the PostgreSQL server and driver; TypeScript for the ws
# client text; a JDK with Spring's JDBC and the PostgreSQL JDBC driver for
# the jt Java code; dpkg-dev and file for building the Debian package; patch
# for proving the diffs of -check). With --bench, what bench/run.sh needs.
# Safe to run again.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libgtest-dev libpq-dev libdtl-dev)
if [[ "${1:-}" == "--test" || "${1:-}" == "--bench" ]]; then
  packages+=(libbenchmark-dev hyperfine gnuplot-nox time)
fi
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(linux-perf)
fi
if [[ "${1:-}" == "--test" ]]; then
  packages+=(clang libclang-rt-14-dev golang-go golang-github-lib-pq-dev postgresql libbenchmark-dev
    node-typescript default-jdk-headless libspring-core-java libspring-beans-java
    libspring-context-java libspring-jdbc-java libpostgresql-jdbc-java
    dpkg-dev file patch)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y "${missing[@]}" || { $sudo apt-get update && $sudo apt-get install -y "${missing[@]}"; }
