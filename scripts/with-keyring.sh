#!/usr/bin/env bash
# Runs a command with an unlocked gnome-keyring (Secret Service) on the current D-Bus session.
# Meant to run inside dbus-run-session, so the keyring daemon and its data die with the session;
# started without a session bus, it starts one itself. The keyring, its data and its runtime
# folder are private to this run: a keyring of the desktop is never touched. So is the cache
# folder, where the window keeps what it can make again (the translation overview).
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi

XDG_DATA_HOME=$(mktemp -d -t velko-keyring-XXXXXX)
XDG_RUNTIME_DIR=$(mktemp -d -t velko-runtime-XXXXXX)
XDG_CACHE_HOME=$(mktemp -d -t velko-cache-XXXXXX)
export XDG_DATA_HOME XDG_RUNTIME_DIR XDG_CACHE_HOME
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() { rm -rf "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"; }
trap cleanup EXIT

# The login keyring is created and unlocked with a throw-away password read from stdin.
eval "$(printf 'velko-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL

# The daemon may still be joining the bus when it returns: a request meanwhile would make D-Bus
# start a second, locked daemon, which asks for a password on a display there is none of.
for _ in $(seq 1 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
      | grep -q 'boolean true'; then
    break
  fi
  sleep 0.1
done

# Fail here, once and clearly, rather than in every test that needs the keyring.
probe="probe-$$"
if ! printf 'probe' | secret-tool store --label=velko-probe velko-probe "$probe" \
    || [ "$(secret-tool lookup velko-probe "$probe")" != probe ]; then
  echo "with-keyring.sh: the keyring (gnome-keyring-daemon) does not answer on D-Bus" >&2
  exit 1
fi
secret-tool clear velko-probe "$probe"
# A keyring is there: a test that needs one fails rather than skips when it finds none.
export VELKO_TEST_KEYRING_REQUIRED=1

status=0
"$@" || status=$?
exit "$status"
