#!/usr/bin/env bash
# Sets up the machine, builds cvdgen and runs every test: the unit tests,
# the command-line fixtures, the engine's comparison with Go's text/template,
# the benchmarks at their smoke size,
# the Debian package (built, unpacked and run on the demo), the README's
# walk-through, the SQL checks and the generated-code tests against private
# PostgreSQL servers; then, built with clang under AddressSanitizer and UBSan,
# the unit tests and command-line fixtures again and a short run of each fuzz
# target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
scripts/build.sh -DCVD_TESTS=ON
ctest --test-dir build --output-on-failure -j2
bench/run.sh --smoke
tests/package/run.sh build
tests/docs/walkthrough.sh build/cvdgen
tests/dbcheck/run.sh build
if [[ -x tests/generated/run.sh ]]; then
  tests/generated/run.sh "$PWD/build/cvdgen"
fi
BUILD=build-asan CVD_TESTS=ON fuzz/run.sh 0
ctest --test-dir build-asan --output-on-failure -j2
BUILD=build-asan CVD_TESTS=ON fuzz/run.sh -j 15
echo "All tests passed."
