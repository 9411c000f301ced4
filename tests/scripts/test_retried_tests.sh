#!/bin/sh
# Runs the report over a recorded ctest output with --repeat until-pass:3 and
# --output-on-failure: a test that passed at once, one that passed at its second run, one that
# timed out and then passed, and one that failed all three runs.
set -eu
report="$1"
expected='  test_flaky: 2 runs, passed in the end
  test_slow: 2 runs, passed in the end
  test_broken: 3 runs, failed in the end'
actual="$(bash "$report" <<'LOG'
Test project /build
    Start 1: test_flaky
    Start 2: test_steady
1/4 Test #1: test_flaky .......................***Failed    2.01 sec
********* Start testing of TestFlaky *********
FAIL!  : TestFlaky::cardActions() 'viewer && viewer->isVisible()' returned FALSE. ()
   Loc: [test_flaky.cpp(455)]
Totals: 3 passed, 1 failed, 0 skipped, 0 blacklisted, 2010ms
********* Finished testing of TestFlaky *********
    Start 1: test_flaky
2/4 Test #2: test_steady ......................   Passed    0.50 sec
    Start 3: test_slow
    Test #1: test_flaky .......................   Passed    1.90 sec
3/4 Test #3: test_slow ........................***Timeout 120.01 sec
    Start 3: test_slow
    Start 4: test_broken
    Test #3: test_slow ........................   Passed   40.00 sec
4/4 Test #4: test_broken ......................***Failed    0.10 sec
    Start 4: test_broken
    Test #4: test_broken ......................***Failed    0.10 sec
    Start 4: test_broken
    Test #4: test_broken ......................***Failed    0.10 sec

75% tests passed, 1 tests failed out of 4

The following tests FAILED:
	  4 - test_broken (Failed)
LOG
)"
if [ "$actual" != "$expected" ]; then
  printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual"
  exit 1
fi
quiet="$(printf '1/1 Test #1: test_steady ....   Passed    0.50 sec\n' | bash "$report")"
if [ -n "$quiet" ]; then
  printf 'a suite without retries listed:\n%s\n' "$quiet"
  exit 1
fi
echo "report lists exactly the retried tests"
