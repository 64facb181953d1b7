#!/bin/sh
# run_fuzz.sh TARGET SEED_CORPUS WORK_DIR RUNS
# Fuzzes from a fresh copy of the seed corpus, so the committed seeds are never
# written to and every run starts from the same inputs.
set -eu
target=$1 seeds=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp -R "$seeds"/. "$work/corpus/" 2>/dev/null || true
exec "$target" -runs="$runs" -seed=1 -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" "$work/corpus"
