#!/usr/bin/env python3
"""Runs tools/setup against a stand-in apt: what a newcomer reads while the packages arrive, and when they cannot."""
import os
import pty
import subprocess
import sys
import tempfile

import stubpath

# The stand-ins. Each notes its command line in $STUB_LOG; STUB_MISSING names the packages that are not installed.
STUBS = {
    "dpkg-query": r"""
        shift 2  # -W -f=...
        for p in "$@"; do
          case " $STUB_MISSING " in *" $p "*) echo "dpkg-query: no packages found matching $p" >&2 ;;
                                    *) echo "$p install ok installed" ;; esac
        done
    """,
    "apt-get": r"""
        echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} LC_ALL=${LC_ALL:-}" >>"$STUB_LOG"
        if [ "$1" = update ]; then
          echo "Hit:1 stub bookworm InRelease"
          [ -n "${STUB_UPDATE_FAILS:-}" ] && { echo "E: The list of sources could not be read." >&2; exit 100; }
          exit 0
        fi
        names=()
        for a in "$@"; do case "$a" in -*|install|APT::*|Dpkg::*) ;; *) names+=("$a") ;; esac; done
        if [ "$2" = -s ]; then
          echo "The following NEW packages will be installed:"
          for p in "${names[@]}"; do echo "Inst lib$p-dep (1.0 Debian:12 [amd64])"; echo "Inst $p (2.0 Debian:12 [all])"; done
          for p in "${names[@]}"; do echo "Conf $p (2.0 Debian:12 [all])"; done
          exit 0
        fi
        all=()
        for p in "${names[@]}"; do all+=("lib$p-dep:amd64" "$p"); done
        echo "Reading package lists..."
        for i in "${!all[@]}"; do
          echo "dlstatus:$((i + 1)):$((i * 25)).0000:Retrieving file $((i + 1)) of ${#all[@]}"
          echo "dlstatus:$((i + 1)):$((i * 25 + 10)).5000:Retrieving file $((i + 1)) of ${#all[@]} (3s remaining)"
          echo "Get:$((i + 1)) stub bookworm/main ${all[i]} [1500 kB]"
        done
        [ -n "${STUB_INSTALL_FAILS:-}" ] && { echo "E: Failed to fetch ${all[0]}  Connection timed out" >&2; exit 100; }
        echo "pmstatus:dpkg-exec:0.0000:Running dpkg"
        for p in "${all[@]}"; do
          echo "pmstatus:$p:10.0000:Preparing ${p%%:*} (amd64)"
          echo "Selecting previously unselected package ${p%%:*}."
          echo "pmstatus:$p:20.0000:Unpacking ${p%%:*} (amd64)"
        done
        for p in "${all[@]}"; do
          echo "pmstatus:$p:60.0000:Configuring ${p%%:*} (amd64)"
          echo "Setting up ${p%%:*} (2.0) ..."
          echo "pmstatus:$p:90.0000:Installed ${p%%:*} (amd64)"
        done
    """,
    "apt-cache": r"""
        for p in "$@"; do
          case "$p" in -*|show) continue ;; esac
          printf 'Package: %s\nInstalled-Size: 3000\nSize: 1500000\n\n' "$p"
        done
    """,
    "id": r"""echo "${STUB_UID:-0}" """,
    "sudo": r"""
        echo "sudo $*" >>"$STUB_LOG"
        case "$1" in -v) exit 0 ;; -n) shift ;; esac
        exec "$@"
    """,
    "cmake": r"""echo "cmake $*" >>"$STUB_LOG" """,
}


# A sudo that refuses, as for a user not in the sudoers or with no terminal to ask for a password on.
REFUSING_SUDO = r"""echo "sudo $*" >>"$STUB_LOG"; echo "sudo: a password is required" >&2; exit 1 """


