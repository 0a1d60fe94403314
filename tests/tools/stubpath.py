"""A PATH of stand-in programs before every other program of the machine, less those that a test wants absent."""
import os
import stat
import textwrap

PLACES = ["/usr/local/bin", "/usr/bin", "/bin", "/usr/sbin", "/sbin"]


def make(folder, stubs, absent=()):
    """`stubs` maps a name to the body of a bash script; `absent` names programs that the PATH must not find."""
    own = os.path.join(folder, "stubs")
    others = os.path.join(folder, "others")
    os.makedirs(own)
    os.makedirs(others)
    for name, body in stubs.items():
        path = os.path.join(own, name)
        with open(path, "w") as f:
            f.write("#!/bin/bash\n" + textwrap.dedent(body))
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    for place in PLACES:
        if not os.path.isdir(place):
            continue
        for name in os.listdir(place):
            target = os.path.join(others, name)
            if name in stubs or name in absent or os.path.lexists(target):
                continue
            os.symlink(os.path.join(place, name), target)
    return own + ":" + others
