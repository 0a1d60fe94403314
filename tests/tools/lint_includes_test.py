#!/usr/bin/env python3
"""The include lint on small trees (the fixture's sources end in .cc, which the C++ checks leave alone): the real tree passes, an include that two layers' roots both answer is refused,
and so is one that points up through the layers."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
LINT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "tools", "lint-includes")


def lint(tree=None):
    run = subprocess.run([sys.executable, LINT] + ([tree] if tree else []), capture_output=True, text=True)
    return run.returncode, run.stdout.splitlines()


class LintIncludesTest(unittest.TestCase):
    def test_the_tree_passes(self):
        code, lines = lint()
        self.assertEqual((code, lines), (0, []))

    def test_a_path_that_two_layers_hold_is_refused(self):
        code, lines = lint(os.path.join(HERE, "includes", "clash"))
        self.assertEqual(code, 1)
        hub = [line for line in lines if line.startswith("core/Classes/colouring/hub/Hub.cc:")]
        # The include that both dialogs/ folders answer, naming both files; the one found beside its file passes.
        self.assertEqual(len(hub), 1, lines)
        self.assertIn(":2: ", hub[0])
        self.assertIn("core/Classes/Public/dialogs/DialogKit.h", hub[0])
        self.assertIn("core/Classes/colouring/dialogs/DialogKit.h", hub[0])
        self.assertFalse([line for line in lines if "CleanLayer.h:" in line], lines)
        # The SDK sees one of the two only, and that one is above it.
        sdk = [line for line in lines if line.startswith("core/Common/Src/Helper.h:")]
        self.assertEqual(len(sdk), 1, lines)
        self.assertIn("which the sdk layer may not include", sdk[0])


if __name__ == "__main__":
    unittest.main()
