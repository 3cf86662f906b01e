#!/bin/sh
# Runs a test program against the PostgreSQL server of this test run, or skips
# it (exit 77) when the run has none.
if [ -z "${ZELTA_TEST_PG_URI:-}" ]; then
  echo "SKIPPED: no PostgreSQL server for this run (ZELTA_TEST_PG_URI is not set; ./dev test starts one)"
  exit 77
fi
exec "$@"
