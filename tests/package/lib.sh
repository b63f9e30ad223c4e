# Shared by the package tests: failure reports and the pages of a scripted run.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test with the failures counted so far.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
}

# The last page of scripted output on stdin: the text after the last line that
# holds only a form feed. The menu clears the screen before the program ends,
# so an empty page after the last form feed is passed over for the one before.
last_page() {
  awk '
    $0 == "\f" { prev = page; page = ""; n = 0; next }
    { page = page $0 "\n"; n++ }
    END { if (page == "") printf "%s", prev; else printf "%s", page }
  '
}

# Checks a scripted session that ends at the EXIT choice: exit status 0, no
# break, and a last page that ends with the menu answer 10.
# check_exit_session NAME STATUS OUTPUT_FILE
check_exit_session() {
  local name=$1 status=$2 out=$3
  [ "$status" -eq 0 ] || fail "$name: exit status $status, not 0"
  if grep -qF '*Break*' "$out"; then
    fail "$name: the input ran out before the EXIT choice (*Break* in the output)"
  fi
  local last
  last=$(last_page <"$out" | tail -n 1)
  [ "$last" = "ENTER CHOICE ? 10" ] ||
    fail "$name: the last page ends with '$last', not 'ENTER CHOICE ? 10'"
}
