#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks the installed
# program: its files, --version, --convert (file, standard input, errors),
# the manual page, and that its help viewer finds the installed help file
# when the current directory has none (in tmux, 80 x 25).
#
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
session=fretpad-install-$$
cleanup() {
  tmux kill-session -t "$session" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "install test: $*" >&2
  exit 1
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/fretpad
for f in bin/fretpad share/fretpad/fretpad.hlp share/man/man1/fretpad.1; do
  [[ -f $prefix/$f ]] || fail "$f is not installed"
done

[[ $("$program" --version) == "fretpad 2.0" ]] || fail "--version"

cd "$tmp"
printf 'Riff\r\n--0-----12----\r\n----1---------\r\n--------------\r\n--------------\r\n--------------\r\n--3-----------\r\n\r\n----\r\n-3--\r\n----\r\n----\r\n----\r\n----\r\n' >riff.txt
printf -- '------------------\r\n#PLAY g++c+e\r\n------------------\r\n#PLAY ++d\r\n' >want.txt
"$program" --convert riff.txt --output got.txt
cmp -s got.txt want.txt || fail "--convert --output gives other bytes"
"$program" --convert - <riff.txt >stdin.txt
cmp -s stdin.txt want.txt || fail "--convert - gives other bytes"

status=0
"$program" --convert missing.txt --output never.txt 2>err.txt >out.txt || status=$?
[[ $status == 1 && ! -s out.txt && ! -e never.txt ]] || fail "missing input: status $status"
grep -q "missing.txt" err.txt || fail "missing input is not named"
status=0
"$program" --bogus 2>err.txt >out.txt || status=$?
[[ $status == 2 && ! -s out.txt && $(wc -l <err.txt) == 2 ]] || fail "unknown option: status $status"

if command -v man >/dev/null; then
  warnings=$(man --warnings -l "$prefix/share/man/man1/fretpad.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "manual page: $warnings"
fi

# The help viewer of the installed program, started where there is no help file.
mkdir empty
tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 -c "$tmp/empty" "$program"
tmux set-option -t "$session" status off >/dev/null
screen() { tmux capture-pane -p -t "$session"; }
wait_for() {
  for _ in $(seq 50); do
    screen | grep -q "$1" && return 0
    sleep 0.1
  done
  screen >&2
  fail "the screen never showed: $1"
}
wait_for "VERSION 2.0"
tmux send-keys -t "$session" x
wait_for "your choice"
tmux send-keys -t "$session" 1 Enter
wait_for "Edit Tab"
tmux send-keys -t "$session" h
wait_for "FRETPAD HELP"
echo "install test: passed"