def run(setup, missing="", uid=0, with_sudo=False, sudo_refuses=False, tty=False, **flags):
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "calls")
        open(log, "w").close()
        stubs = {name: body for name, body in STUBS.items() if with_sudo or name != "sudo"}
        if sudo_refuses:
            stubs["sudo"] = REFUSING_SUDO
        env = {"PATH": stubpath.make(folder, stubs, absent={"sudo"}), "HOME": folder, "TMPDIR": folder, "STUB_LOG": log,
               "STUB_MISSING": missing, "STUB_UID": str(uid)}
        env.update({k: "1" for k, v in flags.items() if v})
        # A preset that no build folder has, so that the stand-in cmake is asked to configure it.
        if tty:
            # Standard output on a terminal of its own, read whole until the script lets go of it.
            leader, follower = pty.openpty()
            process = subprocess.Popen([setup, "stubtest"], env=env, stdout=follower, stderr=subprocess.PIPE)
            os.close(follower)
            shown = b""
            while True:
                try:
                    chunk = os.read(leader, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                shown += chunk
            os.close(leader)
            err = process.stderr.read().decode()
            process.wait(timeout=60)
            with open(log) as f:
                calls = f.read().splitlines()
            return process.returncode, shown.decode(), err, calls
        done = subprocess.run([setup, "stubtest"], env=env, capture_output=True, text=True, timeout=60)
        with open(log) as f:
            calls = f.read().splitlines()
        return done.returncode, done.stdout, done.stderr, calls


def main():
    setup = sys.argv[1]
    failures = []
    checked = []

    def check(name, condition, detail):
        checked.append(name)
        if not condition:
            failures.append(f"{name}: {detail}")

    # Nothing missing: no apt at all, straight to the build.
    code, out, err, calls = run(setup)
    check("all installed", code == 0 and not any(c.startswith("apt-get") for c in calls)
          and "cmake --build --preset stubtest" in calls and "Installing" not in out, (code, out, err, calls))

    # Two missing as root: the names, the count and sizes with what comes along, one line a step, and apt's
    # chatter kept out of the terminal.
    code, out, err, calls = run(setup, missing="xvfb x11-utils")
    lines = out.splitlines()
    expected = [
        "Hollow Pike needs 2 Debian packages that are not installed: xvfb x11-utils",
        "Updating the package lists...",
        "Installing 4 packages with what they need: about 6 MB to download, 12 MB on disk.",
        "Downloading file 1 of 4", "Downloading file 2 of 4", "Downloading file 3 of 4", "Downloading file 4 of 4",
        "Unpacking libxvfb-dep", "Unpacking xvfb", "Unpacking libx11-utils-dep", "Unpacking x11-utils",
        "Setting up libxvfb-dep", "Setting up xvfb", "Setting up libx11-utils-dep", "Setting up x11-utils",
        "Installed.",
    ]
    check("root install", code == 0 and lines[:len(expected)] == expected, (code, lines, err))
    installs = [c for c in calls if c.startswith("apt-get install -y")]
    check("root install calls", len(installs) == 1 and installs[0].split(" DEBIAN_FRONTEND")[0].endswith(
        "xvfb x11-utils") and "DEBIAN_FRONTEND=noninteractive LC_ALL=C" in installs[0]
        and not any(c.startswith("sudo") for c in calls) and "cmake --build --preset stubtest" in calls, calls)
    check("no chatter", not any(s in out for s in ["status:", "Selecting", "Get:", "Reading"]), out)

    # On a terminal the steps share one line, each drawn over the one before, and the line is ended once.
    code, shown, err, calls = run(setup, missing="xvfb x11-utils", tty=True)
    steps = shown.replace("\r\n", "\n").split("\r\033[K")
    check("terminal progress", code == 0 and "Downloading file 1 of 4" in steps[1]
          and steps[-1].startswith("Setting up x11-utils (60%)\nInstalled.")
          and not any("\n" in s.rstrip("\n") for s in steps[1:-1]), repr(shown[:1500]))

    # Not root and no sudo: the missing packages and the one command, on standard error, and no apt, no build.
    code, out, err, calls = run(setup, missing="xvfb x11-utils", uid=1000)
    check("no sudo", code != 0 and "xvfb x11-utils" in err
          and "su -c 'apt-get update && apt-get install -y --no-install-recommends xvfb x11-utils'" in err
          and calls == [], (code, out, err, calls))

    # Not root, and sudo is there but refuses: the same packages and command, and no apt, no build.
    code, out, err, calls = run(setup, missing="xvfb x11-utils", uid=1000, sudo_refuses=True)
    check("sudo refuses", code == 1 and "  xvfb x11-utils" in err.splitlines()
          and "su -c 'apt-get update && apt-get install -y --no-install-recommends xvfb x11-utils'" in err
          and "Could not update" not in out + err and not any(c.startswith("sudo env") for c in calls)
          and not any(c.startswith(("apt-get", "cmake")) for c in calls), (code, out, err, calls))

    # Not root with sudo: every apt call goes through it, and the variables reach apt.
    code, out, err, calls = run(setup, missing="xvfb", uid=1000, with_sudo=True)
    apt_calls = [c for c in calls if c.startswith("apt-get")]
    check("sudo", code == 0 and len(apt_calls) == 3 and all("DEBIAN_FRONTEND=noninteractive" in c for c in apt_calls)
          and sum(c.startswith("sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get") for c in calls) == 3,
          (code, calls))

    # apt fails: what it said is shown with where its whole output is, and nothing is built.
    for flag, headline, said in [("STUB_UPDATE_FAILS", "Could not update the package lists:", "list of sources"),
                                 ("STUB_INSTALL_FAILS", "Installing failed:", "Connection timed out")]:
        code, out, err, calls = run(setup, missing="xvfb", **{flag: True})
        check(flag, code != 0 and headline in err and said in err and "apt's whole output is in" in err
              and not any(c.startswith("cmake") for c in calls) and "Installed." not in out, (code, out, err, calls))

    for failure in failures:
        print("FAIL", failure)
    print(f"{len(checked) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
