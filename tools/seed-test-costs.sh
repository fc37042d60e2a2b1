#!/usr/bin/env bash
# ctest runs the tests it knows to be long first, from the run times it keeps
# in <build>/Testing/Temporary/CTestCostData.txt. A fresh build has none, so the
# long program tests would start last and stretch the run; this gives it the
# times kept in tools/test-costs.txt.
#
#   tools/seed-test-costs.sh BUILD_DIR            seed a build that has no times
#   tools/seed-test-costs.sh --refresh BUILD_DIR  keep that build's times
set -euo pipefail
cd "$(dirname "$0")/.."
list=tools/test-costs.txt
if [ "${1:-}" = "--refresh" ]; then
  data=$2/Testing/Temporary/CTestCostData.txt
  { sed -n '/^#/p' "$list"
    awk '$1 != "---" && NF == 3 && $3 >= 1 { printf "%s 1 %.1f\n", $1, $3 }' "$data" | sort -k3 -rn
  } > "$list.new"
  mv "$list.new" "$list"
  exit 0
fi
data=$1/Testing/Temporary/CTestCostData.txt
[ -f "$data" ] && exit 0
mkdir -p "$(dirname "$data")"
{ grep -v '^#' "$list"; echo ---; } > "$data"
