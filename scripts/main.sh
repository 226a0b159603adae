#!/usr/bin/env bash
# Sets up the machine, builds cvdgen and generates the code of the example
# project examples/demo with the built-in template se.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DCVD_TESTS=OFF
cd examples/demo
mkdir -p template
../../build/cvdgen -s se > template/se.tpl
../../build/cvdgen "$@"
