#!/usr/bin/env bash
# Every README example that pipes keys into vestral (printf '...' | vestral,
# in a fenced code block) runs to the EXIT choice on the built program.
# usage: readme_examples.sh README BINARY
set -uo pipefail
. "$(dirname "$0")/lib.sh"
readme=$1 binary=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The printf arguments, one a line, from the lines inside ``` fences.
awk '
  /^[ \t]*```/ { fenced = !fenced; next }
  fenced && match($0, /^[ \t]*(\$[ \t]+)?printf[ \t]+\047[^\047]*\047[ \t]*\|[ \t]*vestral([ \t]|$)/) {
    line = $0
    sub(/^[^\047]*\047/, "", line)
    sub(/\047.*$/, "", line)
    print line
  }
' "$readme" >"$scratch/keys"

count=0
while IFS= read -r keys; do
  count=$((count + 1))
  # The argument is printf's format, as the shell in the example takes it.
  # shellcheck disable=SC2059
  printf -- "$keys" | "$binary" >"$scratch/out" 2>&1
  check_exit_session "printf '$keys' | vestral" $? "$scratch/out"
done <"$scratch/keys"

[ "$count" -gt 0 ] || fail "README.md has no example that pipes keys into vestral"
echo "$count README example(s) run"
finish
