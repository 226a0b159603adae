#!/usr/bin/env bash
# Sets up the machine, builds cvdgen and generates the code of the example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DCVD_TESTS=OFF
cd examples/demo
../../build/cvdgen "$@"
