#!/usr/bin/env bash
# Runs a command with an unlocked gnome-keyring (Secret Service) on the current D-Bus session.
# Meant to run inside dbus-run-session, so the keyring and its data die with the session.
set -euo pipefail
export XDG_DATA_HOME XDG_RUNTIME_DIR
XDG_DATA_HOME=$(mktemp -d -t velko-keyring-XXXXXX)
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d -t velko-runtime-XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
# The login keyring is created and unlocked with a throw-away password read from stdin.
eval "$(printf 'velko-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
status=$?
rm -rf "$XDG_DATA_HOME"
exit $status
